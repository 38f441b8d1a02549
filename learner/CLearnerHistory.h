#pragma once
// The program's link to the learner model: the store of the user logged in,
// the recorder of the exercise on screen, and the rule that a failing store
// is reported once and then left alone. The pages that run exercises begin
// and end them here; the analysis page reads the store.
#include <cstdint>
#include <string>

#include "CExerciseRecorder.h"
#include "CLearnerStore.h"

class IPracticeObserver;

// The figures the results record got for an exercise, when it got any.
struct CExerciseFigures {
  bool m_bKnown = false;  // false: the history works them out from the keystrokes
  int m_nSpeed = 0;
  int m_nAccuracy = 0;
  int m_nBackspaces = 0;
  // 实战练习's typists' figures (see CHistoryRow).
  int m_nKeystrokes = 0;
  int m_nChoices = 0;
  int m_nIdealLength100 = 0;
};

class CLearnerHistory {
 public:
  static constexpr const char* kFileName = "progress.db";

  // Opens the store for the user (GBK name as typed at log-in). False with
  // the message to show when the history cannot be kept this run. A file
  // that does not exist yet is made with the first exercise worth a row, so
  // a run in which nothing is typed leaves no file behind.
  bool Open(const std::string& strPath, const std::string& strUser, std::string* pstrMessage);
  // A store is open, or will be made at the first row.
  bool IsKept() const { return m_store.IsOpen() || !m_strPendingPath.empty(); }
  const std::string& GetUser() const { return m_strUser; }
  CLearnerStore& GetStore() { return m_store; }
  const CLearnerStore& GetStore() const { return m_store; }

  // Starts counting an exercise (nArticle -1 in the lessons); the observer
  // the session hands its engines. Null when no history is kept.
  // bWeakSpot marks weak-spot practice, which no lesson table counts.
  IPracticeObserver* BeginExercise(int nCourse, int nLesson, int nExercise, int nArticle, std::int64_t nNowMs,
                                   bool bWeakSpot = false);
  bool IsRecording() const { return m_recorder.IsRecording(); }
  // Ends the exercise and writes its row, unless nothing was typed. Returns
  // the message to show when the write failed (only the first time; the
  // history is then switched off), else "".
  std::string EndExercise(std::int64_t nNowMs, std::int64_t nWallClock, const CExerciseFigures& figures);
  // Drops the exercise without a row (a screen that is being torn down for
  // another of the same exercise).
  void CancelExercise() { m_recorder.Cancel(); }

  CExerciseRecorder& GetRecorder() { return m_recorder; }

 private:
  CLearnerStore m_store;
  CExerciseRecorder m_recorder;
  std::string m_strUser;
  std::string m_strPendingPath;  // the file to make at the first row
};
