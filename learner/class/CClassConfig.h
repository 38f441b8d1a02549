#pragma once
// The class server's settings: class.conf in the user's settings folder
// ($XDG_CONFIG_HOME/dactyra, ~/.config/dactyra) or, for every user of a
// machine, in /etc/dactyra; the user's own file wins. Lines of
// "setting = value", "#" starting a comment:
//
//   connection = host=db.school.example dbname=dactyra user=class7_learner sslmode=verify-full
//   class = 初一（3）班
//
// "connection" is a libpq connection string, "class" the class's name as
// the server knows it. A file that holds a password must be the owner's
// alone (mode 0600); one that others may read is not used. Without a file
// the tutor keeps its history on the machine alone, as it always has.
#include <string>

class CFileLocations;

class CClassConfig {
 public:
  enum class State {
    kNone,     // no file: no class server
    kReady,    // read; the connection string is checked when it is used (CheckSecrets)
    kRefused,  // a file that cannot be used; GetProblem() says why
  };

  static constexpr const char* kFileName = "class.conf";
  // A settings file larger than this is not one.
  static constexpr std::size_t kMaxBytes = 64 * 1024;
  static constexpr std::size_t kMaxClassBytes = 200;

  // The user's file, else the system's.
  static CClassConfig Find(const CFileLocations& locations);
  // The file at strPath; kNone when there is none.
  static CClassConfig Read(const std::string& strPath);
  // The text of a file; bPrivate: only its owner may read or write it.
  static CClassConfig Parse(const std::string& strText, bool bPrivate, const std::string& strPath);
  // Settings given on the command line (a connection string of its own).
  static CClassConfig Given(const std::string& strConnInfo, const std::string& strClass);

  State GetState() const { return m_state; }
  bool IsReady() const { return m_state == State::kReady; }
  const std::string& GetConnInfo() const { return m_strConnInfo; }
  const std::string& GetClass() const { return m_strClass; }  // UTF-8
  const std::string& GetPath() const { return m_strPath; }
  // One English line that names the file and never quotes a secret.
  const std::string& GetProblem() const { return m_strProblem; }
  // A file others may read must not hold a secret; checked once libpq can
  // read the string. Refuses the settings (and says why) otherwise.
  bool CheckSecrets(bool bHasSecret);

 private:
  // Both settings given, the class's name one to print: ready, else refused.
  void Check();
  bool Refuse(const std::string& strWhy);

  State m_state = State::kNone;
  std::string m_strConnInfo;
  std::string m_strClass;
  std::string m_strPath;
  std::string m_strProblem;
  bool m_bPrivate = true;
};
