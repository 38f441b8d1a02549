#include "CTextLayout.h"

#include "CGbk.h"
#include "CPainter.h"

std::string CTextLayout::StripPrefixes(std::string_view gbk, std::vector<std::size_t>* pUnderlined) {
  std::string out;
  out.reserve(gbk.size());
  for (std::size_t i = 0; i < gbk.size(); ++i) {
    auto b = static_cast<unsigned char>(gbk[i]);
    if (gbk::IsLeadByte(b) && i + 1 < gbk.size()) {
      out += gbk.substr(i, 2);
      ++i;
    } else if (b == '&') {
      if (i + 1 < gbk.size() && gbk[i + 1] == '&') {
        out += '&';
        // "&File && Edit" becomes "File & Edit" with offset 0 recorded; a lone '&' at the very end
        // is dropped and records nothing.
        ++i;
      } else if (i + 1 < gbk.size() && pUnderlined != nullptr) {
        pUnderlined->push_back(out.size());
      }
    } else {
      out += static_cast<char>(b);
    }
  }
  return out;
}

int CTextLayout::WidthOf(std::string_view gbk, std::size_t nFrom, std::size_t nTo) const {
  int w = 0;
  // The view is cut at nTo so that NextChar, which moves i on, cannot take a byte beyond the
  // range.
  std::string_view part = gbk.substr(0, nTo);
  for (std::size_t i = nFrom; i < nTo;) w += m_width(gbk::NextChar(part, i));
  return w;
}

namespace {

std::size_t CharEnd(std::string_view s, std::size_t i, std::size_t nEnd) {
  std::size_t n = gbk::IsLeadByte(static_cast<unsigned char>(s[i])) ? 2 : 1;
  // A lead byte that is the last byte of the range counts as one byte, so the result never passes
  // nEnd.
  return std::min(i + n, nEnd);
}

}  // namespace

bool CTextLayout::MayNotStartLine(char32_t cp) {
  // ，。、；：？！ ） 」 』 ” ’ 》 】 〉 〕 … and the ASCII closers a Latin run may begin with.
  static constexpr std::u32string_view kClosing = U"\uFF0C\u3002\u3001\uFF1B\uFF1A\uFF1F\uFF01\uFF09\u300D\u300F"
                                                  U"\u201D\u2019\u300B\u3011\u3009\u3015\u2026,.;:?!)]}";
  return cp != 0 && kClosing.find(cp) != std::u32string_view::npos;
}

bool CTextLayout::MayNotEndLine(char32_t cp) {
  // （ 「 『 “ ‘ 《 【 〈 〔
  static constexpr std::u32string_view kOpening = U"\uFF08\u300C\u300E\u201C\u2018\u300A\u3010\u3008\u3014";
  return cp != 0 && kOpening.find(cp) != std::u32string_view::npos;
}

namespace {

// The first and the last character of a token.
char32_t FirstOf(std::string_view gbk, std::size_t nFrom, std::size_t nTo) {
  std::size_t i = nFrom;
  return gbk::NextChar(gbk.substr(0, nTo), i);
}

char32_t LastOf(std::string_view gbk, std::size_t nFrom, std::size_t nTo) {
  char32_t cp = 0;
  for (std::size_t i = nFrom; i < nTo;) cp = gbk::NextChar(gbk.substr(0, nTo), i);
  return cp;
}

}  // namespace

