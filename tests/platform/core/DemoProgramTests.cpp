// The demo program, run as a separate process through its script driver.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <sys/wait.h>

#include "CImageCodec.h"
#include "CoreTestSupport.h"

namespace {

// An exit code of -1 means the demo did not end by itself, for example because a signal killed it.
struct DemoRun {
  int m_nExit = -1;
  std::string m_strOut;
  std::string m_strErr;
};

// The demo runs with the temporary directory as its current one, so the relative names in the
// script's shot lines, the trace and both output files land there. The extra text goes into the
// shell command as it is, so it can hold several options.
DemoRun RunDemo(const CTempDir& dir, const std::string& script, const std::string& extra = {}) {
  // The unnamed stream is closed at the end of this statement, so the script is complete on disk
  // before the demo starts.
  std::ofstream(dir.File("demo.script")) << script;
  std::string cmd = "cd '" + dir.Path().string() + "' && '" DEMO_PROGRAM "' --script demo.script --trace trace.txt " +
                    extra + " >out.txt 2>err.txt";
  DemoRun r;
  int n = std::system(cmd.c_str());
  // system returns a wait status, not the exit code, so the code has to be taken out of it.
  r.m_nExit = WIFEXITED(n) ? WEXITSTATUS(n) : -1;
  std::ifstream out(dir.File("out.txt")), err(dir.File("err.txt"));
  std::stringstream so, se;
  so << out.rdbuf();
  se << err.rdbuf();
  r.m_strOut = so.str();
  r.m_strErr = se.str();
  return r;
}

// A file that cannot be opened gives an empty list, so a missing trace shows up as a failed
// comparison.
std::vector<std::string> Lines(const std::string& path) {
  std::ifstream in(path);
  std::vector<std::string> v;
  for (std::string line; std::getline(in, line);) v.push_back(line);
  return v;
}

// An image that cannot be loaded gives a colour none of the tests expect, so the comparison fails
// instead of using a null image.
Color PixelOf(const CTempDir& dir, const char* name, int x, int y) {
  auto img = imagecodec::LoadBmpFile(dir.File(name));
  return img ? img->GetPixel(x, y) : 0x123456u;
}

}  // namespace

TEST(DemoProgram, ClicksKeysWaitsShotsAndTrace) {
  CTempDir dir;
  DemoRun r = RunDemo(dir,
                  "# the button, then the box it opens is dismissed\n"
                  "click 50 50\n"
                  "key RETURN\n"
                  "type ab@\n"
                  "wait 999\n"
                  "shot before.bmp\n"
                  "wait 1\n"
                  "shot after.bmp\n"
                  "dblclick 550 50\n"
                  "wait 1000\n"
                  "shot last.png\n"
                  "shot last.bmp\n",
                  "--screen 800x600");
  EXPECT_EQ(r.m_nExit, 0) << r.m_strErr;
  // All five lines carry time 0 because they come from the steps before the first wait; clicks and
  // keys do not move the clock. The double click at 1000 ms adds no line.
  EXPECT_EQ(Lines(dir.File("trace.txt")),
            (std::vector<std::string>{"0 msgbox 按钮被点击\\r\\n第二行", "0 sound 388", "0 sound 388", "0 sound 388",
                                      "0 open http://www.example.invalid/"}));
  // The waits of 999 and 1 put the two shots on either side of the one second mark: blue at 999
  // ms, green at 1000 ms. The last shots are taken at 2000 ms, when the spot is blue again.
  EXPECT_EQ(PixelOf(dir, "before.bmp", 350, 50), Rgb(0x00, 0x00, 0xFF));
  EXPECT_EQ(PixelOf(dir, "after.bmp", 350, 50), Rgb(0x00, 0xFF, 0x00));
  EXPECT_EQ(PixelOf(dir, "after.bmp", 15, 205), Rgb(0xFF, 0xFF, 0xFF));
  EXPECT_EQ(PixelOf(dir, "after.bmp", 39, 205), Rgb(0xFF, 0xFF, 0xFF));
  EXPECT_EQ(PixelOf(dir, "after.bmp", 51, 205), Rgb(0x20, 0x20, 0x20));
  // This shot was taken before the double click at the same spot, so it shows the old colour;
  // last.bmp shows the new one.
  EXPECT_EQ(PixelOf(dir, "after.bmp", 550, 50), Rgb(0x80, 0x80, 0x00));
  EXPECT_EQ(PixelOf(dir, "last.bmp", 550, 50), Rgb(0xFF, 0xFF, 0x00));
  EXPECT_EQ(PixelOf(dir, "last.bmp", 350, 50), Rgb(0x00, 0x00, 0xFF));
  auto img = imagecodec::LoadBmpFile(dir.File("last.bmp"));
  ASSERT_TRUE(img);
  EXPECT_EQ(img->Width(), 800);
  EXPECT_EQ(img->Height(), 600);
  EXPECT_TRUE(std::filesystem::exists(dir.File("last.png")));
}

TEST(DemoProgram, EscapeEndsItAndTheScriptEndAlwaysEndsIt) {
  // Covers a script with steps left after Escape, one that just runs out, and an empty one.
  // RunDemo waits for the process, so a demo that did not end would hang here.
  for (const char* script : {"key ESCAPE\nwait 100000\nkey A\n", "wait 5000\n", ""}) {
    CTempDir dir;
    DemoRun r = RunDemo(dir, script);
    EXPECT_EQ(r.m_nExit, 0) << script << r.m_strErr;
  }
}

TEST(DemoProgram, BadScriptLinesAreReportedAndTheExitCodeIsTwo) {
  CTempDir dir;
  DemoRun r = RunDemo(dir, "key A\nfrobnicate 3\nclick 1\nkey B\n");
  EXPECT_EQ(r.m_nExit, 2);
  EXPECT_NE(r.m_strErr.find(":2:"), std::string::npos) << r.m_strErr;
  EXPECT_NE(r.m_strErr.find(":3:"), std::string::npos) << r.m_strErr;
  EXPECT_EQ(Lines(dir.File("trace.txt")).size(), 2u);  // both good keys still typed
}

TEST(DemoProgram, CommandLine) {
  CTempDir dir;
  DemoRun help = RunDemo(dir, "", "--help");
  EXPECT_EQ(help.m_nExit, 0);
  EXPECT_NE(help.m_strOut.find("--script FILE"), std::string::npos);
  EXPECT_NE(help.m_strOut.find("--content DIR"), std::string::npos);
  EXPECT_EQ(RunDemo(dir, "", "--screen 12by3").m_nExit, 2);
  EXPECT_EQ(RunDemo(dir, "", "--bogus").m_nExit, 2);
  // Built by hand because RunDemo writes its script first, and this case needs a script file that
  // does not exist. Like a bad option, it gives exit code 2.
  std::string cmd = "cd '" + dir.Path().string() + "' && '" DEMO_PROGRAM "' --script missing.script 2>/dev/null";
  int n = std::system(cmd.c_str());
  EXPECT_EQ(WIFEXITED(n) ? WEXITSTATUS(n) : -1, 2);
}
