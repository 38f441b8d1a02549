// The built program in a real SDL window on an Xvfb of its own, driven as a
// learner would drive it: keys and clicks through xdotool, the screen read
// back from the X server. Timings have slack: every check polls.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <sstream>
#include <thread>

#include "CImageCodec.h"
#include "CRealSession.h"
#include "CResourceRegistry.h"
#include "content/CUserSettings.h"

namespace {

namespace fs = std::filesystem;

constexpr Color kDesktop = Rgb(0x3A, 0x6E, 0xA5);
constexpr Color kButtonFace = Rgb(0xC0, 0xC0, 0xC0);
constexpr Color kCaption = Rgb(0x83, 0x56, 0xBE);
constexpr Color kEnglishBar = Rgb(0x53, 0x53, 0x96);

// Where the program's screen lies on the X display: its window's corner,
// the scale, and the screen size the program sees.
struct View {
  Point m_origin{0, 0};
  int m_nScale = 1;
  Size m_screen{1024, 768};
  // The centre of a screen pixel on the display.
  Point ToRoot(Point pt) const {
    return {m_origin.x + pt.x * m_nScale + m_nScale / 2, m_origin.y + pt.y * m_nScale + m_nScale / 2};
  }
  // Places the program draws, by its screen size (the boxes are centred).
  Point WelcomeOkButton() const { return ToRoot({m_screen.cx / 2 + 38, m_screen.cy / 2 + 164}); }
  Point WelcomeOnly() const { return ToRoot({m_screen.cx / 2 - 272, m_screen.cy / 2 - 174}); }
  Point Caption() const { return ToRoot({m_screen.cx - 300, 10}); }
  Point CloseBox() const { return ToRoot({m_screen.cx - 10, 10}); }
  Point MenuItem(int i) const { return ToRoot({75 + 120 * i, 45}); }
};

void Pause(int nMs) { std::this_thread::sleep_for(std::chrono::milliseconds(nMs)); }

std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

class RealWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    std::vector<std::string> arrMissing = CRealSession::MissingTools();
    if (!arrMissing.empty()) GTEST_SKIP() << "not installed: " << arrMissing.front();
    const auto* pInfo = ::testing::UnitTest::GetInstance()->current_test_info();
    m_dir = fs::temp_directory_path() / ("dactyra-e2e-" + std::to_string(::getpid()) + "-" + pInfo->name());
    fs::remove_all(m_dir);
    m_pSession = std::make_unique<CRealSession>(DACTYRA_PROGRAM, DACTYRA_RUN_DIR, m_dir);
  }
  void TearDown() override {
    if (m_pSession && HasFailure()) std::cerr << "program output:\n" << m_pSession->Output() << "\n";
    m_pSession.reset();
    if (!HasFailure()) fs::remove_all(m_dir);
  }

  // Starts the X server and the program, and gives its window the keyboard.
  void Start(const std::vector<std::string>& arrArgs = {}, const std::map<std::string, std::string>& mapEnv = {},
             Size display = {1024, 768}) {
    ASSERT_TRUE(m_pSession->StartServer(display.cx, display.cy)) << "Xvfb did not start";
    std::map<std::string, std::string> env{{"SDL_AUDIODRIVER", "dummy"}};
    for (const auto& [k, v] : mapEnv) env[k] = v;
    ASSERT_TRUE(m_pSession->StartProgram(arrArgs, env));
    m_strWindow = m_pSession->FindWindow();
    ASSERT_FALSE(m_strWindow.empty()) << "no window";
    m_pSession->Focus(m_strWindow);
  }
  // Welcome box, user-name box, main window.
  void LogIn(const std::string& strName, const View& v = {}) {
    const Point ok = v.WelcomeOkButton(), only = v.WelcomeOnly(), caption = v.Caption();
    ASSERT_TRUE(m_pSession->WaitForPixel(ok.x, ok.y, kButtonFace)) << "no welcome box";
    m_pSession->Key("Return");
    ASSERT_TRUE(m_pSession->WaitForPixel(only.x, only.y, kDesktop)) << "welcome box still there";
    m_pSession->Type(strName);
    m_pSession->Key("Return");
    ASSERT_TRUE(m_pSession->WaitForPixel(caption.x, caption.y, kCaption)) << "no main window";
  }
  void ExpectEnglishMenuBar(const View& v = {}) {
    std::optional<CPixelImage> img = m_pSession->Shot();
    ASSERT_TRUE(img);
    // Right of the six items, and left of the first, inside the bar's inner edge.
    for (Point pt : {v.ToRoot({v.m_screen.cx - 35, 45}), v.ToRoot({13, 45})})
      EXPECT_EQ(img->GetPixel(pt.x, pt.y), kEnglishBar) << pt.x << "," << pt.y;
  }
  void Click(Point pt) { m_pSession->Click(pt.x, pt.y); }
  // The program window's top-left corner on the display.
  std::optional<Point> WindowPosition() {
    std::string strOut;
    if (m_pSession->Xdotool({"getwindowgeometry", m_strWindow}, strOut) != 0) return std::nullopt;
    Point pt;
    const std::size_t n = strOut.find("Position: ");
    if (n == std::string::npos || std::sscanf(strOut.c_str() + n, "Position: %d,%d", &pt.x, &pt.y) != 2)
      return std::nullopt;
    return pt;
  }
  // Where the display shows anything but the colour.
  std::optional<Rect> BoxNotOf(Color color) {
    std::optional<CPixelImage> img = m_pSession->Shot();
    if (!img) return std::nullopt;
    Rect rc{img->Width(), img->Height(), 0, 0};
    for (int y = 0; y < img->Height(); ++y)
      for (int x = 0; x < img->Width(); ++x)
        if (img->GetPixel(x, y) != color) rc = rc.Union({x, y, x + 1, y + 1});
    return rc.IsEmpty() ? std::nullopt : std::optional<Rect>(rc);
  }
  int WaitForExit(int nMs = 8000) {
    int nStatus = 0;
    if (!m_pSession->Program().WaitExit(nMs, nStatus)) return -1000;
    return WIFEXITED(nStatus) ? WEXITSTATUS(nStatus) : -2000;
  }
  // A known user whose English record opens a lesson's sentence practice.
  void WriteUserInPractice(const std::string& strName) {
    std::ofstream(m_dir / "TypeName.ini", std::ios::binary) << static_cast<char>(strName.size()) << strName;
    CUserSettings record;
    record.m_nPageType = 2;
    record.m_nLesson = 1;
    record.m_nExercise = 3;
    record.Save((m_dir / (strName + ".kxen")).string());
    CUserSettings wubi;
    wubi.Save((m_dir / (strName + ".kxwb")).string());
  }

  fs::path m_dir;
  std::unique_ptr<CRealSession> m_pSession;
  std::string m_strWindow;
};

