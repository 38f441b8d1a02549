#pragma once
// Runs a program under ptrace and kills it with SIGKILL as it enters its
// n-th file-changing system call (an open for writing, a write, an fsync, a
// rename or an unlink), before that call has any effect. So a crash can be
// put at any step of a save, chosen by number: the same number always stops
// the same step, however busy the machine is.
#include <fcntl.h>
#include <linux/audit.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/ptrace.h>
#include <sys/syscall.h>
#include <sys/types.h>
#include <sys/user.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstddef>
#include <cstdlib>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

class CTracedProgram {
 public:
  static constexpr long kNever = -1;

  struct Outcome {
    bool m_bTraced = false;  // the system let the program be traced
    bool m_bKilled = false;  // stopped at the chosen call
    long m_nCalls = 0;       // file-changing calls entered before the end
    int m_nStatus = -1;      // exit status when it ran to its end
  };

  // Runs arrArgs[0] with arrArgs in strDir, its output to strOutput; kills
  // it on entering file-changing call number nKillAt (from 1), or never.
  // onCall, when given, runs at every file-changing call the program enters,
  // while it stands still there (to do something at a chosen moment of it).
  static Outcome Run(const std::vector<std::string>& arrArgs, const std::string& strDir, const std::string& strOutput,
                     long nKillAt, const std::function<void()>& onCall = {}) {
    Outcome outcome;
#if defined(__x86_64__)
    const pid_t pid = ::fork();
    if (pid == 0) RunChild(arrArgs, strDir, strOutput);
    int nWait = 0;
    ::waitpid(pid, &nWait, 0);
    if (::ptrace(PTRACE_SETOPTIONS, pid, nullptr,
                 reinterpret_cast<void*>(PTRACE_O_TRACESECCOMP | PTRACE_O_EXITKILL | PTRACE_O_TRACECLONE |
                                         PTRACE_O_TRACEFORK | PTRACE_O_TRACEVFORK)) != 0) {
      // Not traced (a container may forbid it): the child would wait stopped forever.
      ::kill(pid, SIGKILL);
      if (!WIFEXITED(nWait)) ::waitpid(pid, &nWait, 0);
      return outcome;
    }
    outcome.m_bTraced = true;
    ::ptrace(PTRACE_CONT, pid, nullptr, nullptr);
    for (;;) {
      const pid_t who = ::waitpid(-1, &nWait, __WALL);
      if (who < 0) break;
      if (WIFEXITED(nWait) || WIFSIGNALED(nWait)) {
        if (who == pid) {
          if (WIFEXITED(nWait)) outcome.m_nStatus = WEXITSTATUS(nWait);
          break;
        }
        continue;
      }
      int nSignal = 0;
      if (WIFSTOPPED(nWait)) {
        const int nStop = WSTOPSIG(nWait);
        if (nStop == SIGTRAP && (nWait >> 16) == PTRACE_EVENT_SECCOMP) {
          const bool bChanges = ChangesFiles(who);
          if (bChanges && onCall) onCall();
          if (bChanges && ++outcome.m_nCalls == nKillAt) {
            ::kill(pid, SIGKILL);
            outcome.m_bKilled = true;
          }
        } else if (nStop != SIGTRAP && nStop != SIGSTOP) {
          nSignal = nStop;  // the program's own signals go through
        }
      }
      ::ptrace(PTRACE_CONT, who, nullptr, reinterpret_cast<void*>(static_cast<long>(nSignal)));
    }
    if (outcome.m_bKilled) {
      while (::waitpid(-1, &nWait, __WALL) > 0) {
      }
    }
#else
    (void)arrArgs;
    (void)strDir;
    (void)strOutput;
    (void)nKillAt;
#endif
    return outcome;
  }

  static bool Supported() {
#if defined(__x86_64__)
    return true;
#else
    return false;
#endif
  }

 private:
#if defined(__x86_64__)
  static constexpr int kWatched[] = {SYS_write,     SYS_pwrite64, SYS_fsync,  SYS_fdatasync, SYS_rename, SYS_renameat,
                                     SYS_renameat2, SYS_unlink,   SYS_unlinkat, SYS_ftruncate, SYS_open,  SYS_openat};

  // The child stops for its tracer, then asks the kernel to stop it only at
  // the watched calls (every other call runs at full speed) and starts the
  // program.
  [[noreturn]] static void RunChild(const std::vector<std::string>& arrArgs, const std::string& strDir,
                                    const std::string& strOutput) {
    if (::chdir(strDir.c_str()) != 0) ::_exit(127);
    const int fd = ::open(strOutput.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd >= 0) {
      ::dup2(fd, 1);
      ::dup2(fd, 2);
    }
    // The leak checker stops the world with ptrace, which a traced process
    // cannot.
    ::setenv("ASAN_OPTIONS", "detect_leaks=0", 1);
    std::vector<char*> argv;
    for (const std::string& s : arrArgs) argv.push_back(const_cast<char*>(s.c_str()));
    argv.push_back(nullptr);
    if (::ptrace(PTRACE_TRACEME, 0, nullptr, nullptr) != 0) ::_exit(125);
    ::raise(SIGSTOP);
    std::vector<sock_filter> arrFilter = {
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, arch)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, AUDIT_ARCH_X86_64, 1, 0),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
    };
    const std::size_t nWatched = std::size(kWatched);
    for (std::size_t i = 0; i < nWatched; ++i) {
      arrFilter.push_back(BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, static_cast<unsigned>(kWatched[i]),
                                   static_cast<unsigned char>(nWatched - i), 0));
    }
    arrFilter.push_back(BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW));
    arrFilter.push_back(BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_TRACE));
    sock_fprog program{static_cast<unsigned short>(arrFilter.size()), arrFilter.data()};
    if (::prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) != 0 || ::prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &program) != 0) {
      ::_exit(126);
    }
    ::execv(argv[0], argv.data());
    ::_exit(127);
  }

  static bool ChangesFiles(pid_t who) {
    user_regs_struct regs{};
    if (::ptrace(PTRACE_GETREGS, who, nullptr, &regs) != 0) return false;
    // An open counts only when it opens for writing.
    switch (regs.orig_rax) {
      case SYS_open: return (regs.rsi & (O_WRONLY | O_RDWR | O_CREAT)) != 0;
      case SYS_openat: return (regs.rdx & (O_WRONLY | O_RDWR | O_CREAT)) != 0;
      default: return true;
    }
  }
#endif
};
