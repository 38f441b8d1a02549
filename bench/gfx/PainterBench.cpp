// Goals: a full 1024 x 768 page with about 600 glyphs and a few bitmaps in a
// median of 2 ms or less at scale 1, and well inside a page switch's 50 ms
// at the larger scales (1.5, 2: the argument is the scale in quarters); one
// typed character cell and its caret in 20 us, at either scale.
#include <benchmark/benchmark.h>

#include "CFontEngine.h"
#include "CFreeTypeFontEngine.h"
#include "CGbk.h"
#include "CPainter.h"

namespace {

struct CountingSink : IDamageSink {
  int n = 0;
  void OnDamage(const Rect&) override { ++n; }
};

CPixelImage Picture(int w, int h, Color seed) {
  CPixelImage img(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) img.SetPixel(x, y, (seed * (x + 1) + static_cast<Color>(y) * 0x010203) & 0xFFFFFF);
  return img;
}

void BM_FullPage(benchmark::State& state) {
  CPixelImage screen = CPixelImage::ForLayout(1024, 768, PixelScale::FromQuarters(static_cast<int>(state.range(0))));
  CountingSink sink;
  const CPixelImage header = Picture(400, 60, 0x112233);
  const CPixelImage item = Picture(110, 20, 0x0A0B0C);
  const CPixelImage keyboard = Picture(300, 100, 0x050607);
  const std::string zh = gbk::Text(u8"五笔字型输入法是一种按字形编码的汉字输入方法，练习时先熟悉字根的键位分布。");
  const std::string en = "The quick brown fox jumps over the lazy dog and types on.";
  const CTextFont song = SongFont(20);
  const CTextFont times = TimesFont(30);
  const CTextFont label = SongFont(16, 600);
  // Warm the glyph cache, as the first paint of a page does.
  {
    CPainter dc(screen);
    dc.TextOut(0, 0, zh + en, song, 0);
    dc.TextOut(0, 0, en, times, 0);
    dc.TextOut(0, 0, zh, label, 0);
  }
  int nGlyphs = 0;
  for (auto _ : state) {
    CPainter dc(screen, {0, 20}, {{0, 20, 1024, 768}}, &sink);
    dc.FillRect({0, 0, 1024, 748}, 0x535396);
    dc.DrawEdge({0, 0, 1024, 748}, kEdgeRaisedOuter | kEdgeSunkenInner);
    dc.Blit(20, 10, 400, 60, header, 0, 0);
    for (int i = 0; i < 5; ++i) dc.StretchBlit({30, 90 + 22 * i, 140, 110 + 22 * i}, item, {0, 0, 110, 20});
    dc.StretchBlit({30, 90, 140, 110}, item, {0, 0, 110, 20}, BlitOp::kSrcInvert);
    dc.Blit(600, 600, 300, 100, keyboard, 0, 0, BlitOp::kSrcAnd);
    nGlyphs = 0;
    for (int line = 0; line < 6; ++line) {  // Chinese lines of 36 characters
      dc.TextOut(180, 90 + 30 * line, zh, song, 0xFFFFFF);
      nGlyphs += 36;
    }
    for (int line = 0; line < 6; ++line) {  // Latin lines of 57 characters
      dc.TextOut(40, 300 + 40 * line, en, times, 0xFAC8FE);
      nGlyphs += 57;
    }
    nGlyphs += 20;
    dc.DrawText({180, 50, 1000, 90}, zh.substr(0, 40), label, kDtWordBreak | kDtCenter, 0xFFFFFF);
    benchmark::DoNotOptimize(screen.Row(400)[500]);
  }
  state.counters["glyphs"] = nGlyphs;
}
BENCHMARK(BM_FullPage)->Arg(4)->Arg(6)->Arg(8)->Unit(benchmark::kMillisecond);

void BM_TypedCharacterAndCaret(benchmark::State& state) {
  CPixelImage screen =
      CPixelImage::ForLayout(1024, 768, PixelScale::FromQuarters(static_cast<int>(state.range(0))), 0x000000);
  CountingSink sink;
  const CTextFont times = TimesFont(30);
  const CPixelImage caret(16, 3, 0xFFFFFF);
  CPainter(screen).TextOut(0, 0, "e", times, 0);  // cached, as after the first page
  int x = 40;
  for (auto _ : state) {
    CPainter dc(screen, {0, 20}, {{0, 20, 1024, 768}}, &sink);
    // The caret off at its old place, the character recoloured, the caret on at the next cell.
    dc.Blit(x, 70, 16, 3, caret, 0, 0, BlitOp::kSrcInvert);
    dc.TextOut(x, 40, "e", times, 0x00FF00);
    const int w = CFontEngine::Instance().CharWidth(times, 'e');
    dc.Blit(x + w, 70, 16, 3, caret, 0, 0, BlitOp::kSrcInvert);
    x = x + w > 900 ? 40 : x + w;
    benchmark::DoNotOptimize(screen.Row(60)[x]);
  }
}
BENCHMARK(BM_TypedCharacterAndCaret)->Arg(4)->Arg(8)->Unit(benchmark::kMicrosecond);

void BM_GlyphCacheMiss(benchmark::State& state) {
  // A fresh engine per run, so every glyph is rendered once: the cost of the
  // first paint of a page of new characters.
  CFreeTypeFontEngine engine;
  engine.GetGlyph(SongFont(22), U'a');  // faces opened outside the timing
  char32_t cp = 0x4E00;
  for (auto _ : state) {
    const CGlyph& g = engine.GetGlyph(SongFont(22), cp++);
    benchmark::DoNotOptimize(g.m_nAdvance);
  }
}
BENCHMARK(BM_GlyphCacheMiss)->Unit(benchmark::kMicrosecond)->Iterations(3000);

}  // namespace
