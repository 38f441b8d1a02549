#pragma once
// Counts one exercise in memory while it is typed: per key presses, errors,
// time and the keys typed instead; per pair of keys typed one after the
// other (letters and punctuation in English, the code letters within and
// across Wubi characters) presses, errors and the second key's time; per
// Wubi character attempts, errors and time; for the adaptive path, per Wubi
// radical each code letter was typed for (through the 拆分 table), per
// character typed by its simple code, and the English capitals; and what
// was typed in each second, for the steadiness. Everything it needs is allocated when it is
// built, so a keystroke only adds to counters; the exercise's record is
// made once, at its end.
#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "CExerciseRecord.h"
#include "engines/IPracticeObserver.h"

class CChaifenTable;

class CExerciseRecorder : public IPracticeObserver {
 public:
  // A pause longer than this (a learner who looks away) counts as this long.
  static constexpr std::int64_t kMaxIntervalMs = 10000;
  // A pair's second key after a longer pause than this was not typed in one
  // movement from the first: the pause says nothing of the pair.
  static constexpr std::int64_t kPairPauseMs = 5000;
  // The seconds an exercise's rhythm is followed for (three hours).
  static constexpr int kRhythmSeconds = 3 * 3600;
  // The longest word of 词组练习 counted (sixteen characters).
  static constexpr std::size_t kMaxWordBytes = 32;
  // The most letters of a code typed for a character that are kept (the
  // typing line keeps eight and the last one).
  static constexpr std::size_t kMaxCodeLetters = 9;

  CExerciseRecorder();

  // The decomposition table that tells which radical each code letter of a
  // Wubi character was typed for (not owned; null: no radicals are counted).
  void SetChaifenTable(const CChaifenTable* pTable) { m_pChaifen = pTable; }
  // At most this many radicals are told apart in one exercise (the chart has 176).
  static constexpr std::size_t kMaxRadicals = 512;

  // Starts counting an exercise; earlier counts are dropped.
  void Begin(int nCourse, int nLesson, int nExercise, int nArticle, bool bWeakSpot, std::int64_t nNowMs);
  // The learner's own text the exercise types (its title, GBK); after Begin.
  void SetText(const std::string& gbkTitle) { m_row.m_strText = gbkTitle; }
  bool IsRecording() const { return m_bRecording; }
  // Nothing judged since Begin.
  bool IsEmpty() const { return m_nKeysJudged == 0 && m_nCharsJudged == 0; }
  int GetBackspaces() const { return m_nBackspaces; }
  // Judged units and the right ones: characters in the Wubi exercises, keys
  // in English and in every key drill (a Wubi drill types no characters).
  int GetJudged() const { return CountsKeys() ? m_nKeysJudged : m_nCharsJudged; }
  int GetRight() const { return CountsKeys() ? m_nKeysRight : m_nCharsRight; }
  // When the exercise's time started: its first keystroke, or Begin.
  std::int64_t GetBeginMs() const { return m_nFirstMs >= 0 ? m_nFirstMs : m_nBeginMs; }
  // Ends the exercise: its row, with the figures the results record got, and
  // its counts. bReachedEnd: its text was typed to the end or its clock ran
  // out; otherwise a short one is marked left early. The recorder then
  // ignores keystrokes until the next Begin.
  CExerciseRecord Finish(std::int64_t nNowMs, std::int64_t nWallClock, int nChars, int nSpeed, int nAccuracy,
                         int nBackspaces, bool bReachedEnd = false);
  // Forgets the exercise without a record.
  void Cancel() { m_bRecording = false; }

  void OnKeyJudged(int nExpected, int nTyped, bool bRight, std::int64_t nNowMs) override;
  void OnCharJudged(std::string_view strChar, std::string_view strCode, std::string_view strTyped, bool bRight,
                    std::int64_t nNowMs) override;
  void OnBackspace(std::int64_t nNowMs) override;
  // The exercise's time runs from the first key, judged or not.
  void OnKeyPressed(std::int64_t nNowMs) override {
    if (!m_bRecording) return;
    Touch(nNowMs);
    ++m_nKeysPressed;
  }

  // The statistics' key for a character byte: letters folded to lower case,
  // other printable ASCII as it is, '\r' for Enter, 0 for what no key of the
  // tutor types.
  static char KeyOf(int nChar);
  // A statistics key that pairs are counted of: a letter or a punctuation mark.
  static bool IsPairKey(char chKey);

