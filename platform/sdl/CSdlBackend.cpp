#include "CSdlBackend.h"

#include <poll.h>

#include <algorithm>
#include <climits>
#include <chrono>

#include "../core/Keys.h"
#include "../core/DisplayScale.h"
#include "../gfx/CGbk.h"
#include "CFrameCopier.h"
#include "SdlKeyMap.h"
#include "VideoDriverCheck.h"
#include "X11Connection.h"

namespace {

constexpr Color kDesktopColor = Rgb(0x3A, 0x6E, 0xA5);

std::int64_t SteadyNs() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

bool IsPlainRgb32(const SDL_PixelFormat* f) {
  return f->BytesPerPixel == 4 && f->Rmask == 0xFF0000 && f->Gmask == 0x00FF00 && f->Bmask == 0x0000FF;
}

SDL_Rect ToSdl(const Rect& rc) { return {rc.left, rc.top, rc.Width(), rc.Height()}; }

void SetHints() {
  // On X11 the default routes every present through software OpenGL, at
  // 7-12 ms a frame; the plain window surface takes about 0.5 ms.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  // An input method shows its own composition window in the name field.
  SDL_SetHint(SDL_HINT_IME_INTERNAL_EDITING, "1");
  // The click that brings the window forward also counts, as on Windows.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  // A tutor left alone may let the screen saver start.
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
}

}  // namespace

#if defined(__SANITIZE_ADDRESS__)
// The session-bus library that SDL opens for input methods keeps a buffer
// it never frees when no bus answers; a leak check of ours should not fail
// on it.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\n"; }
#endif

namespace {

// A window that does not fit would open partly off the screen, where nothing
// shows that anything is wrong: it is refused, saying both sizes.
bool WindowFitsDisplay(const SDL_Rect& rcWin, Size window, PixelScale scale, std::string& strProblem) {
  SDL_Rect rcDisplay;
  if (SDL_GetDisplayBounds(0, &rcDisplay) != 0) return true;  // nothing to compare with
  if (rcWin.w <= rcDisplay.w && rcWin.h <= rcDisplay.h) return true;
  char szText[200];
  if (scale.IsOne()) {
    std::snprintf(szText, sizeof szText, "the window of %dx%d is larger than the screen of %dx%d", window.cx,
                  window.cy, rcDisplay.w, rcDisplay.h);
  } else {
    std::snprintf(szText, sizeof szText,
                  "the window of %dx%d at scale %s (%dx%d pixels) is larger than the screen of %dx%d", window.cx,
                  window.cy, displayscale::Text(scale).c_str(), rcWin.w, rcWin.h, rcDisplay.w, rcDisplay.h);
  }
  strProblem = szText;
  return false;
}

// The display's density in dots an inch, 0 when nothing can tell.
double DisplayDpi() {
  float fDiagonal = 0, fHorizontal = 0, fVertical = 0;
  if (SDL_GetDisplayDPI(0, &fDiagonal, &fHorizontal, &fVertical) == 0 && fHorizontal > 0) return fHorizontal;
  const char* pszDriver = SDL_GetCurrentVideoDriver();
  return pszDriver != nullptr && std::string_view(pszDriver) == "x11" ? x11connection::ScreenDpi() : 0;
}

// The scale asked for, or with auto the one the display's density asks for.
PixelScale ChooseScale(const SdlBackendOptions& options) {
  if (!options.m_bAutoScale) return options.m_scale;
  SDL_Rect rcDisplay;
  if (SDL_GetDisplayBounds(0, &rcDisplay) != 0) return {};
  return displayscale::Auto(DisplayDpi(), {rcDisplay.w, rcDisplay.h}, options.m_window, options.m_smallest);
}

std::string WithSdlError(const char* pszWhat) { return std::string(pszWhat) + ": " + SDL_GetError(); }

}  // namespace

