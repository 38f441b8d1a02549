// Placeholder lookups until the generated resources are embedded: every
// number answers "not found".
#include "CResourceRegistry.h"

namespace resources {

// These definitions have the same signatures as those in CResourceRegistry.cpp, so a program can
// link only one of the two.
std::optional<CPixelImage> LoadBitmap(int) { return std::nullopt; }
bool FindBitmapData(int, const std::uint8_t*& pData, std::size_t& nSize) {
  // Cleared as on a miss in the real lookup, so callers see the same null and zero.
  pData = nullptr;
  nSize = 0;
  return false;
}
std::optional<IconPicture> LoadIcon(int) { return std::nullopt; }
bool FindWave(int, const std::uint8_t*& pData, std::size_t& nSize) {
  pData = nullptr;
  nSize = 0;
  return false;
}
void PlayWave(int) {}
std::string LoadString(int) { return {}; }
const DialogTemplate* FindDialog(int) { return nullptr; }
std::vector<ResourceInfo> ListResources() { return {}; }
// Needs no embedded data, so it returns the same names as the full registry.
const char* KindName(ResourceKind kind) {
  switch (kind) {
    case ResourceKind::kBitmap: return "BITMAP";
    case ResourceKind::kWave: return "WAVE";
    case ResourceKind::kIcon: return "ICON";
    case ResourceKind::kString: return "STRING";
    case ResourceKind::kDialog: return "DIALOG";
  }
  return "?";
}

}  // namespace resources
