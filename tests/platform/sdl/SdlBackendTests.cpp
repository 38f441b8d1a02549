// The SDL backend on SDL's offscreen video driver: the window and screen
// sizes, what SDL's events become, the event wait, presenting and the
// browser opener. Events are pushed into SDL's queue as the window system
// would deliver them.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>
#include <vector>

#include "CImageCodec.h"
#include "CSdlBackend.h"
#include "Keys.h"
#include "SdlTestSupport.h"

namespace {

class SdlBackend : public ::testing::Test {
 protected:
  // SDL reads the driver names when it starts, so they are set before any test calls Open. Opening
  // is left to the tests because each wants its own size and scale.
  void SetUp() override {
    ::setenv("SDL_VIDEODRIVER", "offscreen", 1);
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
  }
  // PixelScale counts in quarters, so a whole scale of 2 is passed on as 8.
  void Open(Size window, int nScale) { Open(window, PixelScale::FromQuarters(4 * nScale)); }
  void Open(Size window, PixelScale scale) {
    SdlBackendOptions o;
    o.m_window = window;
    o.m_scale = scale;
    o.m_strTitle = "sdl-test";
    std::string strProblem;
    m_p = CSdlBackend::Create(o, strProblem);
    ASSERT_TRUE(m_p) << strProblem;
    // Throws away whatever making the window has queued, so that the tests can count just the
    // events they push.
    Drain();
  }
  // What the backend makes of the events queued so far.
  std::vector<InputEvent> Drain() {
    // The deadline is the present moment, so WaitEvent hands over what is already queued and
    // returns false, without waiting, once nothing is left.
    std::vector<InputEvent> arr;
    InputEvent ev;
    while (m_p->WaitEvent(ev, m_p->NowMs())) arr.push_back(ev);
    return arr;
  }
  // Only the scancode and the modifiers describe the key; the keysym's own symbol stays 0. Pushing
  // an event does not change SDL's keyboard state either, so the modifiers must be given with each
  // key.
  static void PushKey(Uint32 nType, SDL_Scancode code, Uint16 nMods, bool bRepeat = false) {
    SDL_Event e{};
    e.type = nType;
    e.key.type = nType;
    e.key.state = nType == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
    e.key.repeat = bRepeat ? 1 : 0;
    e.key.keysym.scancode = code;
    e.key.keysym.mod = nMods;
    SDL_PushEvent(&e);
  }
  // Positions are in window pixels, as SDL reports them, not in layout pixels.
  static void PushButton(Uint32 nType, Uint8 nButton, int x, int y) {
    SDL_Event e{};
    e.type = nType;
    e.button.type = nType;
    e.button.button = nButton;
    e.button.state = nType == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    e.button.clicks = 1;
    e.button.x = x;
    e.button.y = y;
    SDL_PushEvent(&e);
  }
  // The event's button state stays 0, so the held buttons that the mouse test expects on a move
  // have to come from the button events before it.
  static void PushMotion(int x, int y) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = x;
    e.motion.y = y;
    SDL_PushEvent(&e);
  }
  static void PushWindow(Uint8 nEvent) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = nEvent;
    SDL_PushEvent(&e);
  }
  // Reads the window's own surface rather than the backend's screen. Rows are pitch bytes apart,
  // which may be more than the width needs, and SDL_GetRGB turns the surface's pixel format into
  // plain colour parts.
  std::uint32_t Shown(int x, int y) const {
    SDL_Surface* s = SDL_GetWindowSurface(m_p->GetWindow());
    Uint8 r = 0, g = 0, b = 0;
    const auto* pRow = static_cast<const std::uint8_t*>(s->pixels) + static_cast<std::size_t>(y) * s->pitch;
    Uint32 n = 0;
    std::memcpy(&n, pRow + static_cast<std::size_t>(x) * s->format->BytesPerPixel, s->format->BytesPerPixel);
    SDL_GetRGB(n, s->format, &r, &g, &b);
    return Rgb(r, g, b);
  }

  std::unique_ptr<CSdlBackend> m_p;
};

