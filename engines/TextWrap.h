#pragma once
// Cuts Chinese text into lines by one rule, wherever the program wraps a
// text of its own: the knowledge view (every character one 25-pixel cell)
// and the lesson descriptions (their font's widths).
//
// The rule: a Latin word (printable ASCII between blanks and Chinese
// characters) is never cut, and stays with the Chinese character it touches
// after it ("G键", "Shift键"); a line never starts with closing punctuation
// (，。、；：？！」』）” ’ 》 】 〉, or , . ; : ? ! ) ] } opening a Latin word):
// what comes before it goes down with it. Only a word wider than a whole
// line is cut, where the line is full.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace textwrap {

constexpr int kCellWidth = 25;

// The knowledge view's lines. Spaces, tabs and line feeds are dropped; a
// carriage return leaves one space and ends its line. A line ends after the
// character that takes its width past nViewWidth - 50 (ASCII) or
// nViewWidth - 25 (double-byte), unless that character must stay with the
// one after it: then it goes down with what it stays with. The text always
// ends with a line of its own, which gets one space at its end.
std::vector<std::string> WrapCells(std::string_view gbk, int nViewWidth);

// Width in pixels of a run of GBK text on one line.
using MeasureFn = std::function<int(std::string_view gbk)>;

// Lines no wider than nWidth as measure gives widths, by the same rule: what
// does not fit starts the next line. Line ends in the text (LF, CR LF, CR)
// end lines too; blanks where a line wraps are dropped, so no wrapped line
// starts or ends with them. Empty text has no lines.
std::vector<std::string> WrapToWidth(std::string_view gbk, int nWidth, const MeasureFn& measure);

}  // namespace textwrap
