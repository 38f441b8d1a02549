#pragma once
// The radicals a radical keyboard shows marked: on each letter key, which of
// its radicals (by their place in the key's list) and whether the key itself
// is marked. A view is given a set and draws the marks in its highlight
// colour; the drill's next key is a look of its own, apart from these.
#include <array>
#include <cstddef>
#include <cstdint>

class CRadicalMarks {
 public:
  static constexpr std::size_t kMaxRadicals = 31;

  void Clear() { m_arrMarks.fill(0); }
  // Marks the key of a letter (either case); other characters are ignored.
  void MarkKey(char chLetter);
  // Marks radical n of a letter's key, and the key with it.
  void MarkRadical(char chLetter, std::size_t nRadical);

  bool IsKeyMarked(char chLetter) const { return (Bits(chLetter) & kKeyBit) != 0; }
  bool IsRadicalMarked(char chLetter, std::size_t nRadical) const {
    return nRadical < kMaxRadicals && (Bits(chLetter) & (1u << nRadical)) != 0;
  }
  // Everything marked on a letter's key, one bit a radical and the top bit
  // for the key: two keys look alike exactly when these are equal.
  std::uint32_t Bits(char chLetter) const;
  bool IsEmpty() const;

  bool operator==(const CRadicalMarks&) const = default;

 private:
  static constexpr std::uint32_t kKeyBit = 1u << kMaxRadicals;
  static int Slot(char chLetter);

  std::array<std::uint32_t, 26> m_arrMarks{};
};
