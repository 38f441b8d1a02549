// Prints every resource of the program: number, kind, size and what it is.
#include <cstdio>

#include "../CResourceRegistry.h"

int main() {
  for (const resources::ResourceInfo& r : resources::ListResources()) {
    char szSize[64];
    switch (r.m_kind) {
      case resources::ResourceKind::kBitmap:
      case resources::ResourceKind::kIcon:
        std::snprintf(szSize, sizeof szSize, "%dx%d %d-bit", r.m_nWidth, r.m_nHeight, r.m_nBitCount);
        break;
      case resources::ResourceKind::kWave:
        std::snprintf(szSize, sizeof szSize, "%d ms", r.m_nWidth);
        break;
      case resources::ResourceKind::kDialog:
        std::snprintf(szSize, sizeof szSize, "%dx%d units", r.m_nWidth, r.m_nHeight);
        break;
      case resources::ResourceKind::kString:
        std::snprintf(szSize, sizeof szSize, "%zu bytes GBK", r.m_nBytes);
        break;
    }
    std::printf("%5d  %-6s  %-18s %8zu bytes  %s\n", r.m_nId, resources::KindName(r.m_kind), szSize,
                r.m_nBytes, r.m_strNote.c_str());
  }
  return 0;
}
