/*
 * Serves lookups by number from three tables: stored files, strings and dialog templates. Pictures
 * and sounds pass through one search that yields a pointer and size inside the embedded store, and
 * are then decoded, handed out raw or given to the desktop to play. Strings and dialogs come from
 * their own tables and never touch the store. The listing walks all three tables and merges them
 * into one sorted report.
 */
#include "CResourceRegistry.h"

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>

#include "../platform/core/CDesktop.h"
#include "../platform/gfx/CGbk.h"
#include "../platform/gfx/CImageCodec.h"
#include "DialogTemplates.h"
#include "StoredResource.h"
#include "StringTable.h"

namespace resources {

namespace {

using detail::StoredKind;
using detail::StoredResource;

// Binary search, so kStored must stay sorted by kind and then by number; a row out of order can be
// missed. The range check subtracts the offset from the store size instead of adding offset and
// size, so it cannot overflow.
const StoredResource* FindStored(StoredKind kind, int nId) {
  const StoredResource* pBegin = detail::kStored;
  const StoredResource* pEnd = detail::kStored + detail::kStoredCount;
  const StoredResource* p = std::lower_bound(pBegin, pEnd, std::make_pair(kind, nId), [](const StoredResource& r, auto key) {
    return r.m_kind != key.first ? r.m_kind < key.first : r.m_nId < key.second;
  });
  // lower_bound gives the first row not less than the key: asking for number 5 among 3 and 8 lands
  // on 8, so an exact match still has to be confirmed.
  if (p == pEnd || p->m_kind != kind || p->m_nId != nId) return nullptr;
  // A row that points past the embedded data would be a build fault; treat it as missing.
  if (p->m_nOffset > detail::StoredDataSize() || p->m_nSize > detail::StoredDataSize() - p->m_nOffset) return nullptr;
  return p;
}

// Sets both outputs on every call, to null and 0 on a miss. The pointer leads into the store
// itself, so the caller must neither free it nor write through it.
bool FindData(StoredKind kind, int nId, const std::uint8_t*& pData, std::size_t& nSize) {
  const StoredResource* p = FindStored(kind, nId);
  pData = p ? detail::StoredData() + p->m_nOffset : nullptr;
  nSize = p ? p->m_nSize : 0;
  return p != nullptr;
}

// The stored files are pages of the executable, which the kernel maps in
// large runs; once a picture is decoded none of them is needed until the
// next one is, so the whole store is handed back (a later read brings the
// pages in again from the file). The store is page-aligned and never
// written, so nothing else is touched and nothing is lost.
void ReleaseStoredData() {
  const auto nPage = static_cast<std::uintptr_t>(::sysconf(_SC_PAGESIZE));
  const auto nBegin = reinterpret_cast<std::uintptr_t>(detail::StoredData());
  // The end is rounded down, since the last partial page may also hold other data. With 4096-byte
  // pages, a store at 8192 of 10000 bytes ends at 18192, which becomes 16384: two pages go and the
  // last 1808 bytes stay.
  const auto nEnd = (nBegin + detail::StoredDataSize()) / nPage * nPage;
  if (nBegin % nPage == 0 && nEnd > nBegin) ::madvise(reinterpret_cast<void*>(nBegin), nEnd - nBegin, MADV_DONTNEED);
}

// Kinds other than bitmap and wave are reported as icons, so a new stored kind needs its own
// branch here.
ResourceInfo InfoOf(const StoredResource& r) {
  ResourceInfo info;
  info.m_nId = r.m_nId;
  info.m_kind = r.m_kind == StoredKind::kBitmap ? ResourceKind::kBitmap
                : r.m_kind == StoredKind::kWave  ? ResourceKind::kWave
                                                 : ResourceKind::kIcon;
  info.m_nWidth = r.m_nWidth;
  info.m_nHeight = r.m_nHeight;
  info.m_nBitCount = r.m_nBits;
  info.m_nBytes = r.m_nSize;
  info.m_strNote = r.m_szNote;
  return info;
}

std::string DialogName(int nId) {
  switch (nId) {
    case 133: return "user-name dialog";
    case 134: return "lesson-finished box";
    case 276: return "welcome dialog";
    case 301: return "about box";
  }
  return "dialog";
}

}  // namespace

std::optional<CPixelImage> LoadBitmap(int nId) {
  const std::uint8_t* pData = nullptr;
  std::size_t nSize = 0;
  if (!FindData(StoredKind::kBitmap, nId, pData, nSize)) return std::nullopt;
  std::optional<CPixelImage> image = imagecodec::DecodeBmp(pData, nSize);
  // Must come after decoding, which reads the store; it runs whether or not the decoding
  // succeeded.
  ReleaseStoredData();
  return image;
}

bool FindBitmapData(int nId, const std::uint8_t*& pData, std::size_t& nSize) {
  return FindData(StoredKind::kBitmap, nId, pData, nSize);
}

std::optional<IconPicture> LoadIcon(int nId) {
  const std::uint8_t* pData = nullptr;
  std::size_t nSize = 0;
  if (!FindData(StoredKind::kIcon, nId, pData, nSize)) return std::nullopt;
  const std::optional<CPixelImage> both = imagecodec::DecodeBmp(pData, nSize);
  // The two halves must be equal in height. A 32 by 64 bitmap gives a 32 by 32 picture, and mask
  // row 0 is read from row 32.
  if (!both || both->Height() % 2 != 0) return std::nullopt;
  // Colour picture on top, AND mask below.
  const int w = both->Width(), h = both->Height() / 2;
  IconPicture icon{CPixelImage(w, h), CPixelImage(w, h)};
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      icon.m_image.SetPixel(x, y, both->GetPixel(x, y));
      icon.m_mask.SetPixel(x, y, both->GetPixel(x, y + h));
    }
  }
  return icon;
}

