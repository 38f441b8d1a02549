#pragma once
// The outbox of progress.db: a copy of every exercise the class server has
// not taken yet, written in the transaction that writes the exercise, read
// in the order written and removed once the server has it. A copy of its
// own (not a mark on the history) so that clearing the history never takes
// an exercise away from the teacher. The first time a file goes to a class,
// its whole history joins the outbox.
//
// The file is outside data: what is read back is kept within the history's
// bounds, as every other read of the file is.
#include <sqlite3.h>

#include <cstdint>
#include <string>
#include <vector>

#include "CClassExercise.h"
#include "CSqliteStatement.h"

class COutbox {
 public:
  // The statements of Put, on the store's connection.
  bool Prepare(sqlite3* pDb);
  void Clear();
  // Adds one exercise; inside the caller's transaction.
  bool Put(std::int64_t nUser, const std::string& strUuid, const CExerciseRecord& rec);

  // The nMax first exercises waiting, oldest first. A row whose id is not a
  // UUID cannot be sent; it is left out (and RemoveBroken takes it away).
  static std::vector<CClassExercise> Read(sqlite3* pDb, int nMax);
  // Takes the exercises the server has away, in one transaction.
  static bool Remove(sqlite3* pDb, const std::vector<std::int64_t>& arrIds);
  // Rows that could never be sent (ids that are not UUIDs).
  static bool RemoveBroken(sqlite3* pDb);
  // How many of the user's exercises wait (every user's for an empty name).
  static std::int64_t Count(sqlite3* pDb, const std::string& strUser);
  // Puts the whole history in the outbox the first time the file goes to
  // strClass (UTF-8), giving ids to exercises of versions that had none;
  // nothing when it went there before. nAtOnce exercises per transaction.
  static constexpr int kLinkAtOnce = 2000;
  static bool Link(sqlite3* pDb, const std::string& strClass, int nAtOnce = kLinkAtOnce);

 private:
  sqlite3* m_pDb = nullptr;
  CSqliteStatement m_stmtExercise;
  CSqliteStatement m_stmtKey;
  CSqliteStatement m_stmtInstead;
  CSqliteStatement m_stmtChar;
  CSqliteStatement m_stmtPair;
  CSqliteStatement m_stmtWrongCode;
};
