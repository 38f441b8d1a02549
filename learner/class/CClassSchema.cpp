/*
 * Builds and upgrades the class server's tables, group roles and row-level security, and registers
 * a class with its two login roles. Upgrade and AddClass each run as one transaction on the
 * caller's connection, so a failure part way leaves neither half a schema nor a half-made class.
 * Upgrade has to come first, since AddClass writes to tables and grants groups that the first step
 * makes. Errors leave through strError, most of them by way of RollBack, which saves the server's
 * message before it ends the transaction.
 */
#include "CClassSchema.h"

#include <iterator>

#include "CClassConnection.h"

namespace {

// Each step takes the schema from the version before it to its own number
// (its index + 1).
const char* const kSteps[] = {
    // The group roles are the cluster's, shared by every database that holds a class.
    "DO $$ BEGIN"
    " IF NOT EXISTS (SELECT 1 FROM pg_roles WHERE rolname = 'dactyra_learners') THEN"
    " CREATE ROLE dactyra_learners NOLOGIN; END IF;"
    " IF NOT EXISTS (SELECT 1 FROM pg_roles WHERE rolname = 'dactyra_teachers') THEN"
    " CREATE ROLE dactyra_teachers NOLOGIN; END IF; END $$;"
    "CREATE SCHEMA dactyra;"
    "REVOKE ALL ON SCHEMA dactyra FROM PUBLIC;"
    "GRANT USAGE ON SCHEMA dactyra TO dactyra_learners, dactyra_teachers;"
    "CREATE TABLE dactyra.schema_version(version integer NOT NULL);"
    "INSERT INTO dactyra.schema_version VALUES (0);"
    "CREATE TABLE dactyra.classes(id serial PRIMARY KEY, name text NOT NULL UNIQUE CHECK (name <> ''));"
    "CREATE TABLE dactyra.class_roles(role_name name PRIMARY KEY,"
    " class text NOT NULL REFERENCES dactyra.classes(name) ON UPDATE CASCADE,"
    " kind text NOT NULL CHECK (kind IN ('learner', 'teacher')));"
    "CREATE TABLE dactyra.exercises(uuid uuid PRIMARY KEY, class text NOT NULL, learner text NOT NULL CHECK (learner <> ''),"
    " ended timestamptz NOT NULL, course smallint NOT NULL CHECK (course IN (0, 1)), lesson integer NOT NULL,"
    " exercise integer NOT NULL, article integer NOT NULL, weak_spot boolean NOT NULL, duration_ms bigint NOT NULL,"
    " chars integer NOT NULL, speed integer NOT NULL, accuracy smallint NOT NULL, backspaces integer NOT NULL,"
    " keystrokes integer NOT NULL, choices integer NOT NULL, ideal_length integer NOT NULL,"
    " left_early boolean NOT NULL, text text NOT NULL, utc_offset integer, steadiness smallint,"
    " received timestamptz NOT NULL DEFAULT now(), UNIQUE (uuid, class, learner));"
    "CREATE INDEX exercises_by_learner ON dactyra.exercises(class, learner, ended);"
    "CREATE INDEX exercises_by_end ON dactyra.exercises(class, ended);"
    "CREATE TABLE dactyra.exercise_keys(uuid uuid NOT NULL, class text NOT NULL, learner text NOT NULL,"
    " key smallint NOT NULL, presses bigint NOT NULL, errors bigint NOT NULL, total_ms bigint NOT NULL,"
    " PRIMARY KEY (uuid, key),"
    " FOREIGN KEY (uuid, class, learner) REFERENCES dactyra.exercises(uuid, class, learner) ON DELETE CASCADE);"
    "CREATE TABLE dactyra.exercise_instead(uuid uuid NOT NULL, class text NOT NULL, learner text NOT NULL,"
    " key smallint NOT NULL, typed smallint NOT NULL, count bigint NOT NULL, PRIMARY KEY (uuid, key, typed),"
    " FOREIGN KEY (uuid, class, learner) REFERENCES dactyra.exercises(uuid, class, learner) ON DELETE CASCADE);"
    "CREATE TABLE dactyra.exercise_pairs(uuid uuid NOT NULL, class text NOT NULL, learner text NOT NULL,"
    " first smallint NOT NULL, second smallint NOT NULL, presses bigint NOT NULL, errors bigint NOT NULL,"
    " total_ms bigint NOT NULL, PRIMARY KEY (uuid, first, second),"
    " FOREIGN KEY (uuid, class, learner) REFERENCES dactyra.exercises(uuid, class, learner) ON DELETE CASCADE);"
    "CREATE TABLE dactyra.exercise_chars(uuid uuid NOT NULL, class text NOT NULL, learner text NOT NULL,"
    " word boolean NOT NULL, chr text NOT NULL, attempts bigint NOT NULL, errors bigint NOT NULL,"
    " total_ms bigint NOT NULL, rights_at_end bigint NOT NULL, PRIMARY KEY (uuid, word, chr),"
    " FOREIGN KEY (uuid, class, learner) REFERENCES dactyra.exercises(uuid, class, learner) ON DELETE CASCADE);"
    "CREATE TABLE dactyra.exercise_wrong_codes(uuid uuid NOT NULL, class text NOT NULL, learner text NOT NULL,"
    " chr text NOT NULL, typed text NOT NULL, count bigint NOT NULL, PRIMARY KEY (uuid, chr, typed),"
    " FOREIGN KEY (uuid, class, learner) REFERENCES dactyra.exercises(uuid, class, learner) ON DELETE CASCADE);"
    "CREATE INDEX exercise_chars_mistyped ON dactyra.exercise_chars(class, chr) INCLUDE (learner, errors, uuid)"
    " WHERE errors > 0 AND NOT word;"
    // The classes a role is the learners' or the teacher's of. Run as the
    // schema's owner, so that the roles need no right to read the table.
    "CREATE FUNCTION dactyra.classes_of(who name, what text) RETURNS SETOF text LANGUAGE sql STABLE"
    " SECURITY DEFINER SET search_path = pg_catalog, pg_temp"
    " AS 'SELECT class FROM dactyra.class_roles WHERE role_name = who AND kind = what';"
    "REVOKE ALL ON FUNCTION dactyra.classes_of(name, text) FROM PUBLIC;"
    "GRANT EXECUTE ON FUNCTION dactyra.classes_of(name, text) TO dactyra_learners, dactyra_teachers;"
    "GRANT SELECT ON dactyra.schema_version TO dactyra_learners, dactyra_teachers;",
};
// Raising kVersion without adding a step, or the reverse, stops the build. A step that servers
// have already run is not run on them again, so a later change belongs in a new step at the end.
static_assert(std::size(kSteps) == CClassSchema::kVersion);

// Every table here has the class and learner columns that SecurityOf's policies compare. The list
// is used only with the first step, so a table added by a later step needs its security set up by
// that step.
const char* const kExerciseTables[] = {"exercises",      "exercise_keys",  "exercise_instead",
                                       "exercise_pairs", "exercise_chars", "exercise_wrong_codes"};

// Row-level security on one table of exercises, for the first version's roles.
std::string SecurityOf(const std::string& strTable) {
  // current_user is passed in as an argument because classes_of runs as its owner and would see
  // the owner's name inside. The second argument of current_setting makes an unset dactyra.learner
  // NULL instead of an error; the comparison is then not true, and a session that names no learner
  // matches no row.
  const std::string strLearnerRows =
      "(class IN (SELECT dactyra.classes_of(current_user, 'learner'))"
      " AND learner = current_setting('dactyra.learner', true))";
  // The name goes into the SQL unquoted, which works because it comes only from kExerciseTables.
  const std::string strQualified = "dactyra." + strTable;
  // USING silently hides the rows that do not match, while WITH CHECK makes an insert of such a
  // row fail. Row-level security is enabled but not forced, so the tables' owner stays exempt from
  // it; IsSafeRole refuses the schema's owner for that reason.
  return "ALTER TABLE " + strQualified + " ENABLE ROW LEVEL SECURITY;" + "CREATE POLICY learner_reads ON " +
         strQualified + " FOR SELECT TO dactyra_learners USING " + strLearnerRows + ";" +
         "CREATE POLICY learner_writes ON " + strQualified + " FOR INSERT TO dactyra_learners WITH CHECK " +
         strLearnerRows + ";" + "CREATE POLICY teacher_reads ON " + strQualified +
         " FOR SELECT TO dactyra_teachers USING (class IN (SELECT dactyra.classes_of(current_user, 'teacher')));" +
         "GRANT SELECT, INSERT ON " + strQualified + " TO dactyra_learners;" + "GRANT SELECT ON " + strQualified +
         " TO dactyra_teachers;";
}

// Returns false in every case, so callers can end with "return RollBack(...)". The error is copied
// first, because the ROLLBACK is a statement of its own on the same connection. On a closed
// connection there is nothing to send: the server drops the open transaction itself.
bool RollBack(CClassConnection& conn, std::string& strError) {
  strError = conn.LastError();
  if (conn.IsOpen()) conn.Exec("ROLLBACK");
  return false;
}

// A role that sees past row-level security cannot keep a class apart.
bool IsSafeRole(CClassConnection& conn, const std::string& strRole, std::string& strError) {
  CClassConnection::CRows rows;
  if (!conn.Exec("SELECT rolsuper OR rolbypassrls OR rolname = (SELECT nspowner::regrole::name FROM pg_namespace"
                 " WHERE nspname = 'dactyra') FROM pg_roles WHERE rolname = $1",
                 {strRole}, &rows)) {
    strError = conn.LastError();
    return false;
  }
  // A role that does not exist gives no row and is not refused here, so EnsureRole creates the
  // role before it asks.
  if (rows.m_nRows == 1 && rows.Get(0, 0) == "t") {
    strError = "role " + strRole + " would see past row-level security (a superuser, or the schema's owner)";
    return false;
  }
  return true;
}

// Works inside AddClass's transaction and leaves the rollback to it, so a role created here
// disappears again if a later check fails.
bool EnsureRole(CClassConnection& conn, const std::string& strRole, const char* pszGroup, std::string& strError) {
  CClassConnection::CRows rows;
  if (!conn.Exec("SELECT 1 FROM pg_roles WHERE rolname = $1", {strRole}, &rows)) {
    strError = conn.LastError();
    return false;
  }
  // CREATE ROLE and GRANT take no $1 parameters for names, so the role's name has to be quoted
  // into the statement's text.
  const std::string strQuoted = conn.QuoteIdentifier(strRole);
  if (strQuoted.empty()) {
    strError = "role name " + strRole + " cannot be quoted";
    return false;
  }
  if (rows.m_nRows == 0 && !conn.Exec("CREATE ROLE " + strQuoted + " LOGIN")) {
    strError = conn.LastError();
    return false;
  }
  // Comes before the GRANT, so that a refused role is not put into the group. An existing role
  // named by the administrator is checked just like a new one.
  if (!IsSafeRole(conn, strRole, strError)) return false;
  if (!conn.Exec(std::string("GRANT ") + pszGroup + " TO " + strQuoted)) {
    strError = conn.LastError();
    return false;
  }
  return true;
}

}  // namespace

