#pragma once
// The lines of a text file the learner's texts keep beside them (the
// folder's index, the places file, the common list): each line without its
// line feed, the last one also when no line feed ends it.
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

}  // namespace textlines
