/*
 * Makes random 16-byte ids and converts them between raw bytes and the 36-character dashed text.
 * Text and Bytes undo each other, except that upper-case digits come back in lower case, and both
 * answer wrong input with an empty string.
 */
#include "CUuid.h"

#include <sys/random.h>

#include <random>

namespace {

int HexValue(char ch) {
  if (ch >= '0' && ch <= '9') return ch - '0';
  if (ch >= 'a' && ch <= 'f') return ch - 'a' + 10;
  if (ch >= 'A' && ch <= 'F') return ch - 'A' + 10;
  return -1;
}

bool IsDashAt(std::size_t n) { return n == 8 || n == 13 || n == 18 || n == 23; }

}  // namespace

std::string CUuid::Make() {
  std::string str(kBytes, '\0');
  std::size_t nGot = 0;
  while (nGot < kBytes) {
    const ssize_t n = ::getrandom(str.data() + nGot, kBytes - nGot, 0);
    if (n <= 0) break;
    nGot += static_cast<std::size_t>(n);
  }
  // A kernel without getrandom: the library's source of randomness.
  if (nGot < kBytes) {
    // Fills all 16 bytes anew, including those getrandom had already given.
    std::random_device random;
    for (char& ch : str) ch = static_cast<char>(random() & 0xFF);
  }
  // The high four bits of byte 6 become 4 and the top two of byte 8 become binary 10: 0xAB turns
  // into 0x4B, 0xFF into 0xBF.
  str[6] = static_cast<char>((static_cast<unsigned char>(str[6]) & 0x0F) | 0x40);
  str[8] = static_cast<char>((static_cast<unsigned char>(str[8]) & 0x3F) | 0x80);
  return str;
}

std::string CUuid::Text(std::string_view strBytes) {
  static const char kHex[] = "0123456789abcdef";
  if (strBytes.size() != kBytes) return {};
  std::string str;
  str.reserve(36);
  for (std::size_t i = 0; i < kBytes; ++i) {
    // Dashes before these bytes land at text positions 8, 13, 18 and 23, where IsDashAt expects
    // them.
    if (i == 4 || i == 6 || i == 8 || i == 10) str += '-';
    const auto b = static_cast<unsigned char>(strBytes[i]);
    str += kHex[b >> 4];
    str += kHex[b & 15];
  }
  return str;
}

std::string CUuid::Bytes(std::string_view strText) {
  if (strText.size() != 36) return {};
  std::string str;
  str.reserve(kBytes);
  int nHigh = -1;
  for (std::size_t i = 0; i < strText.size(); ++i) {
    if (IsDashAt(i)) {
      if (strText[i] != '-') return {};
      continue;
    }
    const int n = HexValue(strText[i]);
    if (n < 0) return {};
    // The first digit of a pair waits in nHigh: "4b" gives 4 * 16 + 11 = 75. The 32 digits left
    // beside four dashes always pair up.
    if (nHigh < 0) {
      nHigh = n;
    } else {
      str += static_cast<char>(nHigh * 16 + n);
      nHigh = -1;
    }
  }
  return str;
}
