// Forty learners sending at once: forty processes, each a seat of the
// class with its own user folder, progress.db and sender, type exercises
// for ten minutes against one real PostgreSQL server (CPgTestServer),
// which may be killed and started again now and then. At the end every
// seat's history is compared with the server's: nothing lost, nothing
// doubled. The exercise end (the local write that wakes the sender) is
// timed too: it never waits on the network.
//
//   bench_class_load [--learners 40] [--seconds 600] [--restart-every SECONDS] [--no-class 1]
//
// With --no-class 1 the seats keep their history alone, for the exercise
// end's time to compare with.
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "CPgTestServer.h"
#include "engines/IPracticeObserver.h"
#include "learner/CLearnerHistory.h"
#include "learner/CUuid.h"
#include "learner/LearnerDays.h"
#include "learner/class/CClassConnection.h"
#include "learner/class/CClassSchema.h"
#include "learner/class/CClassSync.h"
#include "learner/class/CConnInfo.h"
#include "learner/class/CPqLibrary.h"
#include "platform/gfx/CGbk.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// Gives null both when the string does not parse and when the server does not answer the open,
// which is given 5000 as its limit; the reason in strProblem is dropped, so a caller learns only
// that there is no connection.
std::unique_ptr<CClassConnection> Connect(const std::string& strConnInfo) {
  CConnInfo info;
  std::string strProblem;
  if (!info.Parse(*CPqLibrary::Get(), strConnInfo, strProblem)) return nullptr;
  auto pConn = std::make_unique<CClassConnection>(*CPqLibrary::Get());
  return pConn->Open(info, 5000) ? std::move(pConn) : nullptr;
}

// The seat's store, its later catch-up and the query on the server all take the name from here;
// the two lists of ids can be compared only while they use the same one.
std::string Learner(int n) { return "learner" + std::to_string(n); }

// One seat: exercises until the time is up, then the tutor's exit. Writes
// "<exercises> <slowest exercise end> <the first's, which makes the file>"
// (microseconds) to its result file.
int Seat(int n, const fs::path& dir, const std::string& strConnInfo, int nSeconds, bool bClass) {
  fs::create_directories(dir);
  CLearnerHistory history;
  std::string strMessage;
  if (!history.Open((dir / "progress.db").string(), Learner(n), DayOf(std::time(nullptr)), &strMessage)) return 1;
  if (bClass) {
    history.StartClass(CClassConfig::Given(strConnInfo, "load"), [n](const std::string& str) {
      std::fprintf(stderr, "seat %d: %s\n", n, str.c_str());
    });
  }
  // A fixed seed for each seat (seat 0 gets 1, seat 1 gets 7920), so mistakes and pauses come in
  // the same sequence on every run yet differ between seats.
  std::mt19937 random(static_cast<unsigned>(n * 7919 + 1));
  const Clock::time_point end = Clock::now() + std::chrono::seconds(nSeconds);
  long nExercises = 0;
  long long nSlowestUs = 0, nFirstUs = 0;
  while (Clock::now() < end) {
    IPracticeObserver* pObserver = history.BeginExercise(n % 2, 1 + n % 20, 3, -1, 0);
    if (pObserver == nullptr) return 1;
    for (int k = 0; k < 30; ++k) {
      // The string has 20 characters and each seat starts at its own place: seat 5 begins with
      // 'k', and its 30 keys go round one and a half times.
      const char ch = "asdfjkl;ghqwertyuiop"[(k + n) % 20];
      // About one key in ten is wrong. It is reported as 'x', which is not among the 20 expected
      // characters, so a wrong key never equals the right one.
      const bool bRight = random() % 10 != 0;
      // The times run from 200 to 6000, and the last one equals the 6000 given to EndExercise
      // below.
      pObserver->OnKeyJudged(ch, bRight ? ch : 'x', bRight, 200 * (k + 1));
    }
    // Only EndExercise lies between the two clock readings; the key calls and the pause stay out
    // of the figure.
    const Clock::time_point before = Clock::now();
    const std::string strFailure = history.EndExercise(6000, std::time(nullptr), CExerciseFigures{});
    if (!strFailure.empty()) {
      std::fprintf(stderr, "seat %d: the exercise end failed: %s\n", n, gbk::ToUtf8(strFailure).c_str());
      return 1;
    }
    const long long nUs = std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - before).count();
    // The first one makes the file as well.
    (nExercises == 0 ? nFirstUs : nSlowestUs) = std::max(nExercises == 0 ? nFirstUs : nSlowestUs, nUs);
    ++nExercises;
    // Pauses of 200 to 1999 ms keep the seats from falling into step. The time is checked only
    // before an exercise, so a seat can end about two seconds late.
    std::this_thread::sleep_for(std::chrono::milliseconds(200 + random() % 1800));
  }
  history.Close();
  // The stream is a temporary, closed at the end of this statement; that matters because the
  // process leaves through _exit, which flushes nothing. A seat that returned early writes no
  // result file.
  std::ofstream(dir / "result.txt") << nExercises << " " << nSlowestUs << " " << nFirstUs << "\n";
  return 0;
}

