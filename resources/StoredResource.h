#pragma once
// The directory of the resources the generator embeds: one row per picture,
// sound or icon, pointing into the embedded data. Rows are sorted by kind and
// number so lookups can bisect.
#include <cstddef>
#include <cstdint>

namespace resources::detail {

enum class StoredKind : int { kBitmap = 0, kWave = 1, kIcon = 2 };

struct StoredResource {
  StoredKind m_kind;
  int m_nId;
  std::size_t m_nOffset;
  std::size_t m_nSize;
  int m_nWidth;
  int m_nHeight;
  int m_nBits;
  const char* m_szNote;
};

extern const StoredResource kStored[];
extern const std::size_t kStoredCount;

// The embedded data the rows point into.
const std::uint8_t* StoredData();
std::size_t StoredDataSize();

}  // namespace resources::detail