TEST_F(RealWindow, FullScreenFromWelcomeToTheMainWindowAndClosedByItsCloseBox) {
  Start();
  std::string strOut;
  ASSERT_EQ(m_pSession->Xdotool({"getwindowgeometry", m_strWindow}, strOut), 0);
  EXPECT_NE(strOut.find("Geometry: 1024x768"), std::string::npos) << strOut;
  // A Chinese name: its characters come as text, not as keys, and are GBK
  // for the program.
  LogIn("Li\u674E\u660E");
  ExpectEnglishMenuBar();
  EXPECT_EQ(ReadFile(m_dir / "TypeName.ini"), "\x06Li\xC0\xEE\xC3\xF7");
  // On disk the names are the system's UTF-8.
  EXPECT_TRUE(fs::exists(m_dir / "Li\u674E\u660E.kxen"));
  EXPECT_FALSE(fs::exists(m_dir / "Li\xC0\xEE\xC3\xF7.kxen"));
  Click(View{}.CloseBox());
  EXPECT_EQ(WaitForExit(), 0);
}

TEST_F(RealWindow, TheFirstScreenIsPixelForPixelTheOneDrawnHeadless) {
  // The real window draws straight into its surface and prepares its first
  // screen on a second thread; what it shows is still what the program draws.
  std::ofstream(m_dir / "first.txt") << "wait 100\nshot headless.bmp\n";
  std::string strOut;
  ASSERT_EQ(CChildProcess::Run({"sh", "-c",
                                "cd '" + m_dir.string() + "' && '" + DACTYRA_PROGRAM +
                                    "' --script first.txt --screen 1024x768 --content '" + DACTYRA_RUN_DIR + "'"},
                               {}, strOut),
            0);
  const std::optional<CPixelImage> headless = imagecodec::LoadBmpFile((m_dir / "headless.bmp").string());
  ASSERT_TRUE(headless);
  Start();
  const Point ok = View{}.WelcomeOkButton();
  ASSERT_TRUE(m_pSession->WaitForPixel(ok.x, ok.y, kButtonFace)) << "no welcome box";
  Pause(200);
  const std::optional<CPixelImage> shown = m_pSession->Shot();
  ASSERT_TRUE(shown);
  ASSERT_EQ(shown->Width(), headless->Width());
  ASSERT_EQ(shown->Height(), headless->Height());
  int nDiffering = 0;
  for (int y = 0; y < shown->Height(); ++y)
    for (int x = 0; x < shown->Width(); ++x) nDiffering += shown->GetPixel(x, y) != headless->GetPixel(x, y) ? 1 : 0;
  EXPECT_EQ(nDiffering, 0);
}