int CClassSchema::Version(CClassConnection& conn) {
  CClassConnection::CRows rows;
  // to_regclass gives NULL for a missing table where a plain SELECT would fail. That matters
  // within Upgrade, where a failed statement would abort the whole transaction.
  if (!conn.Exec("SELECT to_regclass('dactyra.schema_version') IS NOT NULL", {}, &rows) || rows.m_nRows != 1) return -1;
  if (rows.Get(0, 0) != "t") return 0;
  if (!conn.Exec("SELECT max(version) FROM dactyra.schema_version", {}, &rows) || rows.m_nRows != 1) return -1;
  // max() over an empty table still returns one row, holding NULL, which counts as version 0.
  return rows.IsNull(0, 0) ? 0 : std::stoi(rows.Get(0, 0));
}

bool CClassSchema::Upgrade(CClassConnection& conn, int& nFrom, std::string& strError) {
  if (!conn.Exec("BEGIN")) return RollBack(conn, strError);
  // One administrator at a time; the number is the schema's name in letters.
  if (!conn.Exec("SELECT pg_advisory_xact_lock(1146378578)")) return RollBack(conn, strError);
  // Read only once the lock is held: an administrator who had to wait then sees the version the
  // other one committed and does not repeat its steps.
  nFrom = Version(conn);
  if (nFrom < 0) return RollBack(conn, strError);
  if (nFrom > kVersion) {
    conn.Exec("ROLLBACK");
    strError = "the server's schema is version " + std::to_string(nFrom) + ", newer than this program's " +
               std::to_string(kVersion);
    return false;
  }
  // kSteps[n] leads from version n to n + 1. A new server has nFrom 0 and runs kSteps[0] to reach
  // version 1; with nFrom 1 the loop does nothing.
  for (int n = nFrom; n < kVersion; ++n) {
    if (!conn.Exec(kSteps[n])) return RollBack(conn, strError);
    // The first version's security, table by table.
    if (n == 0) {
      for (const char* pszTable : kExerciseTables) {
        if (!conn.Exec(SecurityOf(pszTable))) return RollBack(conn, strError);
      }
    }
  }
  // The row to update exists by now, since the first step inserts it with 0. The commit or
  // rollback that follows also releases the advisory lock.
  if (!conn.Exec("UPDATE dactyra.schema_version SET version = $1", {std::to_string(kVersion)})) {
    return RollBack(conn, strError);
  }
  return conn.Exec("COMMIT") || RollBack(conn, strError);
}

