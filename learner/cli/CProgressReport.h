#pragma once
// The command-line report of a learner's progress, for teachers and
// scripts: key statistics worst first, the Wubi mistake book, one line per
// exercise, the pairs of keys, or the daily goal with its streak and the
// forecast, as aligned text or RFC 4180 CSV, in UTF-8.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

class CAdaptivePath;
class CLearnerStore;
class CWubiCodeTable;
class CWubiDictionary;

class CProgressReport {
 public:
  enum class Kind { kKeys, kChars, kHistory, kPractice, kPairs, kGoal, kPath };
  static constexpr int kMaxDays = 3660;

  struct COptions {
    std::string m_strData;   // --data, empty when not given
    std::string m_strUser;   // UTF-8: the name as typed at log-in, or its user key
    Kind m_kind = Kind::kKeys;
    int m_nCourse = 1;       // the course flag: 1 English, 0 Wubi
    bool m_bCourseGiven = false;
    bool m_bCsv = false;
    bool m_bHelp = false;
    // practice: the day (a DayOf day) and the seed; without --date the
    // caller sets today, and without --seed the tutor's seed of that day.
    // goal: the learner's local day, today unless --date gives one, and
    // the days listed up to it.
    bool m_bDateGiven = false;
    std::int64_t m_nDay = 0;
    int m_nDays = 14;
    bool m_bSeedGiven = false;
    std::uint64_t m_nSeed = 0;
  };

  // "YYYY-MM-DD" as a DayOf day; false when it is no such date.
  static bool ParseDate(const std::string& str, std::int64_t& nDay);
  // The same for --date's value; false with the reason for the learner.
  static bool ParseDateOption(const std::string& strValue, std::int64_t& nDay, std::string& strError);

  static const char* Usage();
  // False with the reason for a command line that makes no sense.
  static bool ParseArgs(const std::vector<std::string>& arrArgs, COptions& options, std::string& strError);

  // What the Wubi report looks characters up in (may be left unset).
  void SetDictionary(const CWubiDictionary* pDictionary) { m_pDictionary = pDictionary; }
  void SetCodeTable(const CWubiCodeTable* pTable) { m_pTable = pTable; }
  // The English lessons with a finished exercise in the learner's record,
  // which the practice text keeps to (bit n - 1 for lesson n).
  void SetLessonsDone(std::uint32_t nLessonsDone) { m_nLessonsDone = nLessonsDone; }
  // The Wubi adaptive path the path report follows (the English one is built in).
  void SetWubiPath(const CAdaptivePath* pPath) { m_pWubiPath = pPath; }

  // Where a report goes, a piece at a time.
  using Sink = std::function<void(std::string_view)>;
  // Writes the report of an open store to out; false with the reason (an
  // unknown user, a file that cannot be read to its end) in strError. The
  // history goes out row by row, in constant memory whatever its length.
  bool Write(const CLearnerStore& store, const COptions& options, const Sink& out, std::string& strError) const;
  // The same into a string.
  bool Write(const CLearnerStore& store, const COptions& options, std::string& strOut, std::string& strError) const;

  // The user the history keeps for a name (UTF-8) as typed at log-in or as
  // its user key: the key, or, in a history of an earlier version that has
  // not been brought up to date yet, the name itself. Empty when the
  // history has neither.
  static std::string FindUser(const CLearnerStore& store, const std::string& strUtf8Name);

  // One field as RFC 4180 writes it: quoted when it holds a comma, a quote
  // or a line break, with its quotes doubled.
  static std::string CsvField(const std::string& strField);
  // The name of a statistics key: "E", "Space", "Enter", ";".
  static std::string KeyName(char chKey);

 private:
  std::string Keys(const CLearnerStore& store, const std::string& strUser, const COptions& options) const;
  std::string Chars(const CLearnerStore& store, const std::string& strUser, bool bCsv) const;
  bool History(const CLearnerStore& store, const std::string& strUser, const COptions& options, const Sink& out) const;
  std::string CodeOf(const std::string& strChar) const;
  std::string Practice(const CLearnerStore& store, const std::string& strUser, const COptions& options) const;
  std::string Path(const CLearnerStore& store, const std::string& strUser, const COptions& options) const;

  const CWubiDictionary* m_pDictionary = nullptr;
  const CWubiCodeTable* m_pTable = nullptr;
  std::uint32_t m_nLessonsDone = 0;
  const CAdaptivePath* m_pWubiPath = nullptr;
};
