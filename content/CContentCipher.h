#pragma once
// Blowfish as the content files use it: 16 rounds, electronic codebook,
// each 8-byte block read as two little-endian 32-bit halves (L then R), the
// last n mod 8 bytes of a file stored in plain. One object per file read:
// construct, DecryptFile, discard.
#include <cstdint>
#include <string>
#include <string_view>

class CContentCipher {
 public:
  CContentCipher();
  virtual ~CContentCipher() = default;

  // The standard Blowfish key schedule. A length below 1 mixes no key bytes
  // into the P-array (the rest of the schedule still runs).
  void SetKey(const char* pKey, short nKeyLength);
  void EncryptBlock(std::uint32_t& nLeft, std::uint32_t& nRight) const;
  void DecryptBlock(std::uint32_t& nLeft, std::uint32_t& nRight) const;

  // Reads the content file (Windows-style path, resolved against the content
  // directory), keys this object and returns the plain text. A file that
  // cannot be read raises CFileFault, which is not caught here.
  std::string DecryptFile(const std::string& strPath, const char* pKey, short nKeyLength);

  // The same decoding on bytes already in memory (keyed object): whole
  // blocks deciphered, each half cut at its first zero byte, the plain tail
  // cut at its first zero byte.
  std::string DecryptBytes(std::string_view data) const;
  // The exact inverse for a text without zero bytes (keyed object): whole
  // blocks enciphered, the tail of size mod 8 bytes left in plain.
  std::string EncryptBytes(std::string_view text) const;

 private:
  std::uint32_t Round(std::uint32_t x) const;

  std::uint32_t m_arrP[18];
  std::uint32_t m_arrS[4][256];
};
