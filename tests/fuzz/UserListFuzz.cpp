// libFuzzer entry for the user list: any bytes parse; the names parsed are
// written back byte for byte; the user key made of any name holds no path
// separator and keeps its length; choosing a key never loses a listed name.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "content/UserList.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* pData, std::size_t nSize) {
  const std::string strBytes(reinterpret_cast<const char*>(pData), nSize);
  const std::vector<std::string> arrNames = userlist::ParseNames(strBytes);
  if (userlist::ParseNames(userlist::FormatNames(arrNames)) != arrNames) __builtin_trap();
  for (const std::string& strName : arrNames) {
    const std::string strKey = userlist::MakeUserKey(strName);
    if (strKey.size() != strName.size()) __builtin_trap();
    if (strKey.find_first_of("/\\") != std::string::npos) __builtin_trap();
    const userlist::Choice choice = userlist::Choose(arrNames, strKey);
    if (choice.m_arrNames.size() < arrNames.size()) __builtin_trap();
    if (choice.m_bAdded && strKey.size() > userlist::kMaxNameBytes) __builtin_trap();
  }
  // The whole input as one typed name, too.
  const std::string strKey = userlist::MakeUserKey(strBytes);
  if (strKey.find_first_of("/\\") != std::string::npos) __builtin_trap();
  return 0;
}