std::unique_ptr<CSdlBackend> CSdlBackend::Create(const SdlBackendOptions& options, std::string& strProblem) {
  SetHints();
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    strProblem = WithSdlError("cannot open a window");
    return nullptr;
  }
  // SDL reads the hint from the SDL_VIDEODRIVER environment setting.
  const char* pszDriver = SDL_GetCurrentVideoDriver();
  const char* pszAsked = SDL_GetHint(SDL_HINT_VIDEODRIVER);
  if (sdlvideo::MeansNoScreen(pszDriver ? pszDriver : "", pszAsked ? pszAsked : "")) {
    strProblem = "no display: set DISPLAY, or use --headless";
    SDL_Quit();
    return nullptr;
  }
  const PixelScale scale = ChooseScale(options);
  SDL_Rect rcWin{SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 0, 0};
  const bool bWindowed = options.m_window.cx > 0 && options.m_window.cy > 0;
  if (bWindowed) {
    rcWin.w = scale.ToDevice(options.m_window.cx);
    rcWin.h = scale.ToDevice(options.m_window.cy);
    if (!WindowFitsDisplay(rcWin, options.m_window, scale, strProblem)) {
      SDL_Quit();
      return nullptr;
    }
  } else if (SDL_GetDisplayBounds(0, &rcWin) != 0) {
    strProblem = WithSdlError("cannot find the display's size");
    SDL_Quit();
    return nullptr;
  }
  const Size device{rcWin.w, rcWin.h};
  if (scale.ToLayoutFloor(device.cx) <= 0 || scale.ToLayoutFloor(device.cy) <= 0) {
    strProblem = "the display is too small for a scale of " + displayscale::Text(scale);
    SDL_Quit();
    return nullptr;
  }
  const std::string strTitle = options.m_strTitle.empty() ? std::string("window") : options.m_strTitle;
  SDL_Window* pWindow = SDL_CreateWindow(strTitle.c_str(), rcWin.x, rcWin.y, rcWin.w, rcWin.h,
                                         SDL_WINDOW_BORDERLESS | SDL_WINDOW_SHOWN);
  if (!pWindow || !SDL_GetWindowSurface(pWindow)) {
    strProblem = WithSdlError("cannot open a window");
    if (pWindow) SDL_DestroyWindow(pWindow);
    SDL_Quit();
    return nullptr;
  }
  std::unique_ptr<CSdlBackend> p(new CSdlBackend(pWindow, device, scale, options.m_strTimingLog));
  p->m_bWindowed = bWindowed;
  return p;
}

CSdlBackend::CSdlBackend(SDL_Window* pWindow, Size device, PixelScale scale, const std::string& strTimingLog)
    : m_pWindow(pWindow),
      m_scale(scale),
      m_pSound(std::make_unique<CSdlSound>()),
      m_nDisplayFd(x11connection::DisplayFd(pWindow)) {
  if (!strTimingLog.empty()) OpenTimingLog(strTimingLog);
  // SDL starts with text input on; keys of the practice screens must never
  // reach an input method.
  SDL_StopTextInput();
  SDL_RaiseWindow(m_pWindow);
  SDL_SetWindowInputFocus(m_pWindow);
  SDL_Surface* s = SDL_GetWindowSurface(m_pWindow);
  if (CanDrawInto(s, device)) {
    m_screen.Attach(static_cast<Color*>(s->pixels), device.cx, device.cy);
    m_screen.Fill(kDesktopColor);
  } else {
    m_screen = CPixelImage(device.cx, device.cy, kDesktopColor);
    // What the screen does not cover keeps the desktop colour.
    if (s) SDL_FillRect(s, nullptr, MapColor(s, kDesktopColor));
  }
  m_screen.SetScale(m_scale);
  PresentAll();
}

bool CSdlBackend::CanDrawInto(const SDL_Surface* s, Size device) const {
  // The screen can simply be the window's surface where a pixel is a pixel
  // of ours: our own 0x00RRGGBB layout, rows back to back.
  return s != nullptr && !SDL_MUSTLOCK(s) && IsPlainRgb32(s->format) && s->format->Amask == 0 &&
         s->w == device.cx && s->h == device.cy && s->pitch == s->w * 4 && s->pixels != nullptr;
}

std::uint32_t CSdlBackend::MapColor(const SDL_Surface* s, Color c) {
  return SDL_MapRGB(s->format, RedOf(c), GreenOf(c), BlueOf(c));
}

