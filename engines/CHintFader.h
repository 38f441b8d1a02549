#pragma once
// Hints that step back once they have helped: a character's hint is shown
// while it is new to the learner, hidden once the character has been typed
// right twice in a row (a hint that stays on breeds dependence), and shown
// again after a mistake. Kept per character, by its two GBK bytes, in a
// table read, so noting a character allocates nothing; the counts can be
// seeded from the learner's history and read back.
#include <cstdint>
#include <string_view>
#include <vector>

class CHintFader {
 public:
  // Right answers in a row after which the hint steps back.
  static constexpr int kRightsToHide = 2;
  // The count is kept up to this (it says no more than "hidden").
  static constexpr int kMaxRights = 100;

  CHintFader();

  // Whether the character's hint is shown; anything but one two-byte
  // character always is.
  bool IsShown(std::string_view gbkChar) const { return GetRights(gbkChar) < kRightsToHide; }
  // One more answer: right adds one to the run, wrong ends it.
  void Note(std::string_view gbkChar, bool bRight);

  // The right answers in a row so far.
  int GetRights(std::string_view gbkChar) const;
  void SetRights(std::string_view gbkChar, int nRights);

 private:
  static int Slot(std::string_view gbkChar);

  std::vector<std::uint8_t> m_arrRights;  // by GBK code, lead byte high
};
