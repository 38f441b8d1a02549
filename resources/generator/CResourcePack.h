#pragma once
// Collects the generated pictures, icon and sounds, and writes them as one
// data file plus the C++ directory that the registry compiles in.
#include <cstdint>
#include <string>
#include <vector>

#include "../../platform/gfx/CPixelImage.h"

class CResourcePack {
 public:
  // nBits is 24 or 4 (a 16-colour picture).
  void AddBitmap(int nId, const CPixelImage& img, const std::string& strNote, int nBits = 24);
  // The icon is kept as one BMP twice as high as the icon: the colour picture
  // on top, its AND mask below.
  void AddIcon(int nId, const CPixelImage& image, const CPixelImage& mask, const std::string& strNote);
  void AddWave(int nId, const std::vector<std::uint8_t>& wave, int nMilliseconds, const std::string& strNote);

  // False (with a message on standard error) when a number is used twice
  // within a kind or a picture cannot be stored as asked.
  bool IsValid() const { return m_bValid; }
  bool WriteData(const std::string& path) const;
  bool WriteIndex(const std::string& path) const;

 private:
  struct Row {
    int m_nKind;
    int m_nId;
    std::size_t m_nOffset;
    std::size_t m_nSize;
    int m_nWidth;
    int m_nHeight;
    int m_nBits;
    std::string m_strNote;
  };
  void Append(Row row, const std::vector<std::uint8_t>& bytes);

  std::vector<std::uint8_t> m_arrData;
  std::vector<Row> m_arrRows;
  bool m_bValid = true;
};