void CSdlBackend::RebindSurface() {
  // SDL makes the surface anew after the window system changed the window's
  // size; until it is asked for the new one the old one still holds the screen.
  const Size device{m_screen.Width(), m_screen.Height()};
  m_screen.Detach();
  SDL_Surface* s = SDL_GetWindowSurface(m_pWindow);
  if (!CanDrawInto(s, device)) {
    if (s) SDL_FillRect(s, nullptr, MapColor(s, kDesktopColor));
    return;
  }
  const CPixelImage shown = std::move(m_screen);
  m_screen.Attach(static_cast<Color*>(s->pixels), device.cx, device.cy);
  m_screen.SetScale(m_scale);
  std::copy(shown.Row(0), shown.Row(0) + static_cast<std::size_t>(device.cx) * device.cy, m_screen.Row(0));
}

CSdlBackend::~CSdlBackend() {
  if (m_pTiming) std::fclose(m_pTiming);
  for (SDL_Cursor* p : m_arrCursors)
    if (p) SDL_FreeCursor(p);
  m_pSound.reset();
  SDL_DestroyWindow(m_pWindow);
  SDL_Quit();
}

void CSdlBackend::OpenTimingLog(const std::string& path) {
  m_pTiming = std::fopen(path.c_str(), "w");
  if (!m_pTiming) return;
  std::fprintf(m_pTiming, "created %lld\n", static_cast<long long>(SteadyNs()));
  std::fflush(m_pTiming);
}

std::int64_t CSdlBackend::NowMs() { return static_cast<std::int64_t>(SDL_GetTicks64()); }

// ---- presenting ----

void CSdlBackend::Present(const std::vector<Rect>& arrDirty, const CaretOverlay& caret) {
  m_caret = caret;
  m_caret.m_rcScreen = ToDevice(caret.m_rcScreen);
  std::vector<Rect> arrDevice;
  arrDevice.reserve(arrDirty.size());
  for (const Rect& rc : arrDirty) arrDevice.push_back(ToDevice(rc));
  CopyRects(arrDevice);
  if (m_bTextInput && caret.m_bVisible && !(caret.m_rcScreen == m_rcTextInput)) {
    // The input method puts its candidate window by the caret.
    m_rcTextInput = caret.m_rcScreen;
    SDL_Rect rc = ToSdl(ToDevice(m_rcTextInput));
    SDL_SetTextInputRect(&rc);
  }
  NoteKeyPresented();
}

void CSdlBackend::PresentAll() { CopyRects({{0, 0, m_screen.Width(), m_screen.Height()}}); }

// Rectangles from here on are the window's own pixels.
void CSdlBackend::UpdateInPlace(const std::vector<Rect>& arrScreenRects) {
  const Rect rcScreen{0, 0, m_screen.Width(), m_screen.Height()};
  m_arrUpdate.clear();
  for (const Rect& rc : arrScreenRects) {
    const Rect rcPart = rc.Intersect(rcScreen);
    if (!rcPart.IsEmpty()) m_arrUpdate.push_back(ToSdl(rcPart));
  }
  // The caret is shown inverted over what lies under it only while the
  // window system takes the pixels; the screen itself never holds it.
  const Rect rcCaret = m_caret.m_bVisible ? m_caret.m_rcScreen.Intersect(rcScreen) : Rect{};
  auto invert = [&] {
    for (int y = rcCaret.top; y < rcCaret.bottom; ++y)
      for (Color* p = m_screen.Row(y) + rcCaret.left; p != m_screen.Row(y) + rcCaret.right; ++p) *p ^= 0xFFFFFF;
  };
  if (!rcCaret.IsEmpty()) {
    invert();
    m_arrUpdate.push_back(ToSdl(rcCaret));
  }
  // SDL hands the pixels to the window system before it returns.
  const bool bShown =
      m_arrUpdate.empty() ||
      SDL_UpdateWindowSurfaceRects(m_pWindow, m_arrUpdate.data(), static_cast<int>(m_arrUpdate.size())) == 0;
  if (!rcCaret.IsEmpty()) invert();
  if (!bShown) {
    // The surface went with a change of the window's size.
    RebindSurface();
    if (m_screen.IsAttached())
      SDL_UpdateWindowSurface(m_pWindow);
    else
      CopyRects({rcScreen});
  }
}