TEST_F(SdlBackend, TheScreenIsTheWindowSizeInLayoutPixelsAndItsImageHasTheWindowsPixels) {
  Open({320, 200}, 2);
  EXPECT_EQ(m_p->GetScreenSize(), (Size{320, 200}));
  // GetScreenSize speaks in layout pixels and the image in window pixels: 320 at scale 2 is 640.
  EXPECT_EQ(m_p->GetScreen().Width(), 640);
  EXPECT_EQ(m_p->GetScreen().Scale(), PixelScale::FromQuarters(8));
  int w = 0, h = 0;
  SDL_GetWindowSize(m_p->GetWindow(), &w, &h);
  EXPECT_EQ(w, 640);
  EXPECT_EQ(h, 400);
  EXPECT_TRUE(SDL_GetWindowFlags(m_p->GetWindow()) & SDL_WINDOW_BORDERLESS);
}

TEST_F(SdlBackend, WithoutAWindowSizeTheScreenIsTheDisplayDividedByTheScale) {
  Open({}, 3);
  SDL_Rect rc;
  ASSERT_EQ(SDL_GetDisplayBounds(0, &rc), 0);
  // Whole division: a display 1000 pixels wide would give 333 at scale 3.
  EXPECT_EQ(m_p->GetScreenSize(), (Size{rc.w / 3, rc.h / 3}));
}

TEST_F(SdlBackend, AKeyGivesItsCodeItsCharacterAndItsRelease) {
  Open({200, 100}, 1);
  PushKey(SDL_KEYDOWN, SDL_SCANCODE_A, KMOD_LSHIFT);
  PushKey(SDL_KEYDOWN, SDL_SCANCODE_A, KMOD_LSHIFT, true);
  PushKey(SDL_KEYUP, SDL_SCANCODE_A, KMOD_LSHIFT);
  PushKey(SDL_KEYDOWN, SDL_SCANCODE_LSHIFT, KMOD_LSHIFT);
  auto arr = Drain();
  // Both key-downs of A give a key and a character, its release gives one event and Shift gives a
  // key without a character: 2 + 2 + 1 + 1.
  ASSERT_EQ(arr.size(), 6u);
  EXPECT_EQ(arr[0].m_kind, InputKind::kKeyDown);
  // The key code is that of the capital letter with or without Shift; the modifier only decides
  // the character.
  EXPECT_EQ(arr[0].m_nVirtKey, 65u);
  EXPECT_FALSE(arr[0].m_bRepeat);
  EXPECT_EQ(arr[1].m_kind, InputKind::kChar);
  EXPECT_EQ(arr[1].m_nChar, unsigned('A'));
  // Auto-repeat: another key-down with its character, no release between.
  EXPECT_EQ(arr[2].m_kind, InputKind::kKeyDown);
  EXPECT_TRUE(arr[2].m_bRepeat);
  EXPECT_EQ(arr[3].m_kind, InputKind::kChar);
  EXPECT_EQ(arr[4].m_kind, InputKind::kKeyUp);
  EXPECT_EQ(arr[4].m_nVirtKey, 65u);
  EXPECT_EQ(arr[5].m_kind, InputKind::kKeyDown);
  EXPECT_EQ(arr[5].m_nVirtKey, kVkShift);
}

// An Alt chord is the program's key (a menu item's letter), never a
// character; Alt itself comes, marked as a chord's, so that a box's field
// knows it is held (Alt+Down opens a drop-down list).
TEST_F(SdlBackend, AltAndItsChordsComeAsKeysOnlyAndKeysWithoutACodeGiveNothing) {
  Open({200, 100}, 1);
  PushKey(SDL_KEYDOWN, SDL_SCANCODE_LALT, KMOD_LALT);
  PushKey(SDL_KEYDOWN, SDL_SCANCODE_F, KMOD_LALT);
  PushKey(SDL_KEYUP, SDL_SCANCODE_F, KMOD_LALT);
  PushKey(SDL_KEYUP, SDL_SCANCODE_LALT, KMOD_NONE);
  PushKey(SDL_KEYDOWN, SDL_SCANCODE_APPLICATION, KMOD_NONE);
  const std::vector<InputEvent> arr = Drain();
  // Five keys go in and four events come out, as the application key has no code. The count is
  // checked first because the loop below indexes kExpected by it.
  ASSERT_EQ(arr.size(), 4u);
  // Only key-downs carry the Alt flag: the release of F has none, although Alt was still held when
  // it was pushed.
  const struct {
    InputKind m_kind;
    unsigned m_nVirtKey;
    unsigned m_nFlags;
  } kExpected[] = {{InputKind::kKeyDown, kVkMenu, kKeyAltHeld},
                   {InputKind::kKeyDown, unsigned('F'), kKeyAltHeld},
                   {InputKind::kKeyUp, unsigned('F'), 0},
                   {InputKind::kKeyUp, kVkMenu, 0}};
  for (std::size_t i = 0; i < arr.size(); ++i) {
    EXPECT_EQ(arr[i].m_kind, kExpected[i].m_kind) << i;
    EXPECT_EQ(arr[i].m_nVirtKey, kExpected[i].m_nVirtKey) << i;
    EXPECT_EQ(arr[i].m_nFlags, kExpected[i].m_nFlags) << i;
  }
}

