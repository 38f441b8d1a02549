#pragma once
// The next exercise of a learner's adaptive path, from the history: each
// followed item's confidence over the latest exercises, what is unlocked
// after this step, the focus, the text, and how far it is to the next
// unlock and to the target speed. The page starts it and dactyra-progress
// prints it, both from here, so the two always agree.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "CAdaptivePath.h"
#include "CSpeedForecast.h"

class CLearnerStore;

// How much more practice the next unlock wants.
struct CUnlockForecast {
  enum class State {
    kNothingLeft,  // every item is unlocked
    kNow,          // the text just made unlocked one
    kTooThin,      // a speed short of the target, and too little history to tell how fast it grows
    kMinutes,      // m_dMinutes of practice, m_dDays at the learner's pace (negative: no pace yet)
  };
  State m_state = State::kTooThin;
  double m_dMinutes = 0;
  double m_dDays = -1;
  std::vector<std::size_t> m_arrBlocking;  // the measures short of the target, weakest first
};

struct CAdaptivePlan {
  int m_nCourse = 1;
  int m_nTarget = 0;      // English characters a minute, Wubi milliseconds a radical
  int m_nTargetSpeed = 0;  // the speed the target means (Wubi: characters a minute)
  std::vector<CConfidence> m_arrConfidence;  // per measure of the path
  CPathEvaluation m_eval;
  CPathState m_state;          // as it is to be kept
  bool m_bStateChanged = false;
  std::string m_strText;       // GBK
  std::string m_strCodes;      // Wubi: the codes the line is to judge ("字code" lines)
  bool m_bWords = false;       // Wubi: words typed by their phrase codes
  std::string m_strTitle;      // GBK, the line under the text
  CUnlockForecast m_next;
  CForecast m_forecast;        // to the target speed
};

class CAdaptivePractice {
 public:
  // The latest exercises of the course the confidences are taken from.
  static constexpr int kRecentExercises = 300;
  // The share of practice the focus gets (half the text holds it).
  static constexpr double kFocusShare = 0.5;

  // The seed of a day's text: the day and how many path exercises came before.
  static std::uint64_t SeedOf(std::int64_t nDay, int nPathExercises) {
    return (static_cast<std::uint64_t>(nDay) << 20) + static_cast<std::uint64_t>(nPathExercises);
  }

  // nToday a DayOf day; without a seed the day's own (SeedOf). arrWords: the
  // English path's words (unused for Wubi).
  static CAdaptivePlan Make(const CLearnerStore& store, const std::string& strUser, const CAdaptivePath& path,
                            std::span<const CPathWord> arrWords, std::int64_t nToday,
                            std::optional<std::uint64_t> nSeed = std::nullopt);

  // The confidences of the path's measures from the latest exercises.
  static std::vector<CConfidence> Confidences(const CLearnerStore& store, const std::string& strUser,
                                              const CAdaptivePath& path);
  // The target as the page shows it ("目标：175 个/分，错误率 5% 以下"), GBK.
  static std::string TargetLine(int nCourse, int nTarget);
  // An item or measure name as the learner reads it: English letters in capitals.
  static std::string DisplayName(const CAdaptivePath& path, const std::string& strName);

 private:
  static CUnlockForecast NextUnlock(const CAdaptivePath& path, const CAdaptivePlan& plan);
  static std::string Title(const CAdaptivePath& path, const CAdaptivePlan& plan);
};
