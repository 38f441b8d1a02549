#pragma once
// The program's link to the learner model: the store of the user logged in,
// the recorder of the exercise on screen, and the rule that a failing store
// is reported once and then left alone. The pages that run exercises begin
// and end them here; the analysis page reads the store.
//
// The file is reached as the records are: in the user folder by its plain
// name, never through a symbolic link, and made by the history itself, so
// that it is the user's alone (0600). The full check of the file, when due,
// runs in the background from the log-in on; its outcome is taken at the
// next write or at Close.
#include <cstdint>
#include <functional>
#include <string>

#include "CExerciseRecorder.h"
#include "CIntegrityCheck.h"
#include "CLearnerStore.h"
#include "class/CClassConfig.h"
#include "class/CClassSync.h"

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

  // Opens the store at strPath (the user folder's progress.db, or
  // ":memory:") for the user (the user key, GBK), on the day nToday (a DayOf
  // day). False with the message to show when the history cannot be kept
  // this run. A file that does not exist yet is made with the first
  // exercise worth a row, so a run in which nothing is typed leaves no file
  // behind.
  bool Open(const std::string& strPath, const std::string& strUser, std::int64_t nToday, std::string* pstrMessage);
  // Ends the run's history: waits for the full check, sets a file it found
  // damaged aside, closes the store. The message to show, or "".
  std::string Close();
  // A store is open, or will be made at the first row.
  bool IsKept() const { return m_store.IsOpen() || m_bPending; }
  const std::string& GetUser() const { return m_strUser; }
  CLearnerStore& GetStore() { return m_store; }
  const CLearnerStore& GetStore() const { return m_store; }

  // Starts counting an exercise (nArticle -1 in the lessons); the observer
  // the session hands its engines. Null when no history is kept.
  // bWeakSpot marks weak-spot practice, which no lesson table counts;
  // gbkText names the learner's own text typed (empty for the program's).
  IPracticeObserver* BeginExercise(int nCourse, int nLesson, int nExercise, int nArticle, std::int64_t nNowMs,
                                   bool bWeakSpot = false, const std::string& gbkText = {});
  bool IsRecording() const { return m_recorder.IsRecording(); }
  // Ends the exercise and writes its row, unless nothing was typed.
  // bReachedEnd: the text was typed to its end or the clock ran out; an
  // exercise left before that, short, is marked left early
  // (CHistoryRow::IsLeftEarly). Its local day is that of a clock nUtcOffset
  // seconds east of UTC (kNoOffset: its UTC day). Returns the message to
  // show when the write failed (only the first time; the history is then
  // switched off), else "".
  std::string EndExercise(std::int64_t nNowMs, std::int64_t nWallClock, const CExerciseFigures& figures,
                          bool bReachedEnd = false, int nUtcOffset = CHistoryRow::kNoOffset);
  // The row of the exercise EndExercise last ended (written or not), with
  // its steadiness; false when the last one ended without a row.
  bool GetLastExercise(CHistoryRow& row) const {
    row = m_lastRow;
    return m_bHasLastRow;
  }
  // Sets the daily goal and the target speed of a course from nDay (a local
  // day) on, making the file if it is not there yet. False with the message
  // to show when it could not be kept.
  bool SetGoal(int nCourse, const CGoalSetting& goal, std::string* pstrMessage);
  // Keeps how far the course's adaptive path has come and its target, making
  // the file if it is not there yet. False with the message to show when
  // it could not be kept.
  bool SetPathState(int nCourse, const CPathState& state, std::string* pstrMessage);
  // The decomposition table the recorder tells the radicals of Wubi code letters by (not owned).
  void SetChaifenTable(const CChaifenTable* pTable) { m_recorder.SetChaifenTable(pTable); }
  // The failure EndExercise reported was a full disk (the file then made
  // in this run is gone again, with its journal).
  bool FailedForDiskFull() const { return m_bDiskFull; }
  // Drops the exercise without a row (a screen that is being torn down for
  // another of the same exercise).
  void CancelExercise() { m_recorder.Cancel(); }

  CExerciseRecorder& GetRecorder() { return m_recorder; }

  // The class server that class.conf names (call after Open): from now on
  // every exercise also goes into the outbox, and the sender starts; a file
  // that cannot be used is logged once (standard error unless log is given)
  // and its exercises wait. Nothing at all without a file.
  void StartClass(const CClassConfig& config, std::function<void(const std::string&)> log = {});
  // Waits at most nMs for the sender's first round, which brings the
  // learner's exercises from the other machines of the class into the
  // file, and opens a file it made for them meanwhile.
  void AwaitClassHistory(int nMs);
  // While the class server cannot be reached, refuses, or its settings
  // cannot be used: the quiet line the analysis page shows in its corner
  // (GBK), with the learner's exercises waiting; else "".
  std::string GetClassNotice() const;
  // How long the tutor gives the sender to finish at exit.
  static constexpr int kClassGraceMs = 3000;

 private:
  // Opens the file strName of the folder strDir; starts its full check when due.
  bool OpenFile(const std::string& strDir, const std::string& strName, std::string* pstrMessage);
  // Makes the file at the first row and opens it.
  bool MakeFile(std::string* pstrMessage);
  // The full check's outcome, once it is known: false with the message when
  // it found the file damaged (the store then set aside).
  bool TakeCheck(std::string* pstrMessage);
  // A file made in this run that never got a row because the disk is full
  // goes again, with its journal.
  void RemoveUnusedFile();

  CLearnerStore m_store;
  CExerciseRecorder m_recorder;
  CIntegrityCheck m_check;
  std::string m_strUser;
  std::int64_t m_nToday = 0;
  std::string m_strDir;      // the user folder ("" the working folder)
  std::string m_strName;     // the file's plain name in it
  bool m_bPending = false;   // the file is to be made at the first row
  bool m_bMadeFile = false;  // made in this run
  bool m_bWroteRow = false;
  bool m_bDiskFull = false;
  CHistoryRow m_lastRow;
  bool m_bHasLastRow = false;
  CClassSync m_sync;
  bool m_bClassRefused = false;  // class.conf could not be read
};