bool CClassSchema::AddClass(CClassConnection& conn, const std::string& strClass, std::string& strLearnerRole,
                            std::string& strTeacherRole, std::string& strError) {
  if (!conn.Exec("BEGIN")) return RollBack(conn, strError);
  CClassConnection::CRows rows;
  // A class that is already there keeps its row and its id, so adding it again finds the same
  // default role names. With id 3 these are dactyra_class3_learner and dactyra_class3_teacher.
  if (!conn.Exec("INSERT INTO dactyra.classes(name) VALUES ($1) ON CONFLICT (name) DO NOTHING", {strClass}) ||
      !conn.Exec("SELECT id FROM dactyra.classes WHERE name = $1", {strClass}, &rows) || rows.m_nRows != 1) {
    return RollBack(conn, strError);
  }
  const std::string strId = rows.Get(0, 0);
  if (strLearnerRole.empty()) strLearnerRole = "dactyra_class" + strId + "_learner";
  if (strTeacherRole.empty()) strTeacherRole = "dactyra_class" + strId + "_teacher";
  // Compared after the defaults are filled in, so a given name that equals the other role's
  // default is caught too.
  if (strLearnerRole == strTeacherRole) {
    conn.Exec("ROLLBACK");
    strError = "the learners and the teacher need roles of their own";
    return false;
  }
  const struct {
    // A reference to the caller's string, which already holds the final name at this point.
    const std::string& m_strRole;
    const char* m_pszGroup;
    const char* m_pszKind;
  } kRoles[] = {{strLearnerRole, kLearnersGroup, "learner"}, {strTeacherRole, kTeachersGroup, "teacher"}};
  for (const auto& role : kRoles) {
    if (!EnsureRole(conn, role.m_strRole, role.m_pszGroup, strError)) {
      // EnsureRole has already set strError, so the plain ROLLBACK is used here; RollBack would
      // overwrite the message.
      conn.Exec("ROLLBACK");
      return false;
    }
    // A role keeps the one class it was made for: moving it would hand one
    // class's machines or teacher another class's history.
    CClassConnection::CRows owner;
    // The insert leaves an existing row alone, and the select then shows whom the role belongs to,
    // whether the row is new or old. If a role is held by class A as learner and class B asks for
    // it, the select returns A, and the rollback below removes the new class B as well.
    if (!conn.Exec("INSERT INTO dactyra.class_roles(role_name, class, kind) VALUES ($1, $2, $3)"
                   " ON CONFLICT (role_name) DO NOTHING",
                   {role.m_strRole, strClass, role.m_pszKind}) ||
        !conn.Exec("SELECT class, kind FROM dactyra.class_roles WHERE role_name = $1", {role.m_strRole}, &owner) ||
        owner.m_nRows != 1) {
      return RollBack(conn, strError);
    }
    // The kind has to match too: a class's learner role cannot become its teacher role. The same
    // class with the same kind passes, so AddClass can be repeated.
    if (owner.Get(0, 0) != strClass || owner.Get(0, 1) != role.m_pszKind) {
      conn.Exec("ROLLBACK");
      strError = "role " + role.m_strRole + " is already the " + owner.Get(0, 1) + "s' of class " + owner.Get(0, 0);
      return false;
    }
  }
  return conn.Exec("COMMIT") || RollBack(conn, strError);
}
