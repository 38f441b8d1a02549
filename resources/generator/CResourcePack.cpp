#include "CResourcePack.h"

#include <algorithm>
#include <cstdio>
#include <fstream>

#include "BmpWriter.h"

namespace {

// Kinds as StoredKind numbers them.
constexpr int kKindBitmap = 0;
constexpr int kKindWave = 1;
constexpr int kKindIcon = 2;

std::string Escaped(const std::string& s) {
  std::string out;
  for (char c : s) {
    if (c == '"' || c == '\\') out += '\\';
    out += c;
  }
  return out;
}

}  // namespace

void CResourcePack::Append(Row row, const std::vector<std::uint8_t>& bytes) {
  for (const Row& r : m_arrRows) {
    if (r.m_nKind == row.m_nKind && r.m_nId == row.m_nId) {
      std::fprintf(stderr, "resource %d stored twice\n", row.m_nId);
      m_bValid = false;
    }
  }
  if (bytes.empty()) {
    std::fprintf(stderr, "resource %d has no data\n", row.m_nId);
    m_bValid = false;
  }
  // Every item starts on a 4-byte boundary, so headers can be read in place.
  m_arrData.resize((m_arrData.size() + 3) & ~static_cast<std::size_t>(3), 0);
  row.m_nOffset = m_arrData.size();
  row.m_nSize = bytes.size();
  m_arrData.insert(m_arrData.end(), bytes.begin(), bytes.end());
  m_arrRows.push_back(std::move(row));
}

void CResourcePack::AddBitmap(int nId, const CPixelImage& img, const std::string& strNote, int nBits) {
  const std::vector<std::uint8_t> bytes = nBits == 4 ? bmpwriter::Encode4(img) : bmpwriter::Encode24(img);
  Append({kKindBitmap, nId, 0, 0, img.Width(), img.Height(), nBits, strNote}, bytes);
}

void CResourcePack::AddIcon(int nId, const CPixelImage& image, const CPixelImage& mask, const std::string& strNote) {
  CPixelImage both(image.Width(), image.Height() * 2);
  for (int y = 0; y < image.Height(); ++y) {
    for (int x = 0; x < image.Width(); ++x) {
      both.SetPixel(x, y, image.GetPixel(x, y));
      both.SetPixel(x, y + image.Height(), mask.GetPixel(x, y));
    }
  }
  Append({kKindIcon, nId, 0, 0, image.Width(), image.Height(), 24, strNote}, bmpwriter::Encode24(both));
}

void CResourcePack::AddWave(int nId, const std::vector<std::uint8_t>& wave, int nMilliseconds,
                            const std::string& strNote) {
  Append({kKindWave, nId, 0, 0, nMilliseconds, 0, 16, strNote}, wave);
}

bool CResourcePack::WriteData(const std::string& path) const {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(m_arrData.data()), static_cast<std::streamsize>(m_arrData.size()));
  return static_cast<bool>(out);
}

bool CResourcePack::WriteIndex(const std::string& path) const {
  std::vector<Row> arrSorted = m_arrRows;
  std::sort(arrSorted.begin(), arrSorted.end(), [](const Row& a, const Row& b) {
    return a.m_nKind != b.m_nKind ? a.m_nKind < b.m_nKind : a.m_nId < b.m_nId;
  });
  std::ofstream out(path, std::ios::trunc);
  out << "// Written by the resource generator; do not edit.\n"
      << "#include \"StoredResource.h\"\n\n"
      << "namespace resources::detail {\n\n"
      << "const StoredResource kStored[] = {\n";
  for (const Row& r : arrSorted) {
    out << "    {static_cast<StoredKind>(" << r.m_nKind << "), " << r.m_nId << ", " << r.m_nOffset << "u, "
        << r.m_nSize << "u, " << r.m_nWidth << ", " << r.m_nHeight << ", " << r.m_nBits << ", \""
        << Escaped(r.m_strNote) << "\"},\n";
  }
  out << "};\n\nconst std::size_t kStoredCount = " << arrSorted.size() << ";\n\n"
      << "}  // namespace resources::detail\n";
  return static_cast<bool>(out);
}
