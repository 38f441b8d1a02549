// The text floor: the least a program of our kind must do before a learner
// sees its first words. One borderless SDL2 window the size of the display
// (or WxH), filled, one line of text drawn with FreeType from one font file,
// presented once; then it waits for input like the tutor does. Its times go
// to the timing log the tutor writes (DACTYRA_TIMING_LOG): "first-present"
// and "first-wait", on the monotonic clock.
//   text_floor FONT_FILE [FACE_INDEX [WxH]]
#include <SDL2/SDL.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <time.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

long long MonotonicNs() {
  timespec t{};
  clock_gettime(CLOCK_MONOTONIC, &t);
  return static_cast<long long>(t.tv_sec) * 1000000000LL + t.tv_nsec;
}

// The line drawn: UTF-8 decoded by hand, so nothing but SDL and FreeType runs.
std::u32string Decode(const char* psz) {
  std::u32string out;
  for (const auto* p = reinterpret_cast<const unsigned char*>(psz); *p;) {
    char32_t c = *p;
    int n = c < 0x80 ? 0 : c < 0xE0 ? 1 : c < 0xF0 ? 2 : 3;
    c &= n == 0 ? 0x7F : n == 1 ? 0x1F : n == 2 ? 0x0F : 0x07;
    ++p;
    for (; n > 0 && *p; --n, ++p) c = (c << 6) | (*p & 0x3F);
    out += c;
  }
  return out;
}

// Blends one glyph's coverage in colour onto a 32-bit surface.
void DrawGlyph(SDL_Surface* s, const FT_Bitmap& bm, int x0, int y0, std::uint32_t rgb) {
  for (unsigned y = 0; y < bm.rows; ++y) {
    const int ty = y0 + static_cast<int>(y);
    if (ty < 0 || ty >= s->h) continue;
    auto* row = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(s->pixels) + ty * s->pitch);
    for (unsigned x = 0; x < bm.width; ++x) {
      const int tx = x0 + static_cast<int>(x);
      if (tx < 0 || tx >= s->w) continue;
      const unsigned a = bm.buffer[y * bm.pitch + x];
      const std::uint32_t d = row[tx];
      auto mix = [&](int shift) {
        const unsigned f = (rgb >> shift) & 0xFF, b = (d >> shift) & 0xFF;
        return ((f * a + b * (255 - a)) / 255) << shift;
      };
      row[tx] = mix(16) | mix(8) | mix(0);
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: text_floor FONT_FILE [FACE_INDEX [WxH]]\n");
    return 2;
  }
  const int nFace = argc > 2 ? std::atoi(argv[2]) : 0;
  int w = 0, h = 0;
  if (argc > 3) std::sscanf(argv[3], "%dx%d", &w, &h);
  const char* pszLog = std::getenv("DACTYRA_TIMING_LOG");
  std::FILE* pLog = pszLog ? std::fopen(pszLog, "w") : nullptr;

  // The same window the tutor opens: no OpenGL between us and the pixels.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    std::fprintf(stderr, "SDL: %s\n", SDL_GetError());
    return 1;
  }
  SDL_Rect rc{SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h};
  if (w <= 0 || h <= 0) SDL_GetDisplayBounds(0, &rc);
  SDL_Window* pWindow = SDL_CreateWindow("text_floor", rc.x, rc.y, rc.w, rc.h, SDL_WINDOW_BORDERLESS | SDL_WINDOW_SHOWN);
  SDL_Surface* s = pWindow ? SDL_GetWindowSurface(pWindow) : nullptr;
  if (!s || s->format->BytesPerPixel != 4) {
    std::fprintf(stderr, "no 32-bit window surface\n");
    return 1;
  }
  SDL_FillRect(s, nullptr, SDL_MapRGB(s->format, 0x3A, 0x6E, 0xA5));

  FT_Library pLibrary = nullptr;
  FT_Face pFace = nullptr;
  if (FT_Init_FreeType(&pLibrary) != 0 || FT_New_Face(pLibrary, argv[1], nFace, &pFace) != 0) {
    std::fprintf(stderr, "cannot open the font %s\n", argv[1]);
    return 1;
  }
  FT_Set_Pixel_Sizes(pFace, 0, 21);
  int x = rc.w / 2 - 200;
  const int nBaseline = rc.h / 2;
  for (char32_t c : Decode("欢迎使用 Dactyra：一个练习打字的软件")) {
    if (FT_Load_Char(pFace, c, FT_LOAD_RENDER | FT_LOAD_NO_HINTING) != 0) continue;
    DrawGlyph(s, pFace->glyph->bitmap, x + pFace->glyph->bitmap_left, nBaseline - pFace->glyph->bitmap_top, 0xE6C8FE);
    x += static_cast<int>(pFace->glyph->advance.x >> 6);
  }
  SDL_UpdateWindowSurface(pWindow);
  const long long nPresented = MonotonicNs();
  if (pLog) {
    std::fprintf(pLog, "first-present %lld\nfirst-wait %lld\n", nPresented, nPresented);
    std::fflush(pLog);
  }

  SDL_Event e;
  while (SDL_WaitEvent(&e) && e.type != SDL_QUIT) {
  }
  FT_Done_Face(pFace);
  FT_Done_FreeType(pLibrary);
  SDL_DestroyWindow(pWindow);
  SDL_Quit();
  if (pLog) std::fclose(pLog);
  return 0;
}