TEST_F(SdlBackend, TextFieldsTakePrintableTextFromTheInputMethodOnly) {
  Open({200, 100}, 1);
  auto pushText = [](const char* pszUtf8) {
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    // SDL's text event holds a fixed buffer, so longer text would be cut to fit.
    SDL_strlcpy(e.text.text, pszUtf8, sizeof(e.text.text));
    SDL_PushEvent(&e);
  };
  // A practice screen: text events are not for it.
  pushText("x");
  EXPECT_TRUE(Drain().empty());

  m_p->SetTextInput(true);
  PushKey(SDL_KEYDOWN, SDL_SCANCODE_L, KMOD_NONE);
  pushText("李l");
  PushKey(SDL_KEYDOWN, SDL_SCANCODE_RETURN, KMOD_NONE);
  auto arr = Drain();
  // With text input on, L gives its key alone, since its character arrives as text. Return still
  // gives a character, because no text event brings one for it: 1 + 1 + 2.
  ASSERT_EQ(arr.size(), 4u);
  EXPECT_EQ(arr[0].m_kind, InputKind::kKeyDown);
  EXPECT_EQ(arr[1].m_kind, InputKind::kText);
  // The text has been turned from UTF-8 into GBK, where 李 is the two bytes C0 EE. The letter l is
  // no hex digit, so it ends the escape and stands for itself.
  EXPECT_EQ(arr[1].m_strText, "\xC0\xEEl");
  EXPECT_EQ(arr[2].m_kind, InputKind::kKeyDown);
  EXPECT_EQ(arr[3].m_kind, InputKind::kChar);
  EXPECT_EQ(arr[3].m_nChar, 13u);

  m_p->SetTextInput(false);
  PushKey(SDL_KEYDOWN, SDL_SCANCODE_L, KMOD_NONE);
  arr = Drain();
  // With text input off again, the key makes its own character, small because no Shift is held.
  ASSERT_EQ(arr.size(), 2u);
  EXPECT_EQ(arr[1].m_nChar, unsigned('l'));
}

TEST_F(SdlBackend, MouseEventsAreInScreenPixelsWithTheButtonsHeld) {
  Open({200, 100}, 2);
  PushMotion(10, 10);
  PushMotion(30, 31);
  PushMotion(41, 21);  // a run of moves arrives as its last one
  PushButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 41, 21);
  PushButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 41, 21);
  PushMotion(45, 25);
  PushButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 45, 25);
  PushMotion(-3, 8);  // dragged out of the window while captured
  auto arr = Drain();
  // Eight events become five: the first three moves merge into one, and the right button's press
  // gives no event of its own but shows in the flags of the next move.
  ASSERT_EQ(arr.size(), 5u);
  EXPECT_EQ(arr[0].m_kind, InputKind::kMouseMove);
  // The last move of the run, (41, 21), halved with the remainder dropped.
  EXPECT_EQ(arr[0].m_pt, (Point{20, 10}));
  EXPECT_EQ(arr[0].m_nFlags, 0u);
  EXPECT_EQ(arr[1].m_kind, InputKind::kMouseDown);
  EXPECT_EQ(arr[1].m_pt, (Point{20, 10}));
  // The flags tell the state after the event: a press includes its own button, and the left
  // button's release below leaves only the right one.
  EXPECT_EQ(arr[1].m_nFlags, kMkLButton);
  EXPECT_EQ(arr[2].m_kind, InputKind::kMouseMove);
  EXPECT_EQ(arr[2].m_pt, (Point{22, 12}));
  EXPECT_EQ(arr[2].m_nFlags, kMkLButton | kMkRButton);
  EXPECT_EQ(arr[3].m_kind, InputKind::kMouseUp);
  EXPECT_EQ(arr[3].m_nFlags, kMkRButton);
  // Halving rounds down, also below zero: -3 becomes -2, where plain integer division would give
  // -1 and make the pixels around the edge uneven.
  EXPECT_EQ(arr[4].m_pt, (Point{-2, 4}));
}

