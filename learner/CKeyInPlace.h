#pragma once
// How weak-spot practice types a key that no word of the vocabulary holds:
// in place, as a writer uses it. Marks follow a word ("ask," "ask."),
// joiners stand between two ("well-lit" "a/b"), brackets and quotes close
// around one ("[lake]" "\"seed\""), and a digit comes in a number.
#include <string>
#include <string_view>

class CSeededRandom;

class CKeyInPlace {
 public:
  // True for a printable key typed in place: not a letter, the apostrophe
  // (the contractions hold it) or Space.
  static bool IsInPlace(char chKey);

  // The token that practises chKey from two words of the vocabulary and a
  // number (empty when no digit is taught); for a digit, strNumber itself.
  static std::string Token(char chKey, std::string_view strWord, std::string_view strOther,
                           std::string_view strNumber);

  // A number of one to four digits from strDigits that holds chDigit, with
  // no leading zero.
  static std::string Number(char chDigit, std::string_view strDigits, CSeededRandom& rng);
};
