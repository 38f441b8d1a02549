// The whole program drawn at a larger pixel scale: every page laid out as
// at scale 1, on the 800 x 600 and the 1024 x 768 screen, only with more
// pixels; and at scale 1 exactly the pixels it always had.
#include <gtest/gtest.h>

#include <string>

#include "CProgramRun.h"

namespace {

// The pages a learner meets first, each shot: the welcome box, the key drill
// of lesson 1 with keys typed right and wrong, the settings, the results
// table, the knowledge page.
const char* const kShots[] = {"welcome.bmp", "drill.bmp", "settings.bmp", "results.bmp", "knowledge.bmp"};

std::string PagesScript() {
  return "shot welcome.bmp\nkey RETURN\ntype Li\nkey RETURN\nwait 300\ntype asdjx\nwait 100\nshot drill.bmp\n" +
         std::string("click 555 45\nwait 600\nshot settings.bmp\n") + "click 435 45\nwait 600\nshot results.bmp\n" +
         "click 75 45\nwait 600\nshot knowledge.bmp\n";
}

struct LayoutMatch {
  int m_nFlat = 0;      // layout pixels inside an area of one colour at scale 1
  int m_nDiffering = 0; // of them, pixels whose device pixels are not all that colour
};

// Where scale 1 shows a pixel in the middle of an area of one colour (its
// eight neighbours alike), the scaled screen must show that colour over the
// pixel's whole place; what differs is only the edges of text and pictures.
LayoutMatch CompareLayout(const CPixelImage& one, const CPixelImage& scaled, PixelScale s) {
  LayoutMatch m;
  for (int y = 1; y + 1 < one.Height(); ++y) {
    for (int x = 1; x + 1 < one.Width(); ++x) {
      const Color c = one.GetPixel(x, y);
      bool bFlat = true;
      for (int dy = -1; dy <= 1 && bFlat; ++dy)
        for (int dx = -1; dx <= 1 && bFlat; ++dx) bFlat = one.GetPixel(x + dx, y + dy) == c;
      if (!bFlat) continue;
      ++m.m_nFlat;
      bool bSame = true;
      for (int py = s.ToDevice(y); py < s.ToDevice(y + 1) && bSame; ++py)
        for (int px = s.ToDevice(x); px < s.ToDevice(x + 1) && bSame; ++px) bSame = scaled.GetPixel(px, py) == c;
      m.m_nDiffering += bSame ? 0 : 1;
    }
  }
  return m;
}

class Scale : public CProgramRun {
 protected:
  void SetUp() override {
    CProgramRun::SetUp();
    // The lesson menu: its key drill starts at once.
    WriteRecord("Li.kxen", [](CUserSettings& r) { r.m_nPageType = 2; });
  }
  // The shots of one run, under a name of their own.
  void ShootPages(const std::string& strScreen, const std::string& strScale, const std::string& strTag) {
    m_strOptions = strScale.empty() ? std::string() : "--scale " + strScale;
    ASSERT_EQ(RunScript(PagesScript(), strScreen), 0) << ReadFile("output.txt");
    for (const char* pszShot : kShots) std::filesystem::rename(m_dir / pszShot, m_dir / (strTag + pszShot));
    // The next run starts where the first did.
    WriteRecord("Li.kxen", [](CUserSettings& r) { r.m_nPageType = 2; });
    std::filesystem::remove(m_dir / "progress.db");
  }
};

TEST_F(Scale, EveryPageIsLaidOutAsAtScaleOneOnBothScreenSizes) {
  for (const char* pszScreen : {"1024x768", "800x600"}) {
    ShootPages(pszScreen, "", "one-");
    for (const char* pszScale : {"2", "1.5"}) {
      SCOPED_TRACE(std::string(pszScreen) + " at " + pszScale);
      ShootPages(pszScreen, pszScale, "scaled-");
      const PixelScale s = PixelScale::FromQuarters(std::string(pszScale) == "2" ? 8 : 6);
      for (const char* pszShot : kShots) {
        const CPixelImage one = ShotOrFail(std::string("one-") + pszShot);
        const CPixelImage scaled = ShotOrFail(std::string("scaled-") + pszShot);
        ASSERT_EQ(scaled.Width(), s.ToDevice(one.Width())) << pszShot;
        ASSERT_EQ(scaled.Height(), s.ToDevice(one.Height())) << pszShot;
        const LayoutMatch m = CompareLayout(one, scaled, s);
        EXPECT_GT(m.m_nFlat, one.Width() * one.Height() / 2) << pszShot;
        // Glyph edges land a device pixel apart here and there; a box out of
        // place would differ in thousands of pixels more.
        EXPECT_LT(m.m_nDiffering, m.m_nFlat / 100) << pszShot << ": " << m.m_nDiffering << " of " << m.m_nFlat;
      }
    }
  }
}

TEST_F(Scale, AtScaleOneEveryPixelIsAsWithoutTheOption) {
  ShootPages("1024x768", "", "plain-");
  ShootPages("1024x768", "1", "one-");
  for (const char* pszShot : kShots) {
    const CPixelImage plain = ShotOrFail(std::string("plain-") + pszShot);
    const CPixelImage one = ShotOrFail(std::string("one-") + pszShot);
    ASSERT_EQ(plain.Width(), one.Width());
    EXPECT_EQ(CountDifferences(plain, one, {0, 0, plain.Width(), plain.Height()}), 0) << pszShot;
  }
}

}  // namespace