void CSdlBackend::CopyRects(const std::vector<Rect>& arrScreenRects) {
  if (m_screen.IsAttached()) {
    UpdateInPlace(arrScreenRects);
    NoteFirstPresent();
    return;
  }
  SDL_Surface* s = SDL_GetWindowSurface(m_pWindow);
  if (!s) return;
  if (SDL_MUSTLOCK(s) && SDL_LockSurface(s) != 0) return;
  const bool bDirect = IsPlainRgb32(s->format);
  const Size size{s->w, s->h};
  if (!bDirect) m_arrScratch.resize(static_cast<std::size_t>(size.cx) * size.cy);
  std::uint8_t* pTarget =
      bDirect ? static_cast<std::uint8_t*>(s->pixels) : reinterpret_cast<std::uint8_t*>(m_arrScratch.data());
  const int nPitch = bDirect ? s->pitch : size.cx * 4;
  CFrameCopier copier(pTarget, nPitch, size, 1, bDirect ? s->format->Amask : 0);
  if (m_caret.m_bVisible) copier.SetInverted(m_caret.m_rcScreen);
  m_arrUpdate.clear();
  auto copy = [&](const Rect& rc) {
    Rect rcWin = copier.Copy(m_screen, rc);
    if (rcWin.IsEmpty()) return;
    if (!bDirect) {
      // Any other surface format: converted from the scratch copy.
      const std::size_t nFrom = static_cast<std::size_t>(rcWin.top) * nPitch + static_cast<std::size_t>(rcWin.left) * 4;
      const std::size_t nTo = static_cast<std::size_t>(rcWin.top) * s->pitch +
                              static_cast<std::size_t>(rcWin.left) * s->format->BytesPerPixel;
      SDL_ConvertPixels(rcWin.Width(), rcWin.Height(), SDL_PIXELFORMAT_RGB888, pTarget + nFrom, nPitch,
                        s->format->format, static_cast<std::uint8_t*>(s->pixels) + nTo, s->pitch);
    }
    m_arrUpdate.push_back(ToSdl(rcWin));
  };
  for (const Rect& rc : arrScreenRects) copy(rc);
  // The caret is copied again, inverted, with every present: what lay under
  // it may have been redrawn, and copying it twice changes nothing.
  if (m_caret.m_bVisible) copy(m_caret.m_rcScreen);
  if (SDL_MUSTLOCK(s)) SDL_UnlockSurface(s);
  if (!m_arrUpdate.empty())
    SDL_UpdateWindowSurfaceRects(m_pWindow, m_arrUpdate.data(), static_cast<int>(m_arrUpdate.size()));
  NoteFirstPresent();
}

void CSdlBackend::NoteFirstPresent() {
  if (m_pTiming && !m_bPresented) {
    std::fprintf(m_pTiming, "first-present %lld\n", static_cast<long long>(SteadyNs()));
    std::fflush(m_pTiming);
  }
  m_bPresented = true;
}

// ---- input ----

bool CSdlBackend::WaitEvent(InputEvent& ev, std::int64_t nDeadlineMs) {
  NoteWaitBegins();
  ApplyCursorShape();
  m_children.Reap();
  for (;;) {
    if (!m_pending.empty()) {
      ev = std::move(m_pending.front());
      m_pending.pop_front();
      return true;
    }
    // Input that has already come goes before the timers that are due.
    SDL_Event e;
    if (SDL_PollEvent(&e)) {
      Translate(e);
      continue;
    }
    const std::int64_t nNow = NowMs();
    if (nDeadlineMs >= 0 && nNow >= nDeadlineMs) return false;
    std::int64_t nWake = nDeadlineMs;
    const std::int64_t nSound = m_pSound->Tick(nNow);
    if (nSound >= 0 && (nWake < 0 || nSound < nWake)) nWake = nSound;
    SleepUntilInput(nWake < 0 ? -1 : static_cast<int>(std::clamp<std::int64_t>(nWake - nNow, 1, INT_MAX)));
  }
}

