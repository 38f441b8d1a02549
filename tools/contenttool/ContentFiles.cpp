#include "ContentFiles.h"

#include <fstream>
#include <iterator>

#include "ContentSource.h"
#include "content/CContentCipher.h"
#include "content/ContentKey.h"
#include "platform/gfx/CGbk.h"
#include "platform/gfx/PrivateGlyphs.h"

namespace content_files {

bool ReadWholeFile(const std::string& path, std::string& out) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  out.assign(std::istreambuf_iterator<char>(in), {});
  return !in.bad();
}

bool ReadText(const std::string& path, std::string& gbkText, std::ostream& err) {
  std::string data, error;
  if (!ReadWholeFile(path, data)) {
    err << "dactyra-content: cannot read " << path << "\n";
    return false;
  }
  const bool bSource = path.size() >= 4 && path.compare(path.size() - 4, 4, ".txt") == 0;
  if (!bSource) {
    CContentCipher cipher;
    const std::string& key = content::ContentKey();
    cipher.SetKey(key.data(), short(key.size()));
    gbkText = cipher.DecryptBytes(data);
    return true;
  }
  if (content_source::ToContentText(data, gbkText, error)) return true;
  err << path << ": " << error << "\n";
  return false;
}

std::string ToTerminal(const std::string& gbkText) {
  std::string out;
  std::size_t i = 0;
  while (i < gbkText.size()) {
    const std::size_t nFrom = i;
    const char32_t code = gbk::NextChar(gbkText, i);
    const PrivateGlyph* pGlyph = FindPrivateGlyph(code);
    if (pGlyph != nullptr && pGlyph->m_szName != nullptr)
      out += reinterpret_cast<const char*>(pGlyph->m_szName);
    else
      out += gbk::ToUtf8(std::string_view(gbkText).substr(nFrom, i - nFrom));
  }
  return out;
}

}  // namespace content_files
