#pragma once
// The user folder, opened once per operation: every file in it is reached by
// its plain name relative to the folder's descriptor, never through a path, and
// never through a symbolic link, so nothing planted in the folder can send a
// read or a save elsewhere. Names are the program's GBK names; the folder
// turns them into the system's UTF-8 names (a file still under its old GBK
// bytes is renamed to its UTF-8 name the first time it is asked for).
//
// Saves go through a temporary file "<name>.dactyra-tmp", synced and then
// renamed over the old file, and the folder is synced after the rename. One
// left by a crash is removed at start-up; until then it makes immediate saves
// of that file fail rather than be mixed with another writer's.
#include <string>
#include <vector>

class CUserFolder {
 public:
  enum class ReadResult { kRead, kMissing, kFailed };

  static constexpr const char* kTemporarySuffix = ".dactyra-tmp";

  // strDir: a system path; "" is the working folder.
  explicit CUserFolder(const std::string& strDir);
  // The folder gbkName inside parent, reached through the parent's
  // descriptor and never through a link; bCreate makes it (mode 0700)
  // when it is missing.
  CUserFolder(const CUserFolder& parent, const std::string& gbkName, bool bCreate);
  ~CUserFolder();
  CUserFolder(const CUserFolder&) = delete;
  CUserFolder& operator=(const CUserFolder&) = delete;

  bool IsOpen() const { return m_fdDir >= 0; }

  // Up to nMax bytes of a regular file. A name that is not a plain name, a
  // symbolic link, a folder or anything but a regular file is kFailed.
  // kRead reads a save of the file still waiting for SyncFile when there is
  // one (only while no temporary file but the program's own can be there).
  enum class Pending { kIgnore, kRead };
  ReadResult Read(const std::string& gbkName, std::size_t nMax, std::string& out, Pending pending = Pending::kIgnore);
  // Makes an empty file when there is none; true when a regular file is there.
  bool CreateEmpty(const std::string& gbkName);
  // Replaces the file as a whole (or makes it). The old file keeps its mode;
  // one that is not a regular file we may write is not replaced. False (with
  // the old file untouched) on any failure. kNow syncs the new file, renames
  // it over the old one and syncs the folder; kLater only writes the
  // temporary file (replacing one a kLater save left) and leaves the rest to
  // SyncFile, so the old file stays whole until the new one is on the disk.
  enum class Sync { kNow, kLater };
  bool Replace(const std::string& gbkName, const std::string& strBytes, Sync sync = Sync::kNow);
  // Finishes a kLater save: the new file's data on the disk, the rename, the
  // folder synced. True when there was none to finish; false (the old file
  // kept) when it could not be finished.
  bool SyncFile(const std::string& gbkName);
  // Renames the file to gbkNewName, which must not exist yet.
  bool MoveAside(const std::string& gbkName, const std::string& gbkNewName);
  // True when anything at all has the name.
  bool Exists(const std::string& gbkName);
  // Makes a new, empty regular file only the user may read or write (0600),
  // never through a link; false when anything has the name already or the
  // file cannot be made.
  bool CreatePrivate(const std::string& gbkName);
  // The size of the regular file of that name; -1 when there is none.
  long long SizeOf(const std::string& gbkName);
  // Removes the regular file of that name (never a folder or what a link points to).
  bool Remove(const std::string& gbkName);
  // True when files can be made in the folder.
  bool IsWritable() const;
  // The system error of the last Replace or SyncFile that failed (ENOSPC
  // for a full disk), 0 when it had none to give.
  int LastError() const { return m_nLastError; }

  // The folder's own absolute path as its descriptor knows it, every
  // symbolic link on the way resolved, so that a library which takes only
  // paths reaches this very folder; empty when it cannot be told.
  std::string RealPath() const;
  // The system path of a file in the folder: RealPath() and the disk name.
  std::string PathOf(const std::string& gbkName) const;

  // The regular files whose names end with strSuffix, temporary files left
  // out, in no particular order. A name is given as the program's GBK name;
  // one still in GBK bytes on disk is given as it is (Read moves it to its
  // UTF-8 name). A name neither reads as is left out and counted.
  struct CEntry {
    std::string m_gbkName;
    long long m_nSize = 0;
    long long m_nChangedNs = 0;  // the last change of its data, nanoseconds since 1970
  };
  std::vector<CEntry> ListFiles(const std::string& strSuffix, int* pUnreadableNames = nullptr);

  // Removes the temporary files left by saves that never finished (files,
  // never folders); the number removed. Called once at start-up, before
  // anything is saved.
  int RemoveStaleTemporaries();

  // True for a name of the temporary pattern.
  static bool IsTemporaryName(const std::string& strName);
  // The file's name on disk: GBK converted to UTF-8, empty when the name is
  // not a plain name (empty, ".", "..", or with a "/" or a zero byte).
  static std::string DiskName(const std::string& gbkName);
  // The user key of a name as typed: every / \ : * ? " < > | turned into
  // "~", so that it can stem a file name. Every / and \ byte goes, even one
  // that follows a lead byte; the others only where they stand as
  // characters of their own. The records and the history of one learner
  // are kept under it.
  static std::string UserKey(const std::string& gbkName);

 private:
  // The disk name, after moving a file still under its GBK bytes to it.
  std::string Prepare(const std::string& gbkName);
  // Renames the written temporary file over strName (a disk name) and syncs the folder.
  bool Commit(const std::string& strName);

  bool Fail();

  std::string m_strDir;
  int m_fdDir = -1;
  int m_nLastError = 0;
};
