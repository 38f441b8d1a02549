// File errors, content paths, the keyboard table, and the dispatcher's
// handling of a file error escaping a handler.
#include <gtest/gtest.h>

#include <fstream>

#include "CFileFault.h"
#include "CGbk.h"
#include "CFileSystem.h"
#include "CoreTestSupport.h"

using Log = std::vector<std::string>;
using Cause = CFileFault::Cause;

// The messages quote the path just as it was passed in. The disk full text names no file.
TEST(FileFault, MessagesAreTheFrameworksTexts) {
  struct Case {
    Cause m_cause;
    const char* m_pszText;
  };
  const Case kCases[] = {
      {Cause::kNotFound, ".\\wb\\wb.kxt was not found."},
      {Cause::kBadPath, ".\\wb\\wb.kxt contains an invalid path."},
      {Cause::kAccessDenied, "Access to .\\wb\\wb.kxt was denied."},
      {Cause::kEndOfFile, "An attempt was made to access .\\wb\\wb.kxt past its end."},
      {Cause::kDiskFull, "There is not enough space on the disk."},
      {Cause::kGeneric, "An unexpected error occurred while accessing .\\wb\\wb.kxt."},
  };
  for (const Case& c : kCases) EXPECT_EQ(CFileFault(c.m_cause, ".\\wb\\wb.kxt").Message(), c.m_pszText);
}

// A path with backslashes is matched part by part against the names on disk, ignoring case, and
// comes back in the spelling found there: .\Wb\wb11.kxt becomes wb/Wb11.kxt under the content
// directory.
TEST(ContentPaths, ResolvedWithoutRegardToCase) {
  CTempDir dir;
  std::filesystem::create_directories(dir.Path() / "Class");
  std::filesystem::create_directories(dir.Path() / "wb");
  std::ofstream(dir.File("Class/Class11.kxt")) << "lesson";
  std::ofstream(dir.File("wb/Wb11.kxt")) << "wubi";
  // The directory is given with a slash at its end, and the results below must not contain a
  // doubled one.
  filesystem_paths::SetContentDir(dir.Path().string() + "/");
  EXPECT_EQ(filesystem_paths::ResolveContentPath(".\\Class\\Class11.kxt"), dir.File("Class/Class11.kxt"));
  EXPECT_EQ(filesystem_paths::ResolveContentPath(".\\class\\CLASS11.KXT"), dir.File("Class/Class11.kxt"));
  EXPECT_EQ(filesystem_paths::ResolveContentPath(".\\Wb\\wb11.kxt"), dir.File("wb/Wb11.kxt"));
  // A name with no match is still turned into a path and nothing is thrown; the error comes when
  // the file is read.
  EXPECT_EQ(filesystem_paths::ResolveContentPath(".\\wb\\none.kxt"), dir.File("wb/none.kxt"));
  EXPECT_EQ(filesystem_paths::ReadContentFile(".\\WB\\wb11.KXT"), "wubi");
  try {
    filesystem_paths::ReadContentFile(".\\wb\\wb.kxt");
    ADD_FAILURE() << "no fault";
  } catch (const CFileFault& f) {
    EXPECT_EQ(f.GetCause(), Cause::kNotFound);
    // The fault carries the path the caller wrote, not the one on disk, so this is the name the
    // message text shows.
    EXPECT_EQ(f.GetFileName(), ".\\wb\\wb.kxt");
  }
  try {
    // Reading a directory counts as access denied, while a path that goes on below a plain file,
    // as in the next case, counts as a bad path.
    filesystem_paths::ReadContentFile(".\\Class");
    ADD_FAILURE() << "no fault";
  } catch (const CFileFault& f) {
    EXPECT_EQ(f.GetCause(), Cause::kAccessDenied);
  }
  try {
    filesystem_paths::ReadContentFile(".\\Class\\Class11.kxt\\x");
    ADD_FAILURE() << "no fault";
  } catch (const CFileFault& f) {
    EXPECT_EQ(f.GetCause(), Cause::kBadPath);
  }
  // The content directory outlasts this test, so it is set anew before dir deletes the one it
  // points to.
  filesystem_paths::SetContentDir("");
}

// The dispatcher catches the fault, gives up the rest of that one message, shows the fault's text
// and goes on with the next input. That is why the key after the click still arrives.
TEST(Dispatch, AFileErrorAbandonsTheMessageAndIsShownInABox) {
  CTempDir dir;
  CHeadlessSession s("click 5 5\nkey A");
  s.Desk().SetTraceFile(dir.File("trace.txt"));
  Log boxes;
  // The handler takes the place of the box, so the script needs no step to dismiss it. The trace
  // line is written all the same, as the end of the test checks.
  s.Desk().SetMessageBoxHandler([&](const std::string& text, const std::string&) { boxes.push_back(text); });
  Log log;
  CProbe main("main", log);
  main.CreatePopup({0, 0, 100, 100}, nullptr);
  bool bAfterThrow = false;
  main.m_onDown = [&](Point) {
    throw CFileFault(Cause::kEndOfFile, "Ann.kxen");
    bAfterThrow = true;
  };
  s.Run();
  EXPECT_FALSE(bAfterThrow);
  EXPECT_EQ(boxes, (Log{"An attempt was made to access Ann.kxen past its end."}));
  EXPECT_EQ(Having(log, "keydown").size(), 1u);  // the program goes on
  std::ifstream in(dir.File("trace.txt"));
  std::string line;
  std::getline(in, line);
  EXPECT_EQ(line, "0 msgbox An attempt was made to access Ann.kxen past its end.");
}

