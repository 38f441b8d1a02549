#pragma once
// A PostgreSQL server of a test's own: a cluster made by initdb in a fresh
// temporary folder, started by pg_ctl on a Unix socket in that folder (no
// TCP port), stopped and removed at the end. initdb refuses to run as
// root, so under root (as on CI) the server runs as the unprivileged user
// nobody, in a folder that user owns; otherwise as the user running the
// tests. The test target defines DACTYRA_PG_BINDIR, where initdb and
// pg_ctl are.
#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

class CPgTestServer {
 public:
  CPgTestServer() = default;
  ~CPgTestServer() {
    Stop();
    if (!m_dir.empty() && std::getenv("DACTYRA_KEEP_SHOTS") == nullptr) {
      std::error_code error;
      std::filesystem::remove_all(m_dir, error);
    }
  }
  CPgTestServer(const CPgTestServer&) = delete;
  CPgTestServer& operator=(const CPgTestServer&) = delete;

  // Lines put at the top of pg_hba.conf, before the one that trusts every
  // local connection ("local all NAME scram-sha-256" for a role that must
  // give its password).
  void AddHbaLine(const std::string& strLine) { m_arrHba.push_back(strLine); }

  // Makes the cluster and starts it; false with the reason.
  bool Start(std::string& strError) {
    char szTemplate[] = "/tmp/dactyra-pg-XXXXXX";
    if (::mkdtemp(szTemplate) == nullptr) return Fail("mkdtemp failed", strError);
    m_dir = szTemplate;
    if (::geteuid() == 0) {
      const passwd* pNobody = ::getpwnam("nobody");
      if (pNobody == nullptr) return Fail("no user nobody to run the server as", strError);
      m_nUid = pNobody->pw_uid;
      m_nGid = pNobody->pw_gid;
      if (::chown(m_dir.c_str(), m_nUid, m_nGid) != 0) return Fail("cannot give the folder to nobody", strError);
    }
    if (RunAsServer({Bin("initdb"), "-D", DataDir(), "-U", kSuperuser, "-A", "trust", "-E", "UTF8", "--locale=C",
                     "-N"},
                    "initdb.log") != 0) {
      return Fail("initdb failed: " + ReadLog("initdb.log"), strError);
    }
    if (!m_arrHba.empty()) {
      const std::string strHba = DataDir() + "/pg_hba.conf";
      std::ifstream in(strHba);
      const std::string strOld((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
      std::string strNew;
      for (const std::string& strLine : m_arrHba) strNew += strLine + "\n";
      std::ofstream(strHba, std::ios::trunc) << strNew << strOld;
    }
    return Restart(strError);
  }

  // Starts the server on its cluster (again).
  bool Restart(std::string& strError) {
    const std::string strOptions = "-k " + m_dir + " -c listen_addresses= -c fsync=off -c max_connections=120";
    if (RunAsServer({Bin("pg_ctl"), "-D", DataDir(), "-w", "-t", "60", "-l", m_dir + "/server.log", "-o", strOptions,
                     "start"},
                    "pg_ctl.log") != 0) {
      return Fail("pg_ctl start failed: " + ReadLog("pg_ctl.log") + ReadLog("server.log"), strError);
    }
    m_bRunning = true;
    return true;
  }

  // Stops the server as an administrator would.
  void Stop() {
    if (m_bRunning) RunAsServer({Bin("pg_ctl"), "-D", DataDir(), "-w", "-m", "fast", "stop"}, "pg_ctl.log");
    m_bRunning = false;
  }
  // Stops it as a crash would: at once, nothing finished, recovery at the next start.
  void Kill() {
    if (m_bRunning) RunAsServer({Bin("pg_ctl"), "-D", DataDir(), "-m", "immediate", "stop"}, "pg_ctl.log");
    m_bRunning = false;
  }
  bool IsRunning() const { return m_bRunning; }

  // A libpq connection string to a database of the server (as the superuser unless a role is named).
  std::string ConnInfo(const std::string& strDatabase = "postgres", const std::string& strUser = kSuperuser) const {
    return "host=" + m_dir + " dbname=" + strDatabase + " user=" + strUser;
  }
  // The same folder with no server behind it: a server that is down.
  const std::string& SocketDir() const { return m_dir; }
  static constexpr const char* kSuperuser = "postgres";

 private:
  static std::string Bin(const char* pszName) { return std::string(DACTYRA_PG_BINDIR) + "/" + pszName; }
  std::string DataDir() const { return m_dir + "/data"; }
  std::string ReadLog(const std::string& strName) const {
    std::ifstream in(m_dir + "/" + strName);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  }
  bool Fail(const std::string& strWhy, std::string& strError) const {
    strError = strWhy;
    return false;
  }

  // Runs a server tool as the server's user, its output into the named log; its exit status.
  int RunAsServer(const std::vector<std::string>& arrArgs, const std::string& strLog) const {
    const std::string strLogPath = m_dir + "/" + strLog;
    // The child's freopen would otherwise write out what the caller's streams hold a second time.
    std::fflush(stdout);
    std::fflush(stderr);
    const pid_t pid = ::fork();
    if (pid < 0) return -1;
    if (pid == 0) {
      if (m_nUid != 0) {
        if (::setgroups(0, nullptr) != 0 || ::setgid(m_nGid) != 0 || ::setuid(m_nUid) != 0) ::_exit(126);
      }
      if (::chdir(m_dir.c_str()) != 0) ::_exit(126);
      std::FILE* pLog = std::freopen(strLogPath.c_str(), "a", stdout);
      if (pLog == nullptr || ::dup2(::fileno(stdout), 2) < 0) ::_exit(126);
      std::vector<char*> arrArgv;
      for (const std::string& str : arrArgs) arrArgv.push_back(const_cast<char*>(str.c_str()));
      arrArgv.push_back(nullptr);
      ::execv(arrArgv[0], arrArgv.data());
      ::_exit(127);
    }
    int nStatus = 0;
    while (::waitpid(pid, &nStatus, 0) < 0) {
    }
    return WIFEXITED(nStatus) ? WEXITSTATUS(nStatus) : -1;
  }

  std::string m_dir;
  std::vector<std::string> m_arrHba;
  uid_t m_nUid = 0;
  gid_t m_nGid = 0;
  bool m_bRunning = false;
};
