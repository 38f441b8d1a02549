/*
 * Turns enciphered bytes into text and back with tables held in the object. The constructor copies
 * the initial tables, SetKey mixes the key into them and then replaces every entry, and the block
 * methods only read the result. SetKey must therefore come before DecryptBytes or EncryptBytes,
 * while DecryptFile calls it itself. It works on the tables as they stand, so keying the same
 * object twice does not give the tables of the second key alone.
 */
#include "CContentCipher.h"

#include <cstring>
#include <utility>

#include "BlowfishPi.h"
#include "platform/core/CFileSystem.h"

namespace {

std::uint32_t ReadLittleEndian(const unsigned char* p) {
  return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 | std::uint32_t(p[3]) << 24;
}

void AppendLittleEndian(std::string& out, std::uint32_t n) {
  for (int i = 0; i < 4; ++i) out.push_back(char((n >> (8 * i)) & 0xFF));
}

// A zero byte ends its own half: the bytes after it in the half are dropped.
void AppendHalfUpToZero(std::string& out, std::uint32_t n) {
  for (int i = 0; i < 4; ++i) {
    const char c = char((n >> (8 * i)) & 0xFF);
    if (c == '\0') return;
    out.push_back(c);
  }
}

}  // namespace

CContentCipher::CContentCipher() {
  std::memcpy(m_arrP, blowfish_pi::kInitialP, sizeof m_arrP);
  std::memcpy(m_arrS[0], blowfish_pi::kInitialS0, sizeof m_arrS[0]);
  std::memcpy(m_arrS[1], blowfish_pi::kInitialS1, sizeof m_arrS[1]);
  std::memcpy(m_arrS[2], blowfish_pi::kInitialS2, sizeof m_arrS[2]);
  std::memcpy(m_arrS[3], blowfish_pi::kInitialS3, sizeof m_arrS[3]);
}

// The four bytes of x, highest first, each index one box: 0x01020304 uses entries 1, 2, 3 and 4.
// The additions wrap modulo 2^32, and the order add, xor, add must stay.
std::uint32_t CContentCipher::Round(std::uint32_t x) const {
  return ((m_arrS[0][x >> 24] + m_arrS[1][(x >> 16) & 0xFF]) ^ m_arrS[2][(x >> 8) & 0xFF]) + m_arrS[3][x & 0xFF];
}

void CContentCipher::EncryptBlock(std::uint32_t& nLeft, std::uint32_t& nRight) const {
  std::uint32_t l = nLeft, r = nRight;
  for (int i = 0; i < 16; ++i) {
    l ^= m_arrP[i];
    r ^= Round(l);
    std::swap(l, r);
  }
  // Undoes the last swap of the loop, so that the final two P entries meet the right halves.
  std::swap(l, r);
  r ^= m_arrP[16];
  l ^= m_arrP[17];
  nLeft = l;
  nRight = r;
}

// The same steps as EncryptBlock with the P entries taken from 17 down to 0, which is what
// reverses it.
void CContentCipher::DecryptBlock(std::uint32_t& nLeft, std::uint32_t& nRight) const {
  std::uint32_t l = nLeft, r = nRight;
  for (int i = 17; i >= 2; --i) {
    l ^= m_arrP[i];
    r ^= Round(l);
    std::swap(l, r);
  }
  std::swap(l, r);
  r ^= m_arrP[1];
  l ^= m_arrP[0];
  nLeft = l;
  nRight = r;
}

void CContentCipher::SetKey(const char* pKey, short nKeyLength) {
  if (nKeyLength >= 1) {
    const auto* key = reinterpret_cast<const unsigned char*>(pKey);
    int j = 0;
    for (std::uint32_t& p : m_arrP) {
      std::uint32_t word = 0;
      // Key bytes enter high byte first and wrap around: a key ABC gives the words ABCA, BCAB and
      // so on. The 18 words use at most 72 key bytes.
      for (int k = 0; k < 4; ++k) word = word << 8 | key[(j + k) % nKeyLength];
      p ^= word;
      j = (j + 4) % nKeyLength;
    }
  }
  // l and r carry on from the P-array into the boxes, and each call already uses the entries
  // replaced before it, so neither loop can be reordered or restarted from zero.
  std::uint32_t l = 0, r = 0;
  for (int i = 0; i < 18; i += 2) {
    EncryptBlock(l, r);
    m_arrP[i] = l;
    m_arrP[i + 1] = r;
  }
  for (auto& box : m_arrS) {
    for (int i = 0; i < 256; i += 2) {
      EncryptBlock(l, r);
      box[i] = l;
      box[i + 1] = r;
    }
  }
}

std::string CContentCipher::DecryptFile(const std::string& strPath, const char* pKey, short nKeyLength) {
  // Read before keying, so a read that throws leaves the tables unchanged.
  const std::string data = filesystem_paths::ReadContentFile(strPath);
  SetKey(pKey, nKeyLength);
  return DecryptBytes(data);
}

std::string CContentCipher::DecryptBytes(std::string_view data) const {
  std::string text;
  text.reserve(data.size());
  const auto* p = reinterpret_cast<const unsigned char*>(data.data());
  const std::size_t nWhole = data.size() / 8 * 8;
  for (std::size_t i = 0; i < nWhole; i += 8) {
    std::uint32_t l = ReadLittleEndian(p + i);
    std::uint32_t r = ReadLittleEndian(p + i + 4);
    DecryptBlock(l, r);
    // A zero in the left half does not stop the right one: "AB", zero, "C" followed by "DEFG"
    // yields "ABDEFG".
    AppendHalfUpToZero(text, l);
    AppendHalfUpToZero(text, r);
  }
  for (std::size_t i = nWhole; i < data.size() && data[i] != '\0'; ++i) text.push_back(data[i]);
  return text;
}

std::string CContentCipher::EncryptBytes(std::string_view text) const {
  std::string out;
  out.reserve(text.size());
  const auto* p = reinterpret_cast<const unsigned char*>(text.data());
  const std::size_t nWhole = text.size() / 8 * 8;
  for (std::size_t i = 0; i < nWhole; i += 8) {
    std::uint32_t l = ReadLittleEndian(p + i);
    std::uint32_t r = ReadLittleEndian(p + i + 4);
    EncryptBlock(l, r);
    AppendLittleEndian(out, l);
    AppendLittleEndian(out, r);
  }
  out.append(text.substr(nWhole));
  return out;
}
