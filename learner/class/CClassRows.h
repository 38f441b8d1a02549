#pragma once
// The class server's side of the history: the statements that give it
// exercises from the outbox and read a learner's exercises back. Exercises
// carry their stable ids, so giving the same ones twice (a resend after an
// answer that was lost) leaves the server as once. Every value read back
// is outside data and kept within the history's bounds.
//
// A learners' session speaks for one learner at a time (the setting
// dactyra.learner, which the server's row-level security compares every
// row with); a teacher's session reads the whole class.
#include <string>
#include <vector>

#include "learner/CClassExercise.h"

class CClassConnection;

class CClassRows {
 public:
  // The most exercises one statement carries.
  static constexpr std::size_t kBatch = 200;

  // Gives the exercises (of any learners) to the server in one
  // transaction. False, with the connection's error, when the server did
  // not take them all.
  static bool Send(CClassConnection& conn, const std::string& strClass, const std::vector<CClassExercise>& arrExercises);

  // The ids (CUuid's 16 bytes) of every exercise of the learner (the user
  // key, GBK) the server holds, sorted.
  static bool FetchIds(CClassConnection& conn, const std::string& strClass, const std::string& strUser,
                       std::vector<std::string>& arrIds);
  // Those of the exercises with the given ids, whole, with m_strUser set.
  static bool Fetch(CClassConnection& conn, const std::string& strClass, const std::string& strUser,
                    const std::vector<std::string>& arrIds, std::vector<CClassExercise>& arrExercises);
  // The learners of the class with an exercise on the server (user keys, GBK).
  static bool FetchLearners(CClassConnection& conn, const std::string& strClass, std::vector<std::string>& arrUsers);

  // The learner's name as the server keeps it: the user key in UTF-8.
  static std::string LearnerName(const std::string& strUser);
};
