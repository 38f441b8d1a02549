#pragma once
// Where the program's files live: the content folder (read-only teaching
// texts), the user folder (the user list, the records, anything else a user
// keeps) and the folder of the other run-time data (the caption icon).
//
// Two layouts:
// - installed: the executable sits in a folder named "bin"; content and
//   run-time data come from "../share/dactyra" beside it, user files go to
//   $XDG_DATA_HOME/dactyra, or ~/.local/share/dactyra when XDG_DATA_HOME is
//   unset or not absolute;
// - build tree (anything else, such as build/run/dactyra): content beside the
//   executable, user files and the icon in the working folder.
// --content and --data override the content and user folders of either.
// Caches that can be made again (kept by libraries for this program) go to
// $XDG_CACHE_HOME/dactyra, or ~/.cache/dactyra, in either layout.
//
// An empty folder means the working folder.
#include <string>

class CFileLocations {
 public:
  // What the choice depends on, gathered once at start-up by the runner.
  struct Inputs {
    std::string m_strExecutable;  // absolute path of the running program, or empty when unknown
    std::string m_strContentOption;
    std::string m_strDataOption;
    std::string m_strXdgDataHome;  // the environment's values, empty when unset
    std::string m_strHome;
    std::string m_strXdgCacheHome;
  };

  static constexpr const char* kAppFolder = "dactyra";

  CFileLocations() = default;
  CFileLocations(std::string strContentDir, std::string strUserDir, std::string strRuntimeDir);

  // The inputs of this process: its executable, the options given, the
  // environment, and the home folder of the password entry when HOME is
  // unset. Read once, at start-up, by whichever program chooses (the tutor
  // and dactyra-progress alike, so both find the same folders).
  static Inputs InputsOfProcess(const std::string& strContentOption, const std::string& strDataOption);
  static CFileLocations Choose(const Inputs& inputs);
  // The installed layout applies when the executable's folder is named "bin".
  static bool IsInstalledExecutable(const std::string& strExecutable);

  const std::string& GetContentDir() const { return m_strContentDir; }
  const std::string& GetUserDir() const { return m_strUserDir; }
  const std::string& GetRuntimeDir() const { return m_strRuntimeDir; }
  // Empty when neither XDG_CACHE_HOME nor HOME gives one (nothing is cached then).
  const std::string& GetCacheDir() const { return m_strCacheDir; }
  bool IsUserDirKnown() const { return m_bUserDirKnown; }

  void SetContentDir(const std::string& strDir) { m_strContentDir = TrimSlashes(strDir); }
  void SetUserDir(const std::string& strDir) { m_strUserDir = TrimSlashes(strDir); }
  void SetRuntimeDir(const std::string& strDir) { m_strRuntimeDir = TrimSlashes(strDir); }

  // Creates the user folder (and missing parents) with mode 0700 and checks
  // that a file can be made in it. False with a one-line reason naming the
  // folder when it cannot be used.
  bool PrepareUserDir(std::string& strProblem) const;
  // Why no user folder is known (IsUserDirKnown() false): one line.
  std::string UnknownUserDirReason() const;

  // strName inside strDir ("" is the working folder).
  static std::string Join(const std::string& strDir, const std::string& strName);

 private:
  static std::string TrimSlashes(const std::string& strDir);
  static std::string ParentOf(const std::string& strPath);

  std::string m_strContentDir;
  std::string m_strUserDir;
  std::string m_strRuntimeDir;
  std::string m_strCacheDir;
  bool m_bUserDirKnown = true;  // false when neither XDG_DATA_HOME nor HOME gives one
  std::string m_strUnknownWhy;  // then: what is wrong with HOME
};
