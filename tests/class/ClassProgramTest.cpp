// The tutor with a class server, run headless through its script driver
// against a PostgreSQL server the test starts: an exercise typed reaches
// the server and leaves nothing in the outbox; without class.conf nothing
// changes; a server that is down costs no box, one line on standard error
// and a quiet line in the analysis page's corner, and the exercise arrives
// at the next start; a learner on a second machine sees their history on
// the analysis page; no password shows anywhere.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <vector>

#include "CClassServerFixture.h"
#include "CProgramRun.h"
#include "learner/CLearnerStore.h"
#include "platform/gfx/CFontEngine.h"
#include "platform/gfx/CGbk.h"
#include "results/AnalysisStyle.h"
#include "results/CAnalysisLayout.h"
#include "results/CResultsView.h"

namespace {

constexpr Point kPageOrigin{10, 65};  // of every content page on a 1024 x 768 screen
constexpr Size kPage{1009, 698};
constexpr const char* kPassword = "Sekr3t-Pass-42";

class ClassProgram : public CProgramRun {
 protected:
  void SetUp() override {
    CProgramRun::SetUp();
    classtest::StartClassServer(m_server);
    std::filesystem::create_directories(m_dir / "config" / "dactyra");
  }

  // class.conf for the learners of 7A, only the user may read it.
  void WriteClassConf(const std::string& strConnInfo) const {
    const std::filesystem::path path = m_dir / "config" / "dactyra" / "class.conf";
    WriteFile(path.lexically_relative(m_dir), "connection = " + strConnInfo + "\nclass = 7A\n");
    ::chmod(path.c_str(), 0600);
  }
  std::string Learners() const { return m_server.ConnInfo("postgres", "dactyra_class1_learner"); }

  // Logs Li in and runs strBody, with the settings folder of the test.
  int RunClass(const std::string& strBody) const {
    WriteFile("script.txt", "key RETURN\ntype Li\nkey RETURN\nwait 100\n" + strBody);
    const std::string strCommand = "cd '" + m_dir.string() + "' && XDG_CONFIG_HOME='" + (m_dir / "config").string() +
                                   "' '" + DACTYRA_PROGRAM + "' --screen 1024x768 --script script.txt --trace trace.txt"
                                   " --content '" + m_content.string() + "' >output.txt 2>&1";
    const int nStatus = std::system(strCommand.c_str());
    return WIFEXITED(nStatus) ? WEXITSTATUS(nStatus) : -1;
  }
  // English lesson 3's sentence practice with a one-minute clock, typed with R for E.
  std::string TypeAnExercise() const {
    WriteRecord("Li.kxen", [](CUserSettings& r) {
      r.m_nPageType = 2;
      r.m_nLesson = 3;
      r.m_nExercise = 3;
      r.m_nPracticeMinutes = 1;
    });
    return "type a kid likrs a lakr\nwait 61000\nkey RETURN\nwait 100\n";
  }
  static std::string OpenAnalysis() {
    const Rect rc = CResultsView::AnalysisButtonRect(kPage.cx, kPage.cy);
    return ClickItem(3) + "click " + std::to_string(kPageOrigin.x + (rc.left + rc.right) / 2) + " " +
           std::to_string(kPageOrigin.y + (rc.top + rc.bottom) / 2) + "\nwait 600\n";
  }
  std::int64_t Outbox() const {
    CLearnerStore store;
    EXPECT_TRUE(store.OpenForReading((m_dir / "progress.db").string(), nullptr));
    return store.CountOutbox({});
  }
  // True when the shot shows the text in the small font at pt of the page.
  static bool ShowsText(const CPixelImage& shot, const std::string& gbk, const CTextFont& font, Color c, Point pt) {
    CFontEngine& fonts = CFontEngine::Instance();
    CPixelImage img(fonts.TextWidth(font, gbk), fonts.LineHeight(font), analysisstyle::kBackground);
    CPainter dc(img);
    dc.TextOut(0, 0, gbk, font, c);
    for (int y = 0; y < img.Height(); ++y) {
      for (int x = 0; x < img.Width(); ++x) {
        if (shot.GetPixel(kPageOrigin.x + pt.x + x, kPageOrigin.y + pt.y + y) != img.GetPixel(x, y)) return false;
      }
    }
    return true;
  }
  long long Count(const std::string& strSql) const { return classtest::Count(m_server, strSql); }
  // The program's own lines on standard error (a sanitizer's report aside).
  std::vector<std::string> ProgramLines() const {
    std::vector<std::string> arrLines;
    const std::string strOutput = ReadFile("output.txt");
    for (std::size_t n = 0, m; (m = strOutput.find('\n', n)) != std::string::npos; n = m + 1) {
      if (strOutput.compare(n, 9, "dactyra: ") == 0) arrLines.push_back(strOutput.substr(n, m - n));
    }
    return arrLines;
  }

