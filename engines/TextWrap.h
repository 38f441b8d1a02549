#pragma once
// Cuts a knowledge text into the lines of its scrolling view. Every
// character counts as one 25-pixel cell whatever its drawn width.
#include <string>
#include <string_view>
#include <vector>

namespace textwrap {

constexpr int kCellWidth = 25;

// Spaces, tabs and line feeds are dropped; a carriage return leaves one
// space and ends its line. A line ends after the character that takes its
// width past nViewWidth - 50 (ASCII) or nViewWidth - 25 (double-byte). A
// Latin word (printable ASCII between blanks and Chinese characters) is
// never cut: when it does not fit, it starts the next line, and only a word
// wider than a whole line is cut where the line is full. A line never
// starts with closing punctuation (，。、；：？！」』）” ’ 》 】 〉, or , . ; : ? ! ) ] }
// opening a Latin word): the character before it goes down with it. The
// text always ends with a line of its own, which gets one space at its end.
std::vector<std::string> WrapCells(std::string_view gbk, int nViewWidth);

}  // namespace textwrap
