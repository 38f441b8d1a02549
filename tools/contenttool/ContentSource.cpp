/*
 * Converts text between UTF-8 and GBK for the content tool. The way in goes one character at a
 * time, so that a refusal can name its exact place; the output then holds whatever was converted
 * before it. The way back converts everything at once and then drops the CR of each CR LF.
 */
#include "ContentSource.h"

#include <cstdio>

#include "platform/gfx/CGbk.h"

namespace {

// Length of the UTF-8 sequence that starts with byte b, or 0 when b cannot start one.
std::size_t SequenceLength(unsigned char b) {
  if (b < 0x80) return 1;
  // C0 and C1 are left out because they could only start overlong forms of ASCII characters.
  if (b >= 0xC2 && b <= 0xDF) return 2;
  if (b >= 0xE0 && b <= 0xEF) return 3;
  if (b >= 0xF0 && b <= 0xF4) return 4;
  return 0;
}

bool IsWellFormed(std::string_view seq) {
  for (std::size_t i = 1; i < seq.size(); ++i)
    if ((static_cast<unsigned char>(seq[i]) & 0xC0) != 0x80) return false;
  return true;
}

std::string Where(int nLine, int nColumn) {
  return "line " + std::to_string(nLine) + ", column " + std::to_string(nColumn) + ": ";
}

}  // namespace

namespace content_source {

bool ToContentText(std::string_view utf8, std::string& gbkOut, std::string& strError) {
  gbkOut.clear();
  if (utf8.substr(0, 3) == "\xEF\xBB\xBF") utf8.remove_prefix(3);
  int nLine = 1, nColumn = 1;
  for (std::size_t i = 0; i < utf8.size();) {
    const auto b = static_cast<unsigned char>(utf8[i]);
    if (b == 0) {
      strError = Where(nLine, nColumn) + "a zero byte (content texts cannot hold one)";
      return false;
    }
    const std::size_t n = SequenceLength(b);
    // The length is tested before the slice is taken, because substr would quietly shorten a
    // sequence cut off by the end of the file.
    if (n == 0 || i + n > utf8.size() || !IsWellFormed(utf8.substr(i, n))) {
      strError = Where(nLine, nColumn) + "the file is not UTF-8 here";
      return false;
    }
    const std::string_view seq = utf8.substr(i, n);
    if (b == '\n') {
      // A CR already copied is reused, so CR LF does not turn into CR CR LF.
      if (gbkOut.empty() || gbkOut.back() != '\r') gbkOut.push_back('\r');
      gbkOut.push_back('\n');
      ++nLine;
      nColumn = 1;
    } else {
      std::string encoded;
      if (!gbk::FromUtf8(seq, encoded)) {
        strError = Where(nLine, nColumn) + "\"" + std::string(seq) + "\" has no GBK form";
        return false;
      }
      gbkOut += encoded;
      ++nColumn;
    }
    i += n;
  }
  return true;
}

std::string ToSourceText(std::string_view gbkText) {
  std::string utf8 = gbk::ToUtf8(gbkText);
  std::string out;
  out.reserve(utf8.size());
  for (std::size_t i = 0; i < utf8.size(); ++i) {
    // A CR without an LF after it is kept.
    if (utf8[i] == '\r' && i + 1 < utf8.size() && utf8[i + 1] == '\n') continue;
    out.push_back(utf8[i]);
  }
  return out;
}

}  // namespace content_source
