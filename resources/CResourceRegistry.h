#pragma once
// The program's resources, looked up by number: bitmaps (held as BMP files and
// decoded on demand), WAVE sounds, the icon, the string table and the dialog
// templates. Everything is built into the executable; a number that is not
// there answers "not found" and the caller draws or plays nothing.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "../platform/dialogs/DialogTemplate.h"
#include "../platform/gfx/CPixelImage.h"

namespace resources {

// A decoded copy of bitmap nId; nullopt when nId is not a bitmap.
std::optional<CPixelImage> LoadBitmap(int nId);

// The stored BMP file of bitmap nId (with its 14-byte file header), for
// callers that want the file's own colour table or depth.
bool FindBitmapData(int nId, const std::uint8_t*& pData, std::size_t& nSize);

// The icon: its colour picture and its AND mask (white where the icon is
// transparent, black where the picture shows), both the same size.
struct IconPicture {
  CPixelImage m_image;
  CPixelImage m_mask;
};
std::optional<IconPicture> LoadIcon(int nId);

// The whole RIFF/WAVE file of sound nId.
bool FindWave(int nId, const std::uint8_t*& pData, std::size_t& nSize);

// Plays WAVE nId from memory, asynchronously, through the desktop. A missing
// sound or no desktop plays nothing, silently.
void PlayWave(int nId);

// String table entry nId in GBK; empty when there is none.
std::string LoadString(int nId);

// Dialog template nId; nullptr when there is none.
const DialogTemplate* FindDialog(int nId);

enum class ResourceKind { kBitmap, kWave, kIcon, kString, kDialog };

// One line of the maintainer's listing.
struct ResourceInfo {
  int m_nId = 0;
  ResourceKind m_kind = ResourceKind::kBitmap;
  int m_nWidth = 0;         // pictures: pixels; dialogs: dialog units
  int m_nHeight = 0;
  int m_nBitCount = 0;      // pictures: bits per pixel as stored
  std::size_t m_nBytes = 0; // stored size (strings: GBK bytes)
  std::string m_strNote;    // UTF-8: what it is (a key's legend, a sound's length, a caption)
};

// Every resource, by kind and then by number.
std::vector<ResourceInfo> ListResources();
const char* KindName(ResourceKind kind);

}  // namespace resources