TEST_F(RealWindow, AWindowOf800x600IsTheScreenTheProgramSees) {
  Start({"--window", "800x600"});
  std::string strOut;
  ASSERT_EQ(m_pSession->Xdotool({"getwindowgeometry", m_strWindow}, strOut), 0);
  EXPECT_NE(strOut.find("Geometry: 800x600"), std::string::npos) << strOut;
  EXPECT_NE(strOut.find("Position: 112,84"), std::string::npos) << strOut;
  const View v{{112, 84}, 1, {800, 600}};
  LogIn("Tester", v);
  ExpectEnglishMenuBar(v);
  // The close box sits at the window's right edge, not the display's.
  Click(v.CloseBox());
  EXPECT_EQ(WaitForExit(), 0);
}

TEST_F(RealWindow, DraggingTheCaptionMovesTheWindowAndNothingInsideIt) {
  // Plain Xvfb has no window manager, and only a window manager moves a
  // window; JWM is a small one that honours the request SDL sends.
  if (!CChildProcess::IsOnPath("jwm")) GTEST_SKIP() << "not installed: jwm";
  ASSERT_TRUE(m_pSession->StartServer()) << "Xvfb did not start";
  std::ofstream(m_dir / "jwmrc") << "<?xml version=\"1.0\"?>\n<JWM></JWM>\n";
  CChildProcess jwm;
  CChildProcess::Options o;
  o.m_mapEnv = {{"DISPLAY", m_pSession->Display()}};
  ASSERT_TRUE(jwm.Start({"jwm", "-f", (m_dir / "jwmrc").string()}, o));
  Pause(300);
  ASSERT_TRUE(m_pSession->StartProgram({"--window", "800x600"}, {{"SDL_AUDIODRIVER", "dummy"}}));
  m_strWindow = m_pSession->FindWindow();
  ASSERT_FALSE(m_strWindow.empty()) << "no window";
  m_pSession->Focus(m_strWindow);
  const std::optional<Point> ptBefore = WindowPosition();
  ASSERT_TRUE(ptBefore);
  const View v{*ptBefore, 1, {800, 600}};
  LogIn("Tester", v);
  // Pressed on the caption text, dragged 100 right and 50 down, let go.
  const Point ptGrab = v.ToRoot({300, 10});
  std::string strOut;
  // The window manager takes the pointer some time after the press; the
  // pauses let it keep up however busy the machine is.
  const std::string strX = std::to_string(ptGrab.x + 100), strY = std::to_string(ptGrab.y + 50);
  m_pSession->Xdotool({"mousemove", std::to_string(ptGrab.x), std::to_string(ptGrab.y), "mousedown", "1", "sleep",
                       "0.4", "mousemove", std::to_string(ptGrab.x + 50), std::to_string(ptGrab.y + 25), "sleep",
                       "0.4", "mousemove", strX, strY, "sleep", "0.4", "mousemove", strX, strY, "sleep", "0.2",
                       "mouseup", "1"},
                      strOut);
  std::optional<Point> ptAfter;
  for (int i = 0; i < 50 && (!ptAfter || *ptAfter == *ptBefore); ++i, Pause(50)) ptAfter = WindowPosition();
  ASSERT_TRUE(ptAfter);
  EXPECT_EQ(*ptAfter, (Point{ptBefore->x + 100, ptBefore->y + 50}));
  // The picture moved with the window, whole: the caption at its top, the
  // menu bar below it, the close box at its right edge.
  const View moved{*ptAfter, 1, {800, 600}};
  Pause(300);
  ExpectEnglishMenuBar(moved);
  std::optional<CPixelImage> img = m_pSession->Shot();
  ASSERT_TRUE(img);
  const Point ptCaption = moved.ToRoot({500, 1});
  EXPECT_EQ(img->GetPixel(ptCaption.x, ptCaption.y), kCaption);
  Click(moved.CloseBox());
  EXPECT_EQ(WaitForExit(), 0);

  // Full screen, the caption does not drag at all.
  fs::remove(m_dir / "TypeName.ini");
  ASSERT_TRUE(m_pSession->StartProgram({}, {{"SDL_AUDIODRIVER", "dummy"}}));
  m_strWindow = m_pSession->FindWindow();
  ASSERT_FALSE(m_strWindow.empty()) << "no window";
  m_pSession->Focus(m_strWindow);
  LogIn("Tester");
  m_pSession->Xdotool({"mousemove", "300", "10", "mousedown", "1", "sleep", "0.2", "mousemove", "400", "60", "sleep",
                       "0.2", "mouseup", "1"},
                      strOut);
  Pause(300);
  EXPECT_EQ(WindowPosition(), (std::optional<Point>{Point{0, 0}}));
  ExpectEnglishMenuBar();
  Click(View{}.CloseBox());
  EXPECT_EQ(WaitForExit(), 0);
  jwm.Stop();
}