// The ids a seat's file holds, and those the server holds for its learner, as text.
std::vector<std::string> LocalIds(const fs::path& dir, int n) {
  CLearnerStore store;
  std::vector<std::string> arr;
  if (!store.OpenForReading((dir / "progress.db").string(), nullptr)) return arr;
  // The stored id is turned into text to match the uuid::text the server is asked for.
  for (const std::string& strId : store.GetExerciseIds(Learner(n))) arr.push_back(CUuid::Text(strId));
  // std::set_difference in main needs both lists sorted by the same order.
  std::sort(arr.begin(), arr.end());
  return arr;
}

// A failed query gives an empty list, so each exercise in the seat's file then counts as lost
// rather than passing unnoticed.
std::vector<std::string> ServerIds(CClassConnection& admin, int n) {
  CClassConnection::CRows rows;
  std::vector<std::string> arr;
  if (!admin.Exec("SELECT uuid::text FROM dactyra.exercises WHERE class = 'load' AND learner = $1", {Learner(n)},
                  &rows)) {
    return arr;
  }
  for (int r = 0; r < rows.m_nRows; ++r) arr.push_back(rows.Get(r, 0));
  // Sorted here and not by the query, since a database collation may order text differently from
  // std::string.
  std::sort(arr.begin(), arr.end());
  return arr;
}

}  // namespace

