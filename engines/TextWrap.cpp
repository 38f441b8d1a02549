#include "TextWrap.h"

namespace textwrap {

std::vector<std::string> WrapCells(std::string_view gbk, int nViewWidth) {
  std::vector<std::string> arrLines;
  std::string strLine;
  int nWidth = 0;
  auto EndLine = [&]() {
    arrLines.push_back(std::move(strLine));
    strLine.clear();
    nWidth = 0;
  };
  for (std::size_t i = 0; i < gbk.size(); ++i) {
    const unsigned char b = static_cast<unsigned char>(gbk[i]);
    if (b == ' ' || b == '\t' || b == '\n' || b == 0) continue;
    if (b == '\r') {
      strLine.push_back(' ');
      EndLine();
    } else if (b < 0x80) {
      strLine.push_back(static_cast<char>(b));
      nWidth += kCellWidth;
      if (nWidth > nViewWidth - 2 * kCellWidth) EndLine();
    } else {
      // Both bytes of the character together; a lead byte at the very end
      // stands alone.
      strLine.push_back(static_cast<char>(b));
      if (i + 1 < gbk.size()) strLine.push_back(gbk[++i]);
      nWidth += kCellWidth;
      if (nWidth > nViewWidth - kCellWidth) EndLine();
    }
  }
  strLine.push_back(' ');
  EndLine();
  return arrLines;
}

}  // namespace textwrap
