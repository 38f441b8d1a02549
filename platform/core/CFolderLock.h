#pragma once
// One program at a time on a user folder: an advisory lock (flock) on a lock
// file in the folder, held from start-up until the process ends. A second
// copy on the same folder finds it taken and must leave the folder alone;
// copies on different folders never meet. flock also holds across the
// machines of an NFSv4 home, where the kernel turns it into a lock the
// server keeps.
//
// The lock file itself holds nothing and is never removed: removing it
// would let a copy that opened the old file and a copy that made a new one
// both hold "the" lock.
#include <string>

class CFolderLock {
 public:
  static constexpr const char* kFileName = "dactyra.lock";

  enum class State {
    kHeld,      // this process has the folder
    kBusy,      // another process has it
    kUnlocked,  // the lock could not be taken (no lock file, a file system without locks): nobody is kept out
  };

  // Takes the lock on strDir ("" is the working folder) without waiting.
  explicit CFolderLock(const std::string& strDir);
  ~CFolderLock();
  CFolderLock(const CFolderLock&) = delete;
  CFolderLock& operator=(const CFolderLock&) = delete;

  State GetState() const { return m_state; }
  bool IsBusy() const { return m_state == State::kBusy; }

 private:
  int m_fd = -1;
  State m_state = State::kUnlocked;
};
