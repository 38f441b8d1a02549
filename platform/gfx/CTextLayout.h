#pragma once
// Splits text into the lines DrawText shows: hard breaks at CR LF, LF and CR;
// with word breaking, Latin text wraps at spaces (a word wider than the line
// is split between characters) and Chinese text between any two characters,
// except that no line starts with a closing mark (，。、） ...) or ends with an
// opening one (（“《 ...): the character beside the mark goes down with it.
// Spaces where a line wraps hang off its end and do not start the next line.
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

struct TextLine {
  std::size_t m_nStart = 0;  // byte range in the text given to Layout
  std::size_t m_nEnd = 0;
  int m_nWidth = 0;  // pixels, without the spaces hanging at a wrap
};

class CTextLayout {
 public:
  // Advance in pixels of one Unicode character.
  using WidthFn = std::function<int(char32_t)>;

  explicit CTextLayout(WidthFn width) : m_width(std::move(width)) {}

  // The text as shown without kDtNoPrefix: a single '&' is dropped (the
  // character after it is underlined; its offset in the result goes to
  // pUnderlined) and "&&" shows one '&'.
  static std::string StripPrefixes(std::string_view gbk, std::vector<std::size_t>* pUnderlined = nullptr);

  // Lines of text (already prefix-processed) for a rectangle nMaxWidth wide,
  // by the kDtWordBreak and kDtSingleLine flags. Empty text has no lines.
  std::vector<TextLine> Layout(std::string_view gbk, int nMaxWidth, unsigned nFlags) const;

  // The marks a wrapped line may not start with (closing punctuation) and
  // may not end with (opening punctuation), as Unicode characters.
  static bool MayNotStartLine(char32_t cp);
  static bool MayNotEndLine(char32_t cp);

 private:
  int WidthOf(std::string_view gbk, std::size_t nFrom, std::size_t nTo) const;
  void WrapSegment(std::string_view gbk, std::size_t nFrom, std::size_t nTo, int nMaxWidth,
                   std::vector<TextLine>& out) const;

  WidthFn m_width;
};
