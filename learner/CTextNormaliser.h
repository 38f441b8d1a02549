#pragma once
// Makes a learner's text fit for typing, and tells which course it fits.
//
// Every text: line breaks of any system become one kind, tabs and the many
// kinds of space become plain spaces, runs of spaces shrink to one, lines are
// trimmed, invisible characters (zero-width spaces, byte-order marks, soft
// hyphens, control characters) go. A text whose paragraphs are set apart by
// empty lines has its hard-wrapped lines joined into paragraphs. The result
// holds one paragraph a line.
//
// An English text is then typed on a plain keyboard: full-width letters,
// digits and signs become their half-width forms, curly quotes straight
// ones, dashes and the ellipsis ASCII, accented Latin letters their plain
// letters; whatever no key types is left out. A Chinese text keeps its
// full-width punctuation and curly quotes, as Chinese is written.
#include <cstddef>
#include <string>
#include <string_view>

class CTextNormaliser {
 public:
  // True when the text is Chinese: it has Chinese characters, and not so few
  // that they are quotations in a Latin text (a character weighs as much as
  // four Latin letters).
  static bool IsChinese(std::u32string_view text);

  // The text for typing, as UTF-8, one paragraph a line (each line ends
  // with a line feed).
  static std::string Normalise(std::u32string_view text, bool bEnglish);

  // Characters of a normalised text that are typed or skipped as a whole:
  // everything but spaces and line breaks.
  static std::size_t CountCharacters(std::string_view utf8);

  // The whole text as the typing line takes it, in GBK: English paragraphs
  // follow each other after a space (the line wraps them itself); Chinese
  // ones are kept apart by line breaks, which the Wubi line passes over,
  // and end with one character more (的), which the Wubi line never shows:
  // it keeps a text's last character for the key that ends the text.
  // Characters GBK cannot write are left out: no key types them.
  static std::string TypingText(std::string_view utf8, bool bEnglish);

  static bool IsHan(char32_t cp);

 private:
  static void MapEnglish(char32_t cp, std::u32string& out);
};
