// How crisp the small 宋体 text of three screens is with each way of drawing
// it: the share of the text's pixels that come within 16 levels (on every
// channel) of the text colour. Text is drawn as those screens draw it (face,
// size, colour) on their background colour; "gamma" blends the smoothed
// outlines in linear light instead of in the stored values. Run by hand:
//   small_text_bench
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "CFreeTypeFontEngine.h"
#include "CGbk.h"
#include "CTextFont.h"
#include "Geometry.h"

namespace {

struct Sample {
  const char* m_pszScreen;
  CTextFont m_font;
  Color m_ink;
  Color m_paper;
  const char8_t* m_pszText;
};

// The results table (its headings and figures at 16 px, the course names at
// 12 px), the exercise list (Times New Roman 15 px, whose Chinese comes from
// the 宋体 face) and the welcome box (21 px body text), on their pages.
const Sample kSamples[] = {
    {"results table 16 px", SongFont(16, 300), Rgb(0xE6, 0xC8, 0xFE), Rgb(0x53, 0x53, 0x96),
     u8"课程 指法练习 五笔练习 速度 正确率 退格 成绩 级别 字/分 1 2 3 45 67 89 100"},
    {"results table 12 px", SongFont(12), Rgb(0xE6, 0xC8, 0xFE), Rgb(0x53, 0x53, 0x96),
     u8"英文指法课程练习成绩 五笔字型课程练习成绩"},
    {"exercise list 15 px", TimesFont(15, 300), Rgb(0xFF, 0xC8, 0x96), Rgb(0x2A, 0x2A, 0x6E),
     u8"1:指法练习一 2:指法练习二 3:短句练习 4:技巧训练 5:小游戏 *:下一课练习"},
    {"welcome box 21 px", SongFont(21, 300), Rgb(0xE6, 0xC8, 0xFE), Rgb(0x2C, 0x2A, 0x62),
     u8"第一部分提供了详细完善的指法课程练习，通过课程的练习可以使你轻松的学会盲打"},
    {"message box 12 px", SongFont(12), Rgb(0x00, 0x00, 0x00), Rgb(0xC0, 0xC0, 0xC0),
     u8"打开文件错误 请输入或从下拉框中选个用户名"},
};

double ToLinear(int n) {
  const double c = n / 255.0;
  return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}
int FromLinear(double c) {
  const double s = c <= 0.0031308 ? c * 12.92 : 1.055 * std::pow(c, 1 / 2.4) - 0.055;
  return std::clamp(static_cast<int>(std::lround(s * 255)), 0, 255);
}

int Channel(Color c, int nShift) { return static_cast<int>((c >> nShift) & 0xFF); }

int BlendChannel(int nPaper, int nInk, unsigned a, bool bGamma) {
  if (!bGamma) return (nPaper * static_cast<int>(255 - a) + nInk * static_cast<int>(a) + 127) / 255;
  return FromLinear(ToLinear(nPaper) + (ToLinear(nInk) - ToLinear(nPaper)) * a / 255.0);
}

// Text pixels and, of those, the ones within 16 levels of the ink.
void Measure(CFreeTypeFontEngine& engine, const Sample& s, bool bGamma, long& nText, long& nNear) {
  const std::string gbk = gbk::Text(s.m_pszText);
  for (std::size_t i = 0; i < gbk.size();) {
    const CGlyph& g = engine.GetGlyph(s.m_font, gbk::NextChar(gbk, i));
    for (std::uint8_t a : g.m_arrCoverage) {
      if (a == 0) continue;
      ++nText;
      bool bNear = true;
      for (int nShift : {16, 8, 0}) {
        const int v = BlendChannel(Channel(s.m_paper, nShift), Channel(s.m_ink, nShift), a, bGamma);
        bNear = bNear && std::abs(v - Channel(s.m_ink, nShift)) <= 16;
      }
      nNear += bNear;
    }
  }
}

struct Candidate {
  const char* m_pszName;
  CFreeTypeFontEngine::SmallTextStyle m_style;
  bool m_bGamma;
};

}  // namespace

int main() {
  const Candidate arrCandidates[] = {
      {"smoothed outlines (before)", {false, false, false}, false},
      {"smoothed outlines, gamma", {false, false, false}, true},
      {"light hinting", {false, false, true}, false},
      {"light hinting, gamma", {false, false, true}, true},
      {"embedded bitmaps of AR PL UMing", {true, false, false}, false},
      {"WenQuanYi Bitmap Song", {false, true, false}, false},
      {"WenQuanYi Bitmap Song, then UMing's bitmaps", {true, true, false}, false},
  };
  std::printf("%-44s", "share of text pixels within 16 levels");
  for (const Sample& s : kSamples) std::printf(" | %-19s", s.m_pszScreen);
  std::printf("\n");
  for (const Candidate& c : arrCandidates) {
    CFreeTypeFontEngine engine(c.m_style);
    std::printf("%-44s", c.m_pszName);
    for (const Sample& s : kSamples) {
      long nText = 0, nNear = 0;
      Measure(engine, s, c.m_bGamma, nText, nNear);
      std::printf(" | %5.1f %% of %6ld  ", nText > 0 ? 100.0 * nNear / nText : 0.0, nText);
    }
    std::printf("\n");
  }
  return 0;
}