void CSdlBackend::SleepUntilInput(int nTimeoutMs) {
  if (m_nDisplayFd >= 0) {
    // The poll above has read everything the server had sent and flushed
    // what we had for it, so the connection wakes us for the next input.
    pollfd p{m_nDisplayFd, POLLIN, 0};
    ::poll(&p, 1, nTimeoutMs);
    return;
  }
  SDL_Event e;
  const int nGot = nTimeoutMs < 0 ? SDL_WaitEvent(&e) : SDL_WaitEventTimeout(&e, nTimeoutMs);
  if (nGot)
    Translate(e);
  else if (nTimeoutMs < 0)
    SDL_Delay(10);  // the event source failed: do not spin
}

InputEvent& CSdlBackend::Push(InputKind kind, std::uint32_t nTimestamp) {
  InputEvent& ev = m_pending.emplace_back();
  ev.m_kind = kind;
  ev.m_nTimeMs = nTimestamp;
  return ev;
}

void CSdlBackend::Translate(const SDL_Event& e) {
  switch (e.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      TranslateKey(e.key);
      break;
    case SDL_TEXTINPUT:
      if (m_bTextInput) {
        std::string strGbk;
        gbk::FromUtf8(std::string_view(e.text.text), strGbk);
        if (!strGbk.empty()) Push(InputKind::kText, e.text.timestamp).m_strText = std::move(strGbk);
      }
      break;
    case SDL_MOUSEMOTION:
      TranslateMotion(e.motion);
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      TranslateButton(e.button);
      break;
    case SDL_MOUSEWHEEL:
      TranslateWheel(e.wheel);
      break;
    case SDL_WINDOWEVENT:
      TranslateWindow(e.window);
      break;
    case SDL_QUIT:
      Push(InputKind::kCloseRequest, e.quit.timestamp);
      break;
    default:
      break;
  }
}

void CSdlBackend::TranslateKey(const SDL_KeyboardEvent& key) {
  const unsigned nVk = sdlkeys::VirtualKeyForScancode(key.keysym.scancode);
  const Uint16 nMods = key.keysym.mod;
  // Alt itself comes too, so that the desktop and a box's fields know it is held
  // (Alt+Down); with no box up its press goes no further, being a chord's.
  if (nVk == 0) return;
  if (key.type == SDL_KEYUP) {
    Push(InputKind::kKeyUp, key.timestamp).m_nVirtKey = nVk;
    return;
  }
  InputEvent& down = Push(InputKind::kKeyDown, key.timestamp);
  down.m_nVirtKey = nVk;
  down.m_bRepeat = key.repeat != 0;
  // An Alt chord is one of the program's keys, never typing.
  if (sdlkeys::IsSystemKey(nVk, nMods)) {
    down.m_nFlags = kKeyAltHeld;
    return;
  }
  const unsigned nChar = sdlkeys::CharForKeyDown(nVk, nMods);
  // While a text field takes text, printable characters come from the text
  // input (through the input method); control characters still come here.
  if (nChar == 0 || (m_bTextInput && nChar >= 0x20 && nChar != 0x7F)) return;
  Push(InputKind::kChar, key.timestamp).m_nChar = nChar;
  if (m_pTiming && !key.repeat) m_nKeyTakenNs = SteadyNs();
}

// Positions left of or above the window (a captured drag) stay negative.
Point CSdlBackend::ToScreen(int x, int y) const { return {m_scale.ToLayoutFloor(x), m_scale.ToLayoutFloor(y)}; }

unsigned CSdlBackend::MouseFlags() const {
  const SDL_Keymod nMods = SDL_GetModState();
  return m_nButtons | ((nMods & KMOD_SHIFT) ? kMkShift : 0) | ((nMods & KMOD_CTRL) ? kMkControl : 0);
}

void CSdlBackend::TranslateMotion(const SDL_MouseMotionEvent& motion) {
  // Windows hands a program one move for a run of them; so do we.
  SDL_MouseMotionEvent last = motion;
  SDL_Event next;
  while (SDL_PeepEvents(&next, 1, SDL_PEEKEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) == 1 && next.type == SDL_MOUSEMOTION &&
         SDL_PeepEvents(&next, 1, SDL_GETEVENT, SDL_MOUSEMOTION, SDL_MOUSEMOTION) == 1)
    last = next.motion;
  const Point pt = ToScreen(last.x, last.y);
  const unsigned nFlags = MouseFlags();
  if (pt == m_ptLastMove && nFlags == m_nLastMoveFlags) return;
  m_ptLastMove = pt;
  m_nLastMoveFlags = nFlags;
  InputEvent& ev = Push(InputKind::kMouseMove, last.timestamp);
  ev.m_pt = pt;
  ev.m_nFlags = nFlags;
}