 private:
  struct CCounter {
    std::int64_t m_nPresses = 0;
    std::int64_t m_nErrors = 0;
    std::int64_t m_nTotalMs = 0;
  };
  struct CCharCounter {
    std::uint16_t m_nCode = 0;  // the two GBK bytes, lead byte high
    CCounter m_count;
    CCounter m_short;  // the attempts judged by a simple code of one or two letters
    std::int64_t m_nRightsInRow = 0;
    std::int32_t m_nFirstWrong = -1;  // its first code typed wrong in m_arrWrongCodes, -1 for none
  };
  // A code typed for a character instead of its own; the character's
  // codes are chained from its counter, so finding one walks only those.
  struct CWrongCounter {
    std::array<char, kMaxCodeLetters> m_arrTyped{};
    std::size_t m_nLetters = 0;
    std::int64_t m_nCount = 0;
    std::int32_t m_nNext = -1;
    std::string_view Typed() const { return {m_arrTyped.data(), m_nLetters}; }
  };
  struct CPairCounter {
    std::uint32_t m_nPresses = 0;
    std::uint32_t m_nErrors = 0;
    std::uint32_t m_nTotalMs = 0;
  };
  // Pair keys are printable ASCII without Space: '!' to '~'.
  static constexpr int kFirstPairKey = '!';
  static constexpr int kPairKeys = '~' - '!' + 1;
  struct CWordCounter {
    std::array<char, kMaxWordBytes> m_arrText{};
    std::size_t m_nBytes = 0;
    CCounter m_count;
    std::string_view Text() const { return {m_arrText.data(), m_nBytes}; }
  };
  // A code letter typed for the character on screen: right or not, and its time.
  struct CLetterPress {
    bool m_bRight = false;
    std::int64_t m_nMs = 0;
  };
  static constexpr std::size_t kMaxLetterPresses = 16;
  struct CRadicalCounter {
    std::uint16_t m_nCode = 0;
    CCounter m_count;
  };
  static constexpr int kKeys = 128;
  static constexpr std::size_t kCharsReserved = 4096;
  static constexpr std::size_t kWordsReserved = 512;
  static constexpr std::size_t kWrongCodesReserved = 2048;

  bool IsWubi() const { return m_row.m_nCourse == static_cast<int>(LearnerCourse::kWubi); }
  bool CountsKeys() const { return !IsWubi() || m_row.IsKeyDrill(); }
  static std::int64_t Interval(std::int64_t nNowMs, std::int64_t& nLastMs);
  void Touch(std::int64_t nNowMs) {
    if (m_nFirstMs < 0) m_nFirstMs = nNowMs;
  }
  void CountPair(char chKey, bool bRight, std::int64_t nRawMs, std::int64_t nMs);
  void CountSecond(std::int64_t nNowMs);
  void FillKeys(CExerciseRecord& rec) const;
  void FillPairs(CExerciseRecord& rec) const;
  void FillChars(CExerciseRecord& rec) const;
  void FillItems(CExerciseRecord& rec) const;
  // The code letters typed for a character just judged, each counted for
  // the radical it was typed for.
  void CountRadicals(std::string_view strChar, std::string_view strCode);
  void CountRadical(std::string_view strRadical, const CLetterPress& press);
  int Steadiness(std::int64_t nNowMs) const;
  // The word's counter, made when it is first seen; null when there is no room.
  CCounter* WordCounter(std::string_view strWord);
  // Counts a code typed for the character instead of its own (not when
  // there is no room left for another).
  void CountWrongCode(CCharCounter& chr, std::string_view strTyped);

  bool m_bRecording = false;
  CHistoryRow m_row;
  std::int64_t m_nBeginMs = 0;
  std::int64_t m_nFirstMs = -1;  // the first keystroke; the exercise's time runs from there
  std::int64_t m_nLastKeyMs = -1;   // -1 until the first key
  std::int64_t m_nLastCharMs = -1;  // -1 until the first character
  int m_nKeysJudged = 0;
  int m_nKeysPressed = 0;  // keys nothing judges (the input method's)
  int m_nKeysRight = 0;
  int m_nCharsJudged = 0;
  int m_nCharsRight = 0;
  int m_nBackspaces = 0;
  std::array<CCounter, kKeys> m_arrKeys{};
  std::array<std::array<std::uint32_t, kKeys>, kKeys> m_arrInstead{};  // [expected][typed]
  std::vector<std::uint16_t> m_arrCharSlot;  // per GBK code: index + 1 in m_arrChars, 0 for none
  std::vector<CCharCounter> m_arrChars;
  std::vector<CPairCounter> m_arrPairs;      // [first][second] of the pair keys
  char m_chPairFirst = 0;  // the last key, typed right, that a pair may start from; 0 for none
  std::vector<std::uint16_t> m_arrSeconds;   // units judged in each second from the first keystroke
  std::int64_t m_nSecondsUsed = 0;
  std::vector<CWordCounter> m_arrWords;
  std::vector<CWrongCounter> m_arrWrongCodes;
  const CChaifenTable* m_pChaifen = nullptr;
  std::array<CLetterPress, kMaxLetterPresses> m_arrLetters{};  // of the character on screen
  std::size_t m_nLetters = 0;
  std::vector<std::uint16_t> m_arrRadicalSlot;  // per GBK code: index + 1 in m_arrRadicals, 0 for none
  std::vector<CRadicalCounter> m_arrRadicals;
  CCounter m_capitals;
};
