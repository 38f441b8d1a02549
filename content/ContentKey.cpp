#include "ContentKey.h"

#include "CContentCipher.h"

#ifndef DACTYRA_CONTENT_KEY_HEX
#error "DACTYRA_CONTENT_KEY_HEX must be defined by the build"
#endif

namespace {

// The build passes the key as hexadecimal digits, so that any character of
// the setting survives the compiler's command line unchanged.
std::string FromHex(const char* pHex) {
  auto nibble = [](char c) { return c <= '9' ? c - '0' : (c | 0x20) - 'a' + 10; };
  std::string out;
  for (const char* p = pHex; p[0] != '\0' && p[1] != '\0'; p += 2) out.push_back(char(nibble(p[0]) << 4 | nibble(p[1])));
  return out;
}

}  // namespace

namespace content {

const std::string& ContentKey() {
  static const std::string strKey = FromHex(DACTYRA_CONTENT_KEY_HEX);
  return strKey;
}

std::string ReadContentText(const std::string& strWinPath) {
  CContentCipher cipher;
  const std::string& key = ContentKey();
  return cipher.DecryptFile(strWinPath, key.data(), short(key.size()));
}

}  // namespace content
