#pragma once
// The class server's schema, kept as progress.db's is: a list of steps, each
// taking it from the version before to its own, run in one transaction
// (under a lock, so two administrators cannot run them at once) by
// `dactyra-class init`. Everything lives in the schema "dactyra":
//
// - exercises and exercise_keys, _instead, _pairs, _chars, _wrong_codes:
//   what the tutors send, one row per exercise (its UUID the key) and its
//   details;
// - classes, and class_roles: which login role is a class's learners' and
//   which its teacher's;
// - row-level security on all six tables: a learners' role may insert
//   rows of its own class only, and read only the rows of the learner its
//   session speaks for (the setting dactyra.learner); a teacher's role
//   reads its class. Neither may change or delete anything.
//
// The two group roles dactyra_learners and dactyra_teachers hold the
// privileges; each class's two login roles are members of them.
#include <string>

class CClassConnection;

class CClassSchema {
 public:
  static constexpr int kVersion = 1;
  static constexpr const char* kLearnersGroup = "dactyra_learners";
  static constexpr const char* kTeachersGroup = "dactyra_teachers";

  // The schema's version on the server; 0 when there is none yet; -1 when
  // it cannot be read (LastError of the connection).
  static int Version(CClassConnection& conn);
  // Brings the schema up to kVersion; nFrom is the version found. False
  // with strError (also for a server whose schema is newer).
  static bool Upgrade(CClassConnection& conn, int& nFrom, std::string& strError);

  // Adds the class (UTF-8) with its learners' and teacher's login roles,
  // made when they do not exist (without a password: the administrator
  // gives one, or lets pg_hba.conf decide). An empty role name takes the
  // default, dactyra_class<N>_learner or _teacher. A role that would see
  // past row-level security (a superuser, one that bypasses it, the
  // schema's owner) is refused, and so is one that belongs to another
  // class already. The roles' names come back.
  static bool AddClass(CClassConnection& conn, const std::string& strClass, std::string& strLearnerRole,
                       std::string& strTeacherRole, std::string& strError);
};
