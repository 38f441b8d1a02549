#pragma once
// The lines of a text file the learner's texts keep beside them (the
// folder's index, the places file, the common list, the Wubi dictionary):
// each line without its line feed, the last one also when no line feed ends
// it; and the whole of such a file read at once.
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

namespace textlines {

template <class Fn>
void ForEach(std::string_view text, Fn&& fn) {
  std::size_t nStart = 0;
  while (nStart < text.size()) {
    std::size_t nEnd = text.find('\n', nStart);
    if (nEnd == std::string_view::npos) nEnd = text.size();
    fn(text.substr(nStart, nEnd - nStart));
    nStart = nEnd + 1;
  }
}

// False when the file cannot be opened; the text is then empty.
inline bool ReadFile(const std::string& strPath, std::string& strText) {
  std::ifstream in(strPath, std::ios::binary);
  if (!in) {
    strText.clear();
    return false;
  }
  strText.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return true;
}

}  // namespace textlines