bool FindWave(int nId, const std::uint8_t*& pData, std::size_t& nSize) {
  return FindData(StoredKind::kWave, nId, pData, nSize);
}

void PlayWave(int nId) {
  const std::uint8_t* pData = nullptr;
  std::size_t nSize = 0;
  // The desktop is tested first, so Get() is not reached without one.
  if (!CDesktop::Exists() || !FindWave(nId, pData, nSize)) return;
  // Playback goes on after this returns, which works because the bytes belong to the executable
  // and not to a local buffer.
  CDesktop::Get().PlayWave(nId, pData, nSize);
}

// Returns a copy; a missing entry and an empty one look the same to the caller.
std::string LoadString(int nId) {
  const std::string* p = detail::FindString(nId);
  return p ? *p : std::string();
}

// The result points into the template list and is not the caller's to delete.
const DialogTemplate* FindDialog(int nId) {
  for (const DialogTemplate& t : detail::AllDialogs()) {
    if (t.m_nResourceId == nId) return &t;
  }
  return nullptr;
}

std::vector<ResourceInfo> ListResources() {
  std::vector<ResourceInfo> arr;
  for (std::size_t i = 0; i < detail::kStoredCount; ++i) arr.push_back(InfoOf(detail::kStored[i]));
  for (const auto& [nId, text] : detail::AllStrings()) {
    ResourceInfo info;
    info.m_nId = nId;
    info.m_kind = ResourceKind::kString;
    // Counted before the conversion to UTF-8, so this is the GBK size.
    info.m_nBytes = text.size();
    info.m_strNote = gbk::ToUtf8(text);
    arr.push_back(info);
  }
  for (const DialogTemplate& t : detail::AllDialogs()) {
    ResourceInfo info;
    info.m_nId = t.m_nResourceId;
    info.m_kind = ResourceKind::kDialog;
    info.m_nWidth = t.m_rcUnits.Width();
    info.m_nHeight = t.m_rcUnits.Height();
    info.m_strNote = DialogName(t.m_nResourceId);
    if (!t.m_strCaption.empty()) info.m_strNote += ", caption \"" + gbk::ToUtf8(t.m_strCaption) + "\"";
    arr.push_back(info);
  }
  std::stable_sort(arr.begin(), arr.end(), [](const ResourceInfo& a, const ResourceInfo& b) {
    // Kinds sort in the order ResourceKind declares them, so moving an enumerator reorders the
    // listing.
    return a.m_kind != b.m_kind ? a.m_kind < b.m_kind : a.m_nId < b.m_nId;
  });
  return arr;
}

const char* KindName(ResourceKind kind) {
  switch (kind) {
    case ResourceKind::kBitmap: return "BITMAP";
    case ResourceKind::kWave: return "WAVE";
    case ResourceKind::kIcon: return "ICON";
    case ResourceKind::kString: return "STRING";
    case ResourceKind::kDialog: return "DIALOG";
  }
  // Reached only by a value outside the enumerators.
  return "?";
}

}  // namespace resources