TEST_F(RealWindow, AScaledWindowIsDrawnLargerAndTakesClicksInLayoutPixels) {
  Start({"--window", "800x600", "--scale", "2"}, {}, {1600, 1200});
  std::string strOut;
  ASSERT_EQ(m_pSession->Xdotool({"getwindowgeometry", m_strWindow}, strOut), 0);
  EXPECT_NE(strOut.find("Geometry: 1600x1200"), std::string::npos) << strOut;
  const View v{{0, 0}, 2, {800, 600}};
  LogIn("Tester", v);
  ExpectEnglishMenuBar(v);
  // Areas cover both display pixels of a layout pixel; the menu's text is
  // drawn at the larger size, not as doubled pixels: somewhere a pixel at
  // an odd column differs from its left neighbour.
  std::optional<CPixelImage> img = m_pSession->Shot();
  ASSERT_TRUE(img);
  EXPECT_EQ(img->GetPixel(2 * 500, 2 * 10), kCaption);
  EXPECT_EQ(img->GetPixel(2 * 500 + 1, 2 * 10 + 1), kCaption);
  int nOddEdges = 0;
  for (int y = 2 * 30; y < 2 * 60; ++y)
    for (int x = 2 * 140 + 1; x < 2 * 740; x += 2) nOddEdges += img->GetPixel(x, y) != img->GetPixel(x - 1, y);
  EXPECT_GT(nOddEdges, 100);
  Click(v.CloseBox());
  EXPECT_EQ(WaitForExit(), 0);
}

