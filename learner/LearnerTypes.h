#pragma once
// The figures the learner model answers with. Text is GBK bytes, as
// everywhere in the program.
#include <cstdint>
#include <string>
#include <vector>

enum class LearnerCourse { kWubi = 0, kEnglish = 1 };  // the program's course flag values

// One key of one user and course, summed over all days.
struct CKeyStat {
  // Fewer presses than this say too little to call a key weak or strong.
  static constexpr std::int64_t kPressesToJudge = 20;

  char m_chKey = 0;  // lower-case letter or the punctuation byte; ' ' for Space
  std::int64_t m_nPresses = 0;
  std::int64_t m_nErrors = 0;
  std::int64_t m_nTotalMs = 0;
  char m_chTypedInstead = 0;  // the wrong key most often typed in its place; 0 if never wrong
  double ErrorRate() const { return m_nPresses > 0 ? static_cast<double>(m_nErrors) / m_nPresses : 0.0; }
  double AverageMs() const { return m_nPresses > 0 ? static_cast<double>(m_nTotalMs) / m_nPresses : 0.0; }
  bool IsJudged() const { return m_nPresses >= kPressesToJudge; }
};

// One pair of keys typed one after the other, of one user and course,
// summed over all days: how often the second key came right after the
// first was typed right, how often it was wrong then, and the time it took.
struct CPairStat {
  char m_chFirst = 0;  // statistics keys (CExerciseRecorder::KeyOf)
  char m_chSecond = 0;
  std::int64_t m_nPresses = 0;
  std::int64_t m_nErrors = 0;
  std::int64_t m_nTotalMs = 0;
  double ErrorRate() const { return m_nPresses > 0 ? static_cast<double>(m_nErrors) / m_nPresses : 0.0; }
  double AverageMs() const { return m_nPresses > 0 ? static_cast<double>(m_nTotalMs) / m_nPresses : 0.0; }
  bool IsJudged() const { return m_nPresses >= CKeyStat::kPressesToJudge; }
};

// What the adaptive path measures beside the keys, as the history keeps it
// per exercise: the Wubi radical each code letter was typed for (the 拆分
// table's), a Wubi character typed by its simple code, and the English
// capitals (a capital letter typed, Shift and all).
enum class PathMeasure { kKey = 0, kRadical = 1, kShortChar = 2, kCapitals = 3 };

// One exercise's presses of one measured item: a key (m_strItem its byte),
// a radical or a character (GBK), the capitals (empty).
struct CItemSample {
  PathMeasure m_kind = PathMeasure::kKey;
  std::string m_strItem;
  std::int64_t m_nHistoryId = 0;
  std::int64_t m_nPresses = 0;
  std::int64_t m_nErrors = 0;
  std::int64_t m_nTotalMs = 0;
};

// How far a learner's adaptive path of one course has come, and its target.
struct CPathState {
  static constexpr int kNotStarted = -1;
  int m_nUnlocked = kNotStarted;  // items unlocked beyond the first ones; kNotStarted before the first text
  int m_nTarget = 0;              // 0: the course's default
};

// One Wubi character of one user.
struct CCharStat {
  static constexpr std::size_t kMaxTypedInstead = 3;

  std::string m_strChar;  // two GBK bytes
  std::int64_t m_nAttempts = 0;
  std::int64_t m_nErrors = 0;
  std::int64_t m_nTotalMs = 0;
  std::int64_t m_nLastSeen = 0;  // wall clock, Unix seconds
  // The codes typed for it instead of its own, the most frequent first
  // (kMaxTypedInstead at most), as the typing line kept them.
  std::vector<std::string> m_arrTypedInstead;
  std::int64_t Rights() const { return m_nAttempts - m_nErrors; }
};

// One finished or stopped exercise.
struct CHistoryRow {
  static constexpr int kKeyDrill = 1;  // the exercise number of a lesson's key drill
  // The exercise number of the adaptive path's exercises (outside the lessons).
  static constexpr int kPathExercise = 14;
  // Rows of earlier versions kept neither the time zone nor the steadiness.
  static constexpr int kNoOffset = -1'000'000;
  static constexpr int kNoSteadiness = -1;
  // An exercise left before its end after less than this long, or with fewer
  // keys typed, is left early: kept, but no chart draws it.
  static constexpr std::int64_t kLeftEarlyMs = 10000;
  static constexpr int kLeftEarlyKeys = 10;

  std::int64_t m_nId = 0;
  std::int64_t m_nWhen = 0;  // wall clock at the end, Unix seconds
  int m_nCourse = 1;         // course flag
  int m_nLesson = 0;         // 1-20; 0 for free practice
  int m_nExercise = 0;       // 1-5; 0 for free practice
  int m_nArticle = -1;       // free practice article number, -1 otherwise
  bool m_bWeakSpot = false;  // weak-spot practice (never in the lesson table)
  std::int64_t m_nDurationMs = 0;
  int m_nChars = 0;  // as the results record got them
  int m_nSpeed = 0;
  int m_nAccuracy = 0;
  int m_nBackspaces = 0;
  // Seconds east of UTC of the learner's clock when it ended: its local day
  // is DayOf(m_nWhen + m_nUtcOffset). kNoOffset when not known.
  int m_nUtcOffset = kNoOffset;
  // 0-100, how even the typing's speed was from second to second
  // (CSteadiness); kNoSteadiness when too short to tell.
  int m_nSteadiness = kNoSteadiness;
  bool HasSteadiness() const { return m_nSteadiness >= 0; }
  // 实战练习 only (0 otherwise): every key pressed, the candidates chosen
  // other than the first, and the text's ideal keys per character in
  // hundredths.
  int m_nKeystrokes = 0;
  int m_nChoices = 0;
  int m_nIdealLength100 = 0;
  bool m_bLeftEarly = false;
  std::string m_strText;  // the title of the learner's own text typed (GBK); empty for the program's texts
  // A key drill counts keys, not characters: its speed is keys a minute and
  // its accuracy that of the keys, in both courses.
  bool IsKeyDrill() const { return m_nLesson > 0 && m_nExercise == kKeyDrill; }
  // bReachedEnd: its text was typed to the end or its clock ran out.
  static bool IsLeftEarly(bool bReachedEnd, std::int64_t nDurationMs, int nKeys) {
    return !bReachedEnd && (nDurationMs < kLeftEarlyMs || nKeys < kLeftEarlyKeys);
  }
};

struct CDayMinutes {
  std::int64_t m_nDay = 0;  // days since 1970-01-01: the learner's local days (LocalDayOf)
  int m_nMinutes = 0;
};

// The practice of one local day: exercises and their time.
struct CPracticeDay {
  std::int64_t m_nDay = 0;  // a LocalDayOf day
  std::int64_t m_nExercises = 0;
  std::int64_t m_nTotalMs = 0;
};

// A daily goal in force from a local day on, with the target speed the
// forecast aims at.
struct CGoalSetting {
  static constexpr int kDefaultMinutes = 10;
  static constexpr int kEnglishTarget = 200;  // 40 words a minute, five characters a word
  static constexpr int kWubiTarget = 60;      // characters a minute
  static int DefaultTarget(int nCourse) { return nCourse == 1 ? kEnglishTarget : kWubiTarget; }

  std::int64_t m_nFromDay = 0;
  int m_nMinutes = kDefaultMinutes;
  int m_nTargetSpeed = kEnglishTarget;
};