int main(int argc, char** argv) {
  int nLearners = 40;
  int nSeconds = 600;
  int nRestartEvery = 0;
  bool bClass = true;
  // Arguments are read in pairs: an unknown option is skipped with its value, and a last option
  // without a value is ignored.
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string strArg = argv[i];
    const int nValue = std::atoi(argv[i + 1]);
    if (strArg == "--learners") nLearners = nValue;
    if (strArg == "--seconds") nSeconds = nValue;
    if (strArg == "--restart-every") nRestartEvery = nValue;
    if (strArg == "--no-class") bClass = nValue == 0;
  }
  if (CPqLibrary::Get() == nullptr) {
    std::fprintf(stderr, "%s\n", CPqLibrary::Problem().c_str());
    return 1;
  }
  CPgTestServer server;
  std::string strError;
  if (!server.Start(strError)) {
    std::fprintf(stderr, "%s\n", strError.c_str());
    return 1;
  }
  {
    // This connection lives only in this block, so it is gone before the forks and no seat
    // inherits a copy of it.
    std::unique_ptr<CClassConnection> pAdmin = Connect(server.ConnInfo());
    int nFrom = 0;
    std::string strLearner = "load_learner", strTeacher = "load_teacher";
    if (!pAdmin || !CClassSchema::Upgrade(*pAdmin, nFrom, strError) ||
        !CClassSchema::AddClass(*pAdmin, "load", strLearner, strTeacher, strError)) {
      std::fprintf(stderr, "init: %s\n", strError.c_str());
      return 1;
    }
  }
  const fs::path root = fs::temp_directory_path() / ("dactyra-class-load-" + std::to_string(::getpid()));
  // A folder left by an earlier process with the same pid would bring old exercises into the
  // comparison.
  fs::remove_all(root);
  const std::string strConnInfo = server.ConnInfo("postgres", "load_learner");
  std::printf("%d learners for %d s against one server%s\n", nLearners, nSeconds,
              nRestartEvery > 0 ? (", killed and started every " + std::to_string(nRestartEvery) + " s").c_str() : "");
  std::fflush(stdout);
  std::vector<pid_t> arrPids;
  for (int n = 0; n < nLearners; ++n) {
    const pid_t pid = ::fork();
    // _exit keeps the child from running the destructors and exit handlers it copied from the
    // parent, among them that of the server object. Seat's return value becomes the exit status
    // read below.
    if (pid == 0) ::_exit(Seat(n, root / ("seat" + std::to_string(n)), strConnInfo, nSeconds, bClass));
    arrPids.push_back(pid);
  }
  int nRestarts = 0;
  if (nRestartEvery > 0) {
    const Clock::time_point end = Clock::now() + std::chrono::seconds(nSeconds);
    // A round begins only if its kill would fall before the end. With 600 s and a restart every
    // 120 s, the kills come at about 120, 242, 364 and 486 s; at 488 s the next would fall at 608
    // s, so the loop stops.
    while (Clock::now() + std::chrono::seconds(nRestartEvery) < end) {
      std::this_thread::sleep_for(std::chrono::seconds(nRestartEvery));
      server.Kill();
      // The server stays down for two seconds, so that exercises also end while nothing can be
      // sent.
      std::this_thread::sleep_for(std::chrono::seconds(2));
      if (!server.Restart(strError)) {
        std::fprintf(stderr, "restart: %s\n", strError.c_str());
        return 1;
      }
      ++nRestarts;
    }
  }
  int nFailed = 0;
  for (const pid_t pid : arrPids) {
    int nStatus = 0;
    ::waitpid(pid, &nStatus, 0);
    // A seat ended by a signal counts as failed, as does one that returned non-zero.
    if (!WIFEXITED(nStatus) || WEXITSTATUS(nStatus) != 0) ++nFailed;
  }
  // What a seat could not send before its tutor ended goes at its next start.
  long nLeftOver = 0;
  for (int n = 0; n < nLearners && bClass; ++n) {
    const fs::path dir = root / ("seat" + std::to_string(n));
    CLearnerStore store;
    // Counted before the sender starts, which would empty the outbox.
    if (store.OpenForReading((dir / "progress.db").string(), nullptr)) nLeftOver += store.CountOutbox({});
    CClassSync sync;
    CClassSync::CSetup setup;
    // The same class, file and learner as in Seat, so this sender takes up that seat's outbox.
    setup.m_config = CClassConfig::Given(strConnInfo, "load");
    setup.m_strDir = dir.string();
    setup.m_strName = "progress.db";
    setup.m_strUser = Learner(n);
    sync.Start(setup);
    sync.WaitForFirstRound(30000);
    sync.Stop(3000);
  }
  std::unique_ptr<CClassConnection> pAdmin = Connect(server.ConnInfo());
  long nExercises = 0, nLost = 0, nExtra = 0, nOutbox = 0;
  long long nSlowestUs = 0, nSlowestFirstUs = 0;
  for (int n = 0; n < nLearners; ++n) {
    const fs::path dir = root / ("seat" + std::to_string(n));
    std::ifstream result(dir / "result.txt");
    long nSeat = 0;
    long long nSeatUs = 0, nSeatFirstUs = 0;
    // Without a result file the three figures stay 0.
    result >> nSeat >> nSeatUs >> nSeatFirstUs;
    nSlowestUs = std::max(nSlowestUs, nSeatUs);
    nSlowestFirstUs = std::max(nSlowestFirstUs, nSeatFirstUs);
    const std::vector<std::string> arrLocal = LocalIds(dir, n);
    const std::vector<std::string> arrServer = ServerIds(*pAdmin, n);
    std::vector<std::string> arrMissing, arrNotLocal;
    std::set_difference(arrLocal.begin(), arrLocal.end(), arrServer.begin(), arrServer.end(),
                        std::back_inserter(arrMissing));
    // Repeated ids count here too: one that is twice on the server and once in the file leaves one
    // entry over.
    std::set_difference(arrServer.begin(), arrServer.end(), arrLocal.begin(), arrLocal.end(),
                        std::back_inserter(arrNotLocal));
    nExercises += static_cast<long>(arrLocal.size());
    nLost += static_cast<long>(arrMissing.size());
    nExtra += static_cast<long>(arrNotLocal.size());
    // The file must hold as many exercises as the seat saw end without an error.
    if (static_cast<long>(arrLocal.size()) != nSeat) ++nFailed;
    CLearnerStore store;
    if (store.OpenForReading((dir / "progress.db").string(), nullptr)) nOutbox += store.CountOutbox({});
  }
  CClassConnection::CRows rows;
  pAdmin->Exec("SELECT count(*), count(DISTINCT uuid) FROM dactyra.exercises WHERE class = 'load'", {}, &rows);
  std::printf("exercises written %ld, on the server %s (%s distinct), lost %ld, doubled or foreign %ld\n", nExercises,
              rows.Get(0, 0).c_str(), rows.Get(0, 1).c_str(), nLost, nExtra);
  std::printf("server restarts %d; left in outboxes when the tutors ended %ld (sent at the next start), after %ld\n",
              nRestarts, nLeftOver, nOutbox);
  std::printf("slowest exercise end (local write, sender woken) %.2f ms, of the first (the file made) %.2f ms;"
              " seats failed %d\n",
              nSlowestUs / 1000.0, nSlowestFirstUs / 1000.0, nFailed);
  fs::remove_all(root);
  // Without the class nothing is sent, so every exercise would count as lost; only the seats' own
  // failures decide.
  if (!bClass) return nFailed == 0 ? 0 : 1;
  return nLost == 0 && nExtra == 0 && nOutbox == 0 && nFailed == 0 ? 0 : 1;
}
