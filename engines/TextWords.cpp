#include "TextWords.h"

namespace typing {

WordEnd NextWord(std::string_view text, std::size_t nStart, std::string& word) {
  word.clear();
  std::size_t i = nStart;
  while (i < text.size() && text[i] == ' ') ++i;
  while (i < text.size()) {
    const auto b = static_cast<unsigned char>(text[i]);
    if (b == ' ') {
      if (!word.empty()) return {i + 1, false};
      ++i;  // a space after dropped bytes only: keep collecting
      continue;
    }
    // A word that would outgrow the limit is cut here; the rest is the next word.
    if (word.size() == kMaxWordBytes) return {i, false};
    if (IsWordByte(b)) word.push_back(static_cast<char>(b));
    ++i;
  }
  return {text.size(), true};
}

std::size_t IndexAfterKept(std::string_view text, std::size_t nStart, std::size_t nKept) {
  std::size_t i = nStart;
  std::size_t nSeen = 0;
  while (i < text.size() && nSeen < nKept) {
    if (IsWordByte(static_cast<unsigned char>(text[i]))) ++nSeen;
    ++i;
  }
  return i;
}

}  // namespace typing