void CSdlBackend::TranslateButton(const SDL_MouseButtonEvent& button) {
  unsigned nMask = 0;
  switch (button.button) {
    case SDL_BUTTON_LEFT:
      nMask = kMkLButton;
      break;
    case SDL_BUTTON_RIGHT:
      nMask = kMkRButton;
      break;
    case SDL_BUTTON_MIDDLE:
      nMask = kMkMButton;
      break;
    default:
      return;
  }
  const bool bDown = button.type == SDL_MOUSEBUTTONDOWN;
  m_nButtons = bDown ? (m_nButtons | nMask) : (m_nButtons & ~nMask);
  // Only the left button has messages of its own in the program.
  if (nMask != kMkLButton) return;
  const Point pt = ToScreen(button.x, button.y);
  m_ptLastMove = pt;
  m_nLastMoveFlags = MouseFlags();
  InputEvent& ev = Push(bDown ? InputKind::kMouseDown : InputKind::kMouseUp, button.timestamp);
  ev.m_pt = pt;
  ev.m_nFlags = m_nLastMoveFlags;
  // A click acts on its release (a menu item, a list entry).
  if (m_pTiming && !bDown) m_nClickTakenNs = SteadyNs();
}

void CSdlBackend::TranslateWheel(const SDL_MouseWheelEvent& wheel) {
  const int nNotches = wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -wheel.y : wheel.y;
  if (nNotches == 0) return;
  // The wheel event has no position of its own: it turns where the pointer last was.
  InputEvent& ev = Push(InputKind::kMouseWheel, wheel.timestamp);
  ev.m_pt = m_ptLastMove;
  ev.m_nFlags = MouseFlags();
  ev.m_nWheel = nNotches * 120;
}

void CSdlBackend::TranslateWindow(const SDL_WindowEvent& win) {
  switch (win.event) {
    case SDL_WINDOWEVENT_FOCUS_GAINED:
      Push(InputKind::kFocusIn, win.timestamp);
      break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
      Push(InputKind::kFocusOut, win.timestamp);
      break;
    case SDL_WINDOWEVENT_SIZE_CHANGED:
      if (m_screen.IsAttached()) RebindSurface();
      PresentAll();
      break;
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_RESTORED:
      // The window system lost what was shown (or the surface was made anew).
      PresentAll();
      break;
    default:
      break;
  }
}

std::string CSdlBackend::HintForScreenOf(Size minimum) const {
  // Only an option that works on this display is worth naming.
  SDL_Rect rcDisplay;
  if (SDL_GetDisplayBounds(0, &rcDisplay) != 0 || rcDisplay.w < minimum.cx || rcDisplay.h < minimum.cy) return {};
  const Size display{rcDisplay.w, rcDisplay.h};
  if (m_bWindowed) {
    // The smallest window, at the largest scale (up to this one) it fits at.
    const PixelScale s = displayscale::LargestFitting(m_scale, display, minimum, {});
    std::string str = "--window " + std::to_string(minimum.cx) + "x" + std::to_string(minimum.cy);
    return s == m_scale ? str : str + " --scale " + displayscale::Text(s);
  }
  const PixelScale s = displayscale::LargestFitting(m_scale, display, {}, minimum);
  return s == m_scale ? std::string() : "--scale " + displayscale::Text(s);
}

void CSdlBackend::SetWindowDragArea(const Rect& rcScreen) {
  // Full screen there is nowhere to move to.
  if (!m_bWindowed || rcScreen == m_rcDragArea) return;
  m_rcDragArea = rcScreen;
  // The window is borderless, so the window manager offers no title bar of
  // its own: the hit test tells it where ours is, and it moves the window.
  SDL_SetWindowHitTest(m_pWindow, m_rcDragArea.IsEmpty() ? nullptr : &CSdlBackend::HitTest, this);
}