void CTextLayout::WrapSegment(std::string_view gbk, std::size_t nFrom, std::size_t nTo, int nMaxWidth,
                              std::vector<TextLine>& out) const {
  // A token of the line so far: where it starts, and where the line's
  // content ended before it (the spaces between hang off a line cut there).
  struct Token {
    std::size_t m_nStart;
    std::size_t m_nEnd;
    std::size_t m_nContentEndBefore;
    int m_nContentWidthBefore;
  };
  std::vector<Token> arrTokens;
  std::size_t nLineStart = nFrom;
  std::size_t nContentEnd = nFrom;  // end of the line's last non-space
  int nWidth = 0;                   // including hanging spaces so far
  int nContentWidth = 0;
  bool bHasContent = false;
  std::size_t i = nFrom;
  auto endLine = [&](std::size_t nNextStart) {
    out.push_back({nLineStart, nContentEnd, nContentWidth});
    nLineStart = nContentEnd = nNextStart;
    nWidth = nContentWidth = 0;
    bHasContent = false;
    arrTokens.clear();
  };
  // Where the line may end before the token [nStart, nEnd) that does not
  // fit: a line starts with no closing mark and ends with no opening one,
  // so the characters beside such a mark go down with it. The index of the
  // first token to go down, arrTokens.size() for the new one alone, or
  // none when the line would be left empty.
  auto breakBefore = [&](std::size_t nStart, std::size_t nEnd) {
    std::size_t k = arrTokens.size();
    auto startOf = [&](std::size_t n) {
      return n < arrTokens.size() ? FirstOf(gbk, arrTokens[n].m_nStart, arrTokens[n].m_nEnd)
                                  : FirstOf(gbk, nStart, nEnd);
    };
    while (k >= 1 && (MayNotStartLine(startOf(k)) ||
                      MayNotEndLine(LastOf(gbk, arrTokens[k - 1].m_nStart, arrTokens[k - 1].m_nEnd))))
      --k;
    return k == 0 ? arrTokens.size() : k;
  };
  while (i < nTo) {
    if (gbk[i] == ' ') {
      std::size_t j = i;
      while (j < nTo && gbk[j] == ' ') ++j;
      nWidth += WidthOf(gbk, i, j);
      if (!bHasContent) nContentEnd = j, nContentWidth = nWidth;  // leading spaces of a hard line stay
      i = j;
      continue;
    }
    // The next token: one double-byte character, or a run of single bytes up
    // to a space or a double-byte character.
    std::size_t j = CharEnd(gbk, i, nTo);
    if (!gbk::IsLeadByte(static_cast<unsigned char>(gbk[i])))
      while (j < nTo && gbk[j] != ' ' && !gbk::IsLeadByte(static_cast<unsigned char>(gbk[j]))) ++j;
    int w = WidthOf(gbk, i, j);
    if (nWidth + w <= nMaxWidth) {
      arrTokens.push_back({i, j, nContentEnd, nContentWidth});
      nWidth += w;
      nContentEnd = i = j;
      nContentWidth = nWidth;
      bHasContent = true;
      continue;
    }
    if (bHasContent) {
      const std::size_t k = breakBefore(i, j);
      if (k < arrTokens.size()) {
        // The line ends earlier; its last tokens are laid out again on the next.
        const Token cut = arrTokens[k];
        nContentEnd = cut.m_nContentEndBefore;
        nContentWidth = cut.m_nContentWidthBefore;
        i = cut.m_nStart;
      }
      endLine(i);  // the spaces before the token hang off this line
      continue;
    }
    // Too wide even for a line of its own: as many characters as fit, at least one.
    std::size_t k = i;
    do {
      std::size_t next = CharEnd(gbk, k, nTo);
      int cw = WidthOf(gbk, k, next);
      if (k > i && nWidth + cw > nMaxWidth) break;
      nWidth += cw;
      k = next;
    } while (k < j);
    arrTokens.push_back({i, k, nContentEnd, nContentWidth});
    nContentEnd = i = k;
    nContentWidth = nWidth;
    bHasContent = true;
    if (i < nTo) endLine(i);
  }
  if (bHasContent || nLineStart < nTo) out.push_back({nLineStart, nTo, nWidth});
}

std::vector<TextLine> CTextLayout::Layout(std::string_view gbk, int nMaxWidth, unsigned nFlags) const {
  std::vector<TextLine> lines;
  if (gbk.empty()) return lines;
  if (nFlags & kDtSingleLine) {
    int w = 0;
    for (std::size_t i = 0; i < gbk.size();) {
      char32_t cp = gbk::NextChar(gbk, i);
      // Line breaks stay in the byte range but take no width.
      if (cp != U'\r' && cp != U'\n') w += m_width(cp);
    }
    lines.push_back({0, gbk.size(), w});
    return lines;
  }
  std::size_t pos = 0;
  while (pos < gbk.size()) {
    std::size_t end = pos;
    while (end < gbk.size() && gbk[end] != '\r' && gbk[end] != '\n') end = CharEnd(gbk, end, gbk.size());
    if (nFlags & kDtWordBreak) {
      std::size_t nBefore = lines.size();
      WrapSegment(gbk, pos, end, nMaxWidth, lines);
      // WrapSegment adds nothing for an empty piece, so the blank line is added here: "a\n\nb"
      // gives three lines.
      if (lines.size() == nBefore) lines.push_back({pos, end, 0});
    } else {
      lines.push_back({pos, end, WidthOf(gbk, pos, end)});
    }
    if (end >= gbk.size()) break;
    pos = end + ((gbk[end] == '\r' && end + 1 < gbk.size() && gbk[end + 1] == '\n') ? 2 : 1);
    if (pos >= gbk.size()) break;  // a break at the very end adds no empty line
  }
  return lines;
}