TEST(Trace, LinesCarryTheClockAndEscapeLineBreaks) {
  CTempDir dir;
  CHeadlessSession s("wait 1500");
  s.Desk().SetTraceFile(dir.File("trace.txt"));
  s.Desk().SetMessageBoxHandler([](const std::string&, const std::string&) {});
  Log log;
  CProbe main("main", log);
  main.CreatePopup({0, 0, 100, 100}, nullptr);
  // The script lasts 1500 ms, so the timer fires once, at 1000 ms of the backend's clock; that is
  // the number at the start of each trace line below.
  main.SetTimer(1, 1000);
  main.m_onTimer = [&](int) {
    // Stops the timer before doing anything else, so the three actions happen once however long
    // the script runs.
    main.KillTimer(1);
    // Static, so the bytes outlive the handler and playback can use them after it has returned.
    static const std::uint8_t kWave[4] = {1, 2, 3, 4};
    CDesktop::Get().PlayWave(388, kWave, sizeof kWave);
    CDesktop::Get().ShowMessageBox(gbk::Text(u8"打开文件错误\r\n第二行"));
    CDesktop::Get().OpenUrl("http://example.invalid/");
  };
  s.Run();
  std::ifstream in(dir.File("trace.txt"));
  Log lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  // The box text goes in as GBK but is compared with a plain literal of this source, so the trace
  // has its own encoding. CR and LF appear as backslash letters, which keeps one event on one
  // line.
  EXPECT_EQ(lines, (Log{"1000 sound 388", "1000 msgbox 打开文件错误\\r\\n第二行", "1000 open http://example.invalid/"}));
  // Writing the trace does not replace the real call: the backend has counted the sound and noted
  // the address too.
  EXPECT_EQ(s.Backend().WavesPlayed(), 1);
  EXPECT_EQ(s.Backend().OpenedUrls(), (Log{"http://example.invalid/"}));
}

TEST(Keys, UsLayoutCharacters) {
  struct Case {
    unsigned m_nVk;
    bool m_bShift;
    bool m_bCaps;
    unsigned m_nChar;
  };
  // Caps Lock affects letters and Shift reverses it, so both together give 'a'; the digit 1 stays
  // 1 under Caps Lock. Backspace, Tab, Return and Escape give their control codes, and keys
  // without a character give 0.
  const Case kCases[] = {
      {'A', false, false, 'a'}, {'A', true, false, 'A'}, {'A', false, true, 'A'}, {'A', true, true, 'a'},
      {'1', false, true, '1'},  {'1', true, false, '!'}, {'0', true, false, ')'}, {'6', true, false, '^'},
      {kVkBack, false, false, 8}, {kVkTab, true, false, 9}, {kVkReturn, false, false, 13},
      {kVkEscape, false, false, 27}, {kVkSpace, true, false, ' '}, {kVkOem1, false, false, ';'},
      {kVkOem1, true, false, ':'}, {kVkOemPlus, true, false, '+'}, {kVkOemComma, false, false, ','},
      {kVkOemMinus, true, false, '_'}, {kVkOemPeriod, true, false, '>'}, {kVkOem2, true, false, '?'},
      {kVkOem3, true, false, '~'}, {kVkOem4, false, false, '['}, {kVkOem5, false, false, '\\'},
      {kVkOem6, true, false, '}'}, {kVkOem7, true, false, '"'}, {kVkShift, false, false, 0},
      {kVkLeft, false, false, 0}, {kVkDelete, false, false, 0}, {kVkCapital, false, false, 0},
  };
  for (const Case& c : kCases)
    EXPECT_EQ(CharForVirtualKey(c.m_nVk, c.m_bShift, c.m_bCaps), c.m_nChar) << c.m_nVk << " " << c.m_bShift;
  // Every printable character can be typed, and typing it gives it back.
  for (unsigned ch = 32; ch < 127; ++ch) {
    unsigned nVk = 0;
    bool bShift = false;
    ASSERT_TRUE(VirtualKeyForChar(static_cast<unsigned char>(ch), nVk, bShift)) << ch;
    EXPECT_EQ(CharForVirtualKey(nVk, bShift, false), ch);
  }
  EXPECT_EQ(VirtualKeyFromName("OEM_PERIOD"), kVkOemPeriod);
  // A single digit means the key with that digit, not the key code 9, while a longer number such
  // as 186 is read as a key code. An unknown name gives 0.
  EXPECT_EQ(VirtualKeyFromName("9"), static_cast<unsigned>('9'));
  EXPECT_EQ(VirtualKeyFromName("186"), kVkOem1);
  EXPECT_EQ(VirtualKeyFromName("NOPE"), 0u);
}

// Names are matched without regard to case, and some keys have two, such as PAGEUP and PRIOR.
// Function keys are 111 plus their number, so F12 is 123, and NUMPAD keys are 96 plus the digit,
// so numpad9 is 105. The number must be in range and written plainly: a leading zero, a sign or a
// trailing letter makes the name unknown.
TEST(Keys, NamedKeysThatTypeNothing) {
  const std::pair<const char*, unsigned> kNames[] = {
      {"F1", 112},     {"f4", 115},      {"F12", 123},    {"HOME", 36},     {"END", 35},    {"PAGEUP", 33},
      {"PRIOR", 33},   {"PAGEDOWN", 34}, {"NEXT", 34},    {"INSERT", 45},   {"NUMLOCK", 144}, {"NUMPAD0", 96},
      {"numpad9", 105}, {"ADD", 107},    {"F0", 0},       {"F13", 0},       {"F01", 0},     {"F1x", 0},
      {"NUMPAD10", 0}, {"NUMPAD", 0},    {"F-1", 0},
  };
  for (auto [pszName, nVk] : kNames) EXPECT_EQ(VirtualKeyFromName(pszName), nVk) << pszName;
}