SDL_HitTestResult CSdlBackend::HitTest(SDL_Window*, const SDL_Point* pPoint, void* pData) {
  const auto* pThis = static_cast<const CSdlBackend*>(pData);
  return pThis->m_rcDragArea.Contains(pThis->ToScreen(pPoint->x, pPoint->y)) ? SDL_HITTEST_DRAGGABLE
                                                                             : SDL_HITTEST_NORMAL;
}

void ShowStandaloneMessageBox(const std::string& strTitle, const std::string& strTextUtf8) {
  // SDL draws this box itself, in a window of its own: it needs neither our
  // window nor our fonts. Where no box can be shown, standard error has said it.
  SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, strTitle.c_str(), strTextUtf8.c_str(), nullptr);
}

// ---- cursor, text input, sound, shell ----

void CSdlBackend::SetCursorShape(CursorShape shape) {
  // Shown when the program next waits: a shape that is replaced before then
  // (the splash's wait cursor during a quick start) is never made at all,
  // and loading a cursor from its theme never holds up a frame.
  m_cursorWanted = shape;
}

void CSdlBackend::ApplyCursorShape() {
  if (m_cursorWanted == m_cursor) return;
  m_cursor = m_cursorWanted;
  const int n = static_cast<int>(m_cursor);
  if (n < 0 || n > 2) return;
  if (!m_arrCursors[n]) {
    static constexpr SDL_SystemCursor kShapes[] = {SDL_SYSTEM_CURSOR_ARROW, SDL_SYSTEM_CURSOR_WAIT,
                                                   SDL_SYSTEM_CURSOR_IBEAM};
    m_arrCursors[n] = SDL_CreateSystemCursor(kShapes[n]);
  }
  if (m_arrCursors[n]) SDL_SetCursor(m_arrCursors[n]);
}

void CSdlBackend::SetTextInput(bool bOn) {
  if (bOn == m_bTextInput) return;
  m_bTextInput = bOn;
  m_rcTextInput = {};
  if (bOn)
    SDL_StartTextInput();
  else
    SDL_StopTextInput();
}

std::string CSdlBackend::GetClipboardText() {
  if (SDL_HasClipboardText() != SDL_TRUE) return {};
  char* psz = SDL_GetClipboardText();
  if (psz == nullptr) return {};
  std::string strText = psz;
  SDL_free(psz);
  return strText;
}

void CSdlBackend::PlayWave(const std::uint8_t* pData, std::size_t nSize) { m_pSound->Play(pData, nSize, NowMs()); }

void CSdlBackend::OpenUrl(const std::string& url) {
  const std::string strUtf8 = gbk::ToUtf8(url);
  // An address that starts with a dash would be read as an option.
  if (strUtf8.empty() || strUtf8[0] == '-') return;
  m_children.Start({"xdg-open", strUtf8});
}

// ---- timing log ----

void CSdlBackend::NoteWaitBegins() {
  if (!m_bWaited) {
    m_bWaited = true;
    if (m_pTiming) {
      std::fprintf(m_pTiming, "first-wait %lld\n", static_cast<long long>(SteadyNs()));
      std::fflush(m_pTiming);
    }
    // The audio driver comes up once the first screen is shown, so sounds
    // are ready without slowing the start.
    m_pSound->Init();
  }
  // A key or click that changed nothing on the screen is not measured.
  if (m_pending.empty()) {
    m_nKeyTakenNs = -1;
    m_nClickTakenNs = -1;
  }
}

void CSdlBackend::NoteKeyPresented() {
  if (!m_pending.empty() || !m_pTiming) return;
  if (m_nKeyTakenNs >= 0) {
    std::fprintf(m_pTiming, "key %lld\n", static_cast<long long>(SteadyNs() - m_nKeyTakenNs));
    m_nKeyTakenNs = -1;
  }
  if (m_nClickTakenNs >= 0) {
    std::fprintf(m_pTiming, "click %lld\n", static_cast<long long>(SteadyNs() - m_nClickTakenNs));
    m_nClickTakenNs = -1;
  }
  std::fflush(m_pTiming);
}