TEST_F(SdlBackend, FocusAndClosingReachTheProgram) {
  Open({200, 100}, 1);
  PushWindow(SDL_WINDOWEVENT_FOCUS_LOST);
  PushWindow(SDL_WINDOWEVENT_FOCUS_GAINED);
  SDL_Event e{};
  // A quit from SDL arrives as a request in the queue like any other event, after the focus
  // changes pushed before it.
  e.type = SDL_QUIT;
  SDL_PushEvent(&e);
  auto arr = Drain();
  ASSERT_EQ(arr.size(), 3u);
  EXPECT_EQ(arr[0].m_kind, InputKind::kFocusOut);
  EXPECT_EQ(arr[1].m_kind, InputKind::kFocusIn);
  EXPECT_EQ(arr[2].m_kind, InputKind::kCloseRequest);
}

TEST_F(SdlBackend, TheWaitEndsAtTheDeadlineWhenNothingComes) {
  Open({200, 100}, 1);
  InputEvent ev;
  // The deadline is a point in time on the backend's own clock, not a length of time.
  const std::int64_t nDeadline = m_p->NowMs() + 40;
  EXPECT_FALSE(m_p->WaitEvent(ev, nDeadline));
  EXPECT_GE(m_p->NowMs(), nDeadline);
  // Input already there comes before a deadline that has passed.
  PushKey(SDL_KEYUP, SDL_SCANCODE_B, KMOD_NONE);
  EXPECT_TRUE(m_p->WaitEvent(ev, 0));
  EXPECT_EQ(ev.m_kind, InputKind::kKeyUp);
}

TEST_F(SdlBackend, AtEveryScaleTheScreenIsTheWindowsSurfaceAndTheCaretIsShownButNeverDrawnIn) {
  for (const int nScale : {1, 2}) {
    SCOPED_TRACE(nScale);
    // The assignment in Open would make the new backend before dropping the old one, so the one
    // from the previous scale is let go first.
    m_p.reset();
    // The offscreen driver saves each frame it is handed, in the working folder.
    const std::filesystem::path old = std::filesystem::current_path();
    // The process number keeps test runs going on at the same time from counting each other's
    // frames.
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("dactyra-sdl-frames-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    std::filesystem::current_path(dir);
    Open({40, 30}, nScale);
    CPixelImage& screen = m_p->GetScreen();
    // The screen's first row is the surface's memory itself, so what is drawn into the screen is
    // already in the window's surface without a copy.
    EXPECT_EQ(static_cast<void*>(screen.Row(0)), SDL_GetWindowSurface(m_p->GetWindow())->pixels);
    ASSERT_EQ(screen.Width(), 40 * nScale);
    for (int y = 0; y < 30 * nScale; ++y)
      for (int x = 0; x < 40 * nScale; ++x) screen.SetPixel(x, y, Rgb(0x10, 0x80, 0xF0));
    // The caret in layout pixels, inverted in the window's.
    CaretOverlay caret;
    caret.m_bVisible = true;
    // One layout pixel wide and ten high. At scale 2 it covers columns 20 and 21 and rows 10 to 29
    // of the window.
    caret.m_rcScreen = {10, 5, 11, 15};
    ::setenv("SDL_VIDEO_OFFSCREEN_SAVE_FRAMES", "1", 1);
    // Saving is switched on around this one call only, so exactly one frame should be in the
    // folder afterwards.
    m_p->Present({{5, 5, 20, 20}}, caret);
    ::unsetenv("SDL_VIDEO_OFFSCREEN_SAVE_FRAMES");
    std::vector<std::filesystem::path> arrFrames;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) arrFrames.push_back(entry.path());
    ASSERT_EQ(arrFrames.size(), 1u);
    const std::optional<CPixelImage> frame = imagecodec::LoadBmpFile(arrFrames[0].string());
    // The working folder belongs to the whole process, so it is put back before the temporary one
    // is removed and before a failed check can leave the test.
    std::filesystem::current_path(old);
    std::filesystem::remove_all(dir);
    ASSERT_TRUE(frame);
    const int s = nScale;
    // Inverting takes each part from FF: 10 becomes EF, 80 becomes 7F and F0 becomes 0F.
    EXPECT_EQ(frame->GetPixel(10 * s, 6 * s), Rgb(0xEF, 0x7F, 0x0F));  // the caret, as handed over
    EXPECT_EQ(frame->GetPixel(11 * s - 1, 15 * s - 1), Rgb(0xEF, 0x7F, 0x0F));
    // The columns just left and right of the caret keep the page colour, which fixes its width at
    // every scale.
    EXPECT_EQ(frame->GetPixel(10 * s - 1, 6 * s), Rgb(0x10, 0x80, 0xF0));
    EXPECT_EQ(frame->GetPixel(11 * s, 6 * s), Rgb(0x10, 0x80, 0xF0));
    EXPECT_EQ(screen.GetPixel(10 * s, 6 * s), Rgb(0x10, 0x80, 0xF0));  // and not left in the screen
    // A window made anew by the window system keeps what the screen showed.
    PushWindow(SDL_WINDOWEVENT_SIZE_CHANGED);
    // The pushed event takes effect only when the backend fetches it, so the queue is emptied
    // before looking at the screen again.
    Drain();
    EXPECT_EQ(m_p->GetScreen().GetPixel(40 * s - 1, 30 * s - 1), Rgb(0x10, 0x80, 0xF0));
    EXPECT_EQ(m_p->GetScreen().Scale(), PixelScale::FromQuarters(4 * s));
    EXPECT_EQ(Shown(40 * s - 1, 30 * s - 1), Rgb(0x10, 0x80, 0xF0));
  }
}