TEST_F(RealWindow, AutoScaleFollowsTheDisplaysDensity) {
  // 192 dots an inch: twice 96, so the window of 800 x 600 is 1600 x 1200 pixels.
  ASSERT_TRUE(m_pSession->StartServer(1700, 1300, 192)) << "Xvfb did not start";
  ASSERT_TRUE(m_pSession->StartProgram({"--window", "800x600"}, {{"SDL_AUDIODRIVER", "dummy"}}));
  m_strWindow = m_pSession->FindWindow();
  ASSERT_FALSE(m_strWindow.empty()) << "no window";
  std::string strOut;
  ASSERT_EQ(m_pSession->Xdotool({"getwindowgeometry", m_strWindow}, strOut), 0);
  EXPECT_NE(strOut.find("Geometry: 1600x1200"), std::string::npos) << strOut;
  // --scale 1 keeps one pixel a pixel there.
  m_pSession->Focus(m_strWindow);
  Pause(300);
  m_pSession->Key("Escape");
  EXPECT_EQ(WaitForExit(), 0);
  ASSERT_TRUE(m_pSession->StartProgram({"--window", "800x600", "--scale", "1"}, {{"SDL_AUDIODRIVER", "dummy"}}));
  m_strWindow = m_pSession->FindWindow();
  ASSERT_FALSE(m_strWindow.empty()) << "no window";
  ASSERT_EQ(m_pSession->Xdotool({"getwindowgeometry", m_strWindow}, strOut), 0);
  EXPECT_NE(strOut.find("Geometry: 800x600"), std::string::npos) << strOut;
}

TEST_F(RealWindow, AKeyHeldDownRepeats) {
  Start();
  const View v;
  const Point ok = v.WelcomeOkButton(), only = v.WelcomeOnly(), caption = v.Caption();
  ASSERT_TRUE(m_pSession->WaitForPixel(ok.x, ok.y, kButtonFace));
  m_pSession->Key("Return");
  ASSERT_TRUE(m_pSession->WaitForPixel(only.x, only.y, kDesktop));
  // The server starts repeating after about 660 ms, then every 40 ms.
  std::string strOut;
  m_pSession->Xdotool({"keydown", "b", "sleep", "0.9", "keyup", "b"}, strOut);
  m_pSession->Key("Return");
  ASSERT_TRUE(m_pSession->WaitForPixel(caption.x, caption.y, kCaption));
  const std::string strList = ReadFile(m_dir / "TypeName.ini");
  ASSERT_FALSE(strList.empty());
  EXPECT_GE(strList.size(), 3u) << "no repeats";
  EXPECT_EQ(strList.substr(1), std::string(strList.size() - 1, 'b'));
}

TEST_F(RealWindow, AScreenUnder800x600IsRefused) {
  Start({"--window", "640x480"});
  // The refusal box over the desktop colour, then Enter ends the program.
  const Point centre = View{{192, 144}, 1, {640, 480}}.ToRoot({320, 240});
  ASSERT_TRUE(m_pSession->WaitForPixelNot(centre.x, centre.y, kDesktop));
  Pause(300);
  m_pSession->Key("Return");
  EXPECT_EQ(WaitForExit(), 1);
  EXPECT_FALSE(fs::exists(m_dir / "TypeName.ini"));
  // On this display a window of 800 x 600 would do.
  EXPECT_NE(m_pSession->Output().find("the screen is 640x480, smaller than 800x600 (try --window 800x600)\n"),
            std::string::npos)
      << m_pSession->Output();
}

