// libFuzzer entry for the learner's own texts, which come from the clipboard
// and from any file: any bytes are read or refused; a text taken in is UTF-8,
// within the limits, and taken in again unchanged (the texts folder relies
// on that, or it would make every file over at every listing); its English
// typing text is plain ASCII; its title is UTF-8; any title gives a file name
// that is plain, short and no hidden file.
#include <cstddef>
#include <cstdint>
#include <string>

#include "learner/CTextLibrary.h"
#include "learner/CTextNormaliser.h"
#include "learner/TextNames.h"
#include "learner/Utf8Text.h"
#include "platform/core/CUserFolder.h"
#include "platform/gfx/CGbk.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* pData, std::size_t nSize) {
  const std::string strBytes(reinterpret_cast<const char*>(pData), nSize);
  std::u32string cps;
  const CTextLibrary::CPrepared text = CTextLibrary::Prepare(strBytes);
  if (text.m_fault == CTextLibrary::Fault::kNone) {
    if (!utf8text::Decode(text.m_strUtf8, cps)) __builtin_trap();
    if (text.m_strUtf8.size() > CTextLibrary::kMaxBytes) __builtin_trap();
    if (CTextNormaliser::CountCharacters(text.m_strUtf8) < CTextLibrary::kMinCharacters) __builtin_trap();
    const CTextLibrary::CPrepared again = CTextLibrary::Prepare(text.m_strUtf8);
    if (again.m_fault != CTextLibrary::Fault::kNone || again.m_strUtf8 != text.m_strUtf8 ||
        again.m_bEnglish != text.m_bEnglish)
      __builtin_trap();
    const std::string strTyping = CTextNormaliser::TypingText(text.m_strUtf8, text.m_bEnglish);
    if (text.m_bEnglish) {
      for (unsigned char ch : strTyping) {
        if (ch < 0x20 || ch >= 0x7F) __builtin_trap();
      }
    }
    if (!utf8text::Decode(textnames::SuggestTitle(text.m_strUtf8, text.m_bEnglish), cps)) __builtin_trap();
  }
  // The bytes as a title (GBK, as the title box gives it).
  const std::string strStem = textnames::SafeStem(strBytes);
  const std::string strDisk = CUserFolder::DiskName(strStem + textnames::kSuffix);
  if (strStem.empty() || strDisk.empty() || strDisk[0] == '.') __builtin_trap();
  if (gbk::ToUtf8(strStem).size() > textnames::kMaxStemBytes) __builtin_trap();
  for (unsigned char ch : strDisk) {
    if (ch < 0x20 || ch == '/' || ch == '\\') __builtin_trap();
  }
  return 0;
}