TEST(PixelImage, ACopyOfAnAttachedPictureOwnsItsPixelsAndDetachKeepsThem) {
  std::vector<Color> arrMemory(6, Rgb(1, 2, 3));
  CPixelImage attached;
  attached.Attach(arrMemory.data(), 3, 2);
  EXPECT_TRUE(attached.IsAttached());
  CPixelImage copy = attached;
  EXPECT_FALSE(copy.IsAttached());
  copy.SetPixel(0, 0, 0);
  EXPECT_EQ(arrMemory[0], Rgb(1, 2, 3));
  attached.SetPixel(2, 1, Rgb(9, 9, 9));
  // Pixel (2, 1) of a picture three wide is element 1 * 3 + 2 = 5, so drawing in the attached
  // picture writes straight into the caller's memory.
  EXPECT_EQ(arrMemory[5], Rgb(9, 9, 9));
  CPixelImage moved = std::move(attached);
  EXPECT_TRUE(moved.IsAttached());
  // Detaching has to come before the memory is overwritten: the picture takes its own pixels here
  // and no longer follows arrMemory.
  moved.Detach();
  arrMemory.assign(6, 0);
  EXPECT_FALSE(moved.IsAttached());
  EXPECT_EQ(moved.GetPixel(2, 1), Rgb(9, 9, 9));
  EXPECT_EQ(moved.GetPixel(0, 0), Rgb(1, 2, 3));
}

TEST_F(SdlBackend, AddressesGoToTheDesktopOpenerAsOneArgument) {
  auto dir = sdltest::ScratchDir("opener");
  {
    // The inner block closes the stream, so the script is completely written before it is run.
    std::ofstream script(dir / "xdg-open");
    script << "#!/bin/sh\nprintf '%s|' \"$#\" \"$@\" > \"" << (dir / "args").string() << "\"\n";
  }
  std::filesystem::permissions(dir / "xdg-open", std::filesystem::perms::owner_all);
  const std::string strPath = std::string(std::getenv("PATH") ? std::getenv("PATH") : "");
  ::setenv("PATH", (dir.string() + ":" + strPath).c_str(), 1);
  Open({200, 100}, 1);
  m_p->OpenUrl("-h");  // would be taken for an option
  m_p->OpenUrl("http://example.org/a b?x=1&y=$(id)");
  // The opener is a separate process, so its output is waited for rather than expected as soon as
  // OpenUrl returns.
  EXPECT_TRUE(sdltest::WaitFor([&] { return sdltest::ReadFile(dir / "args").size() > 0; }));
  // The count of 1 shows that the space did not split the address, and the dollar sign with its
  // brackets arrives as written because no shell has expanded it.
  EXPECT_EQ(sdltest::ReadFile(dir / "args"), "1|http://example.org/a b?x=1&y=$(id)|");
  ::setenv("PATH", strPath.c_str(), 1);
  std::filesystem::remove_all(dir);
}

}  // namespace