TEST_F(RealWindow, AFullScreenUnder800x600IsRefusedWithItsSizeOnStandardError) {
  Start({}, {}, {640, 480});
  ASSERT_TRUE(m_pSession->WaitForPixelNot(320, 240, kDesktop));
  Pause(300);
  m_pSession->Key("Return");
  EXPECT_EQ(WaitForExit(), 1);
  // No option gives a larger screen on this display, so none is offered.
  EXPECT_NE(m_pSession->Output().find("the screen is 640x480, smaller than 800x600\n"), std::string::npos)
      << m_pSession->Output();
  EXPECT_EQ(m_pSession->Output().find("try"), std::string::npos) << m_pSession->Output();
}

TEST_F(RealWindow, AWindowLargerThanTheScreenOrNoFontIsRefusedInABoxOfItsOwn) {
  struct Case {
    std::vector<std::string> m_arrArgs;
    const char* m_pszMessage;
    bool m_bNoFonts = false;
  };
  const Case arrCases[] = {
      {{"--window", "1024x768"}, "the window of 1024x768 is larger than the screen of 640x480"},
      {{"--window", "400x600"}, "the window of 400x600 is larger than the screen of 640x480"},
      {{"--window", "800x600", "--scale", "2"},
       "the window of 800x600 at scale 2 (1600x1200 pixels) is larger than the screen of 640x480"},
      // Our fonts could not draw this box; SDL's draws with the X server's.
      {{"--window", "400x400"}, "no font file found: the program cannot draw any text", true},
  };
  std::ofstream(m_dir / "fonts.conf") << "<?xml version=\"1.0\"?>\n<fontconfig><cachedir>" << (m_dir / "fontcache").string()
                                      << "</cachedir></fontconfig>\n";
  ASSERT_TRUE(m_pSession->StartServer(640, 480)) << "Xvfb did not start";
  for (const Case& c : arrCases) {
    std::map<std::string, std::string> mapEnv{{"SDL_AUDIODRIVER", "dummy"}};
    if (c.m_bNoFonts) mapEnv["FONTCONFIG_FILE"] = (m_dir / "fonts.conf").string();
    ASSERT_TRUE(m_pSession->StartProgram(c.m_arrArgs, mapEnv));
    // The box is SDL's own, on the bare (black) display, and waits for its
    // OK button, centred some 25 pixels above its bottom edge.
    std::optional<Rect> rcBox;
    for (int i = 0; i < 100 && !rcBox; ++i, Pause(50)) rcBox = BoxNotOf(0x000000);
    ASSERT_TRUE(rcBox) << "no box: " << c.m_pszMessage;
    Click({(rcBox->left + rcBox->right) / 2, rcBox->bottom - 25});
    EXPECT_EQ(WaitForExit(), 1) << c.m_pszMessage;
    EXPECT_NE(m_pSession->Output().find(c.m_pszMessage), std::string::npos) << m_pSession->Output();
  }
  EXPECT_FALSE(fs::exists(m_dir / "TypeName.ini"));
}

// The lines of light ink in a picture of SDL's box (light text on a dark
// face), top to bottom: rows with ink next to each other make one line.
struct InkLine {
  int m_nTop = 0, m_nBottom = 0, m_nLeft = 0, m_nRight = 0, m_nPixels = 0;
};
std::vector<InkLine> InkLinesIn(const CPixelImage& img, const Rect& rc) {
  std::vector<InkLine> arrLines;
  bool bInLine = false;
  for (int y = rc.top; y < rc.bottom; ++y) {
    InkLine row{y, y + 1, rc.right, rc.left, 0};
    for (int x = rc.left; x < rc.right; ++x) {
      const Color c = img.GetPixel(x, y);
      if (RedOf(c) + GreenOf(c) + BlueOf(c) < 3 * 160) continue;
      row.m_nLeft = std::min(row.m_nLeft, x);
      row.m_nRight = std::max(row.m_nRight, x + 1);
      ++row.m_nPixels;
    }
    if (row.m_nPixels == 0) {
      bInLine = false;
    } else if (!bInLine) {
      arrLines.push_back(row);
      bInLine = true;
    } else {
      InkLine& line = arrLines.back();
      line.m_nBottom = y + 1;
      line.m_nLeft = std::min(line.m_nLeft, row.m_nLeft);
      line.m_nRight = std::max(line.m_nRight, row.m_nRight);
      line.m_nPixels += row.m_nPixels;
    }
  }
  return arrLines;
}

