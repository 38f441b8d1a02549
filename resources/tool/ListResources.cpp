// Prints every resource of the program: number, kind, size and what it is.
#include <cstdio>
#include <string>

#include "../CResourceRegistry.h"

namespace {

// Strings keep their line breaks; the listing shows them as \n.
std::string OneLine(const std::string& text) {
  // Works on a copy, so the resource's text keeps its breaks while each listing entry stays on one
  // row.
  std::string out;
  for (char c : text) {
    if (c == '\n') {
      out += "\\n";
    } else if (c == '\r') {
      out += "\\r";
    } else {
      out += c;
    }
  }
  return out;
}

}  // namespace

int main() {
  for (const resources::ResourceInfo& r : resources::ListResources()) {
    // Has no initial value: the case for the kind must fill it before the printf below, so a new
    // kind needs a case here too.
    char szSize[64];
    switch (r.m_kind) {
      case resources::ResourceKind::kBitmap:
      case resources::ResourceKind::kIcon:
        std::snprintf(szSize, sizeof szSize, "%dx%d %d-bit", r.m_nWidth, r.m_nHeight, r.m_nBitCount);
        break;
      case resources::ResourceKind::kWave:
        // A sound has no picture size; m_nWidth carries its length in milliseconds instead.
        std::snprintf(szSize, sizeof szSize, "%d ms", r.m_nWidth);
        break;
      case resources::ResourceKind::kDialog:
        std::snprintf(szSize, sizeof szSize, "%dx%d units", r.m_nWidth, r.m_nHeight);
        break;
      case resources::ResourceKind::kString:
        std::snprintf(szSize, sizeof szSize, "text");
        break;
    }
    // Starts empty so that an entry with a byte count of zero prints a blank column, and the notes
    // still line up.
    char szBytes[32] = "";
    if (r.m_nBytes > 0) std::snprintf(szBytes, sizeof szBytes, "%zu bytes", r.m_nBytes);
    std::printf("%5d  %-6s  %-18s %14s  %s\n", r.m_nId, resources::KindName(r.m_kind), szSize, szBytes,
                OneLine(r.m_strNote).c_str());
  }
  return 0;
}