  CPgTestServer m_server;
};

TEST_F(ClassProgram, AnExerciseReachesTheServerAndWithoutClassConfNothingChanges) {
  WriteClassConf(Learners());
  ASSERT_EQ(RunClass(TypeAnExercise()), 0);
  EXPECT_TRUE(Trace("msgbox").empty());
  EXPECT_TRUE(ProgramLines().empty());
  EXPECT_EQ(Count("SELECT count(*) FROM dactyra.exercises WHERE class = '7A' AND learner = 'Li' AND lesson = 3"
                  " AND exercise = 3 AND chars = 18"),
            1);
  EXPECT_EQ(Count("SELECT count(*) FROM dactyra.exercise_instead WHERE key = 101 AND typed = 114"), 1);
  EXPECT_EQ(Outbox(), 0);

  std::filesystem::remove(m_dir / "config" / "dactyra" / "class.conf");
  ASSERT_EQ(RunClass(TypeAnExercise()), 0);
  EXPECT_EQ(Outbox(), 0) << "no class: no outbox";
  EXPECT_EQ(Count("SELECT count(*) FROM dactyra.exercises"), 1);
  EXPECT_TRUE(ProgramLines().empty());
}

TEST_F(ClassProgram, AServerThatIsDownIsOneQuietLineAndTheExerciseArrivesAtTheNextStart) {
  // The connection string names a folder with no server in it, and a password.
  const std::filesystem::path nowhere = m_dir / "nowhere";
  std::filesystem::create_directories(nowhere);
  WriteClassConf("host=" + nowhere.string() + " user=dactyra_class1_learner password=" + kPassword);
  ASSERT_EQ(RunClass(TypeAnExercise() + OpenAnalysis() + "shot analysis.bmp\n"), 0);
  EXPECT_TRUE(Trace("msgbox").empty());
  const std::string strOutput = ReadFile("output.txt");
  ASSERT_EQ(ProgramLines().size(), 1u) << "one line a run\n" << strOutput;
  EXPECT_EQ(ProgramLines()[0].rfind("dactyra: the class server", 0), 0u) << strOutput;
  EXPECT_EQ(strOutput.find(kPassword), std::string::npos) << strOutput;
  EXPECT_EQ(ReadFile("trace.txt").find(kPassword), std::string::npos);
  EXPECT_EQ(Outbox(), 1);

  const std::string strLine = gbk::Text(u8"班级服务器暂时连不上，成绩已保存在本机，1 条待上传");
  const CAnalysisLayout layout(kPage.cx, kPage.cy, true, true);
  const int nWidth = CFontEngine::Instance().TextWidth(analysisstyle::SmallFont(), strLine);
  const CPixelImage shot = ShotOrFail("analysis.bmp");
  EXPECT_TRUE(ShowsText(shot, strLine, analysisstyle::SmallFont(), analysisstyle::kTooFew,
                        {layout.m_rcCorner.right - nWidth, layout.m_rcCorner.top}));

  // The server is there at the next start: the exercise goes, the line does not show.
  WriteClassConf(Learners());
  ASSERT_EQ(RunClass(OpenAnalysis() + "shot back.bmp\n"), 0);
  EXPECT_EQ(Count("SELECT count(*) FROM dactyra.exercises WHERE learner = 'Li'"), 1);
  EXPECT_EQ(Outbox(), 0);
  EXPECT_TRUE(ProgramLines().empty());
  const CPixelImage back = ShotOrFail("back.bmp");
  EXPECT_FALSE(ShowsText(back, strLine, analysisstyle::SmallFont(), analysisstyle::kTooFew,
                         {layout.m_rcCorner.right - nWidth, layout.m_rcCorner.top}));
}

TEST_F(ClassProgram, ALearnerOnASecondMachineSeesTheirHistoryOnTheAnalysisPage) {
  WriteClassConf(Learners());
  ASSERT_EQ(RunClass(TypeAnExercise()), 0);
  // The second machine: a user folder without Li's history.
  for (const char* pszName : {"progress.db", "progress.db-wal", "progress.db-shm", "Li.kxen", "Li.kxwb"}) {
    std::filesystem::remove(m_dir / pszName);
  }
  ASSERT_EQ(RunClass(OpenAnalysis() + "shot analysis.bmp\n"), 0);
  EXPECT_TRUE(Trace("msgbox").empty());
  const CPixelImage shot = ShotOrFail("analysis.bmp");
  const CAnalysisLayout layout(kPage.cx, kPage.cy, true);
  // The title line counts the exercise from the first machine.
  const std::string strTitle = gbk::Text(u8"英文指法 学习分析");
  const int nCountAt = layout.m_ptTitle.x + CFontEngine::Instance().TextWidth(analysisstyle::TitleFont(), strTitle) + 20;
  EXPECT_TRUE(ShowsText(shot, gbk::Text(u8"最近 1 次练习"), analysisstyle::TextFont(), analysisstyle::kText,
                        {nCountAt, layout.m_ptTitle.y + 2}));
  CLearnerStore store;
  ASSERT_TRUE(store.OpenForReading((m_dir / "progress.db").string(), nullptr));
  EXPECT_EQ(store.GetHistory("Li", 1, 10).size(), 1u);
  EXPECT_EQ(store.CountOutbox({}), 0) << "the server's copy does not go back";
}

}  // namespace