TEST_F(RealWindow, ASecondCopyOnTheSameFolderSaysSoInABoxThatCanBeRead) {
  // The first copy is the test itself, holding the folder's lock.
  const int fd = ::open((m_dir / "dactyra.lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  ASSERT_GE(fd, 0);
  ASSERT_EQ(::flock(fd, LOCK_EX | LOCK_NB), 0);
  ASSERT_TRUE(m_pSession->StartServer(800, 600)) << "Xvfb did not start";
  struct Case {
    const char* m_pszLocale;
    bool m_bChinese;  // whether the locale's X font set can draw the Chinese line
  };
  for (const Case& c : {Case{"C.UTF-8", true}, Case{"C", false}}) {
    SCOPED_TRACE(c.m_pszLocale);
    ASSERT_TRUE(m_pSession->StartProgram({"--window", "800x600"},
                                         {{"SDL_AUDIODRIVER", "dummy"}, {"LC_ALL", c.m_pszLocale}}));
    std::optional<Rect> rcBox;
    for (int i = 0; i < 100 && !rcBox; ++i, Pause(50)) rcBox = BoxNotOf(0x000000);
    ASSERT_TRUE(rcBox) << "no box";
    Pause(300);  // mapped, now drawn
    std::optional<CPixelImage> img = m_pSession->Shot();
    ASSERT_TRUE(img);
    std::vector<InkLine> arrLines = InkLinesIn(*img, *rcBox);
    // The text's lines, then the OK button's label.
    ASSERT_GE(arrLines.size(), 2u);
    const InkLine ok = arrLines.back();
    arrLines.pop_back();
    // The English line is there in every locale: the last line of text, a long one.
    EXPECT_GE(arrLines.back().m_nRight - arrLines.back().m_nLeft, 300);
    if (c.m_bChinese) {
      // 18 characters of some 12 pixels each, above the English line, with
      // ink spread over every one of them.
      ASSERT_EQ(arrLines.size(), 2u);
      const InkLine& chinese = arrLines.front();
      EXPECT_GE(chinese.m_nBottom - chinese.m_nTop, 9);
      EXPECT_GE(chinese.m_nRight - chinese.m_nLeft, 18 * 10);
      EXPECT_GE(chinese.m_nPixels, 18 * 20);
    }
    Click({(ok.m_nLeft + ok.m_nRight) / 2, (ok.m_nTop + ok.m_nBottom) / 2});
    EXPECT_EQ(WaitForExit(), 1);
    // Standard error keeps its two lines, the Chinese one as the tutor has it.
    const std::string strOut = m_pSession->Output();
    EXPECT_NE(strOut.find("another copy of the program is using the folder for user files ."), std::string::npos)
        << strOut;
    EXPECT_NE(strOut.find("\n已经有一个打字练习在使用这个文件夹\n"), std::string::npos)
        << strOut;
  }
  ::close(fd);
  EXPECT_FALSE(fs::exists(m_dir / "TypeName.ini"));
}

TEST_F(RealWindow, AMenuClickPlaysTheMenuSound) {
  const fs::path audio = m_dir / "audio.raw";
  Start({}, {{"SDL_AUDIODRIVER", "disk"}, {"SDL_DISKAUDIOFILE", audio.string()}});
  LogIn("Tester");
  const std::uint8_t* pWave = nullptr;
  std::size_t nWave = 0;
  ASSERT_TRUE(resources::FindWave(384, pWave, nWave));
  ASSERT_GT(nWave, 44u);
  ASSERT_EQ(std::memcmp(pWave + 36, "data", 4), 0);
  const std::size_t nData = pWave[40] | (pWave[41] << 8) | (pWave[42] << 16) | (std::size_t(pWave[43]) << 24);
  ASSERT_LE(44 + nData, nWave);
  // The samples as the device takes them: 16-bit PCM at the sound's own rate.
  const std::string strSamples(reinterpret_cast<const char*>(pWave) + 44, nData);
  EXPECT_FALSE(fs::exists(audio)) << "a sound before the click";
  Click(View{}.MenuItem(3));
  bool bPlayed = false;
  for (int i = 0; i < 100 && !bPlayed; ++i, Pause(50))
    bPlayed = ReadFile(audio).find(strSamples) != std::string::npos;
  EXPECT_TRUE(bPlayed) << "WAVE 384 not in what was played (" << ReadFile(audio).size() << " bytes)";
}

TEST_F(RealWindow, AnIdleProgramUsesNoProcessorTime) {
  // No sound driver named: without a sound server it falls back by itself.
  Start({}, {{"SDL_AUDIODRIVER", ""}});
  LogIn("Tester");
  Click(View{}.MenuItem(3));  // the results page: only the caption's 5-second timer
  Pause(2500);       // the click's sound plays out and its device closes
  const long nBefore = m_pSession->CpuTicks();
  Pause(3000);
  const long nAfter = m_pSession->CpuTicks();
  ASSERT_GE(nBefore, 0);
  // 3 ticks of 10 ms in 3 s: 1% of one processor.
  EXPECT_LE(nAfter - nBefore, 3);
  EXPECT_TRUE(m_pSession->Program().IsRunning());
}

// Alt+Down in the name field drops the list of known names on a real
// screen too (the list covers some hundreds of pixels under the field).
TEST_F(RealWindow, AltDownDropsTheNameList) {
  WriteUserInPractice("Ann");
  Start();
  const View v;
  const Point ok = v.WelcomeOkButton(), only = v.WelcomeOnly();
  ASSERT_TRUE(m_pSession->WaitForPixel(ok.x, ok.y, kButtonFace)) << "no welcome box";
  m_pSession->Key("Return");
  ASSERT_TRUE(m_pSession->WaitForPixel(only.x, only.y, kDesktop)) << "welcome box still there";
  Pause(300);
  const std::optional<CPixelImage> before = m_pSession->Shot();
  m_pSession->Key("alt+Down");
  Pause(500);
  const std::optional<CPixelImage> after = m_pSession->Shot();
  ASSERT_TRUE(before && after);
  int nChanged = 0;
  for (int y = 0; y < before->Height(); ++y)
    for (int x = 0; x < before->Width(); ++x) nChanged += before->GetPixel(x, y) != after->GetPixel(x, y);
  EXPECT_GT(nChanged, 300) << "no list";
}

TEST_F(RealWindow, KeysTypedInAPracticeScreenReachItAsCharacters) {
  WriteUserInPractice("Ann");
  const fs::path timing = m_dir / "timing.txt";
  Start({}, {{"DACTYRA_TIMING_LOG", timing.string()}});
  LogIn("Ann");
  Pause(500);
  std::optional<CPixelImage> before = m_pSession->Shot();
  const std::size_t nLogBefore = ReadFile(timing).size();
  m_pSession->Type("fj");
  Pause(500);
  std::optional<CPixelImage> after = m_pSession->Shot();
  ASSERT_TRUE(before && after);
  int nChanged = 0;
  for (int y = 70; y < 768; ++y)
    for (int x = 0; x < 1024; ++x) nChanged += before->GetPixel(x, y) != after->GetPixel(x, y);
  EXPECT_GT(nChanged, 0);
  // Each character was presented: one line per key typed.
  std::string strLog = ReadFile(timing).substr(nLogBefore);
  int nKeys = 0;
  for (std::size_t n = strLog.find("key "); n != std::string::npos; n = strLog.find("key ", n + 1)) ++nKeys;
  EXPECT_EQ(nKeys, 2) << strLog;
}

}  // namespace
