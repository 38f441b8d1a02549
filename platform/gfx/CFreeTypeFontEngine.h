#pragma once
// The font engine over FreeType, with faces found through fontconfig by our
// own name map (fontconfig alone would give 宋体 a face without Chinese).
#include <ft2build.h>
#include FT_FREETYPE_H

#include <array>
#include <cstddef>
#include <cstdint>
#include <list>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "CFontEngine.h"

class CFreeTypeFontEngine : public CFontEngine {
 public:
  // How text at the small sizes of dialogs, lists and tables is drawn. The
  // default is what measured crispest on the program's dark pages; the others
  // stay for measuring again.
  struct SmallTextStyle {
    bool m_bEmbeddedBitmaps = true;  // a face's own full-colour bitmaps at the sizes it has them
    bool m_bBitmapSong = false;      // 宋体 from WenQuanYi Bitmap Song at its pixel sizes
    bool m_bHinting = false;         // outlines up to kHintedPpem hinted (light), not only smoothed
  };
  static constexpr int kHintedPpem = 16;
  // The rendered glyphs kept at scale 1, in bytes of coverage and
  // bookkeeping: a few screens' worth at the largest typing size, a quarter
  // of what passing through every size gathers. At a larger scale a glyph
  // has the square of it in pixels, and so has the bound. The glyphs looked
  // up longest ago go first.
  static constexpr std::size_t kDefaultCacheBytes = 4u << 20;
  // However full the cache, the glyphs of the last this many lookups stay:
  // a glyph handed out is valid at least that long.
  static constexpr std::uint64_t kKeptLookups = 1024;

  CFreeTypeFontEngine();
  // nCacheBytes: the glyph cache's bound at scale 1.
  explicit CFreeTypeFontEngine(SmallTextStyle style, std::size_t nCacheBytes = kDefaultCacheBytes);
  ~CFreeTypeFontEngine() override;
  CFreeTypeFontEngine(const CFreeTypeFontEngine&) = delete;
  CFreeTypeFontEngine& operator=(const CFreeTypeFontEngine&) = delete;

  int CharWidth(const CTextFont& font, unsigned nCode) override;
  int TextWidth(const CTextFont& font, std::string_view gbk) override;
  int LineHeight(const CTextFont& font) override;
  int AverageCharWidth(const CTextFont& font) override;
  int Ascent(const CTextFont& font) override;
  int EmSize(const CTextFont& font) override;
  const CGlyph& GetGlyph(const CTextFont& font, char32_t code) override;
  bool CheckFaces(std::vector<std::string>& arrProblems) override;
  void SetScreenScale(PixelScale scale) override;

  // Family name of the face a font's characters come from first ("" when
  // none was found), for tests and diagnostics.
  std::string PrimaryFamily(const CTextFont& font);
  // What the glyph cache holds now, for tests and benchmarks.
  std::size_t CachedGlyphBytes() const { return m_nCachedBytes; }
  std::size_t CachedGlyphCount() const { return m_lruGlyphs.size(); }

 private:
  struct LoadedFace {
    FT_Face m_pFace = nullptr;
    std::unique_ptr<FT_StreamRec> m_pStream;  // the file, read on demand
    std::string m_strFamily;
    bool m_bSynthBold = false;    // the face is regular but bold was asked for
    bool m_bSizedAsSong = false;  // a Chinese face standing in for 宋体
    int m_nCurrentPpem = 0;       // the size last set on m_pFace
    bool m_bFixedSize = false;    // a bitmap face of one pixel size
  };
  // A face chain at one size.
  struct SizedFace {
    LoadedFace* m_pFace = nullptr;
    int m_nPpem = 0;
  };
  struct CachedGlyph {
    std::uint64_t m_nKey = 0;
    std::uint64_t m_nLastLookup = 0;
    std::size_t m_nBytes = 0;
    CGlyph m_glyph;
  };
  struct SizedFont {
    std::vector<SizedFace> m_arrFaces;
    int m_nCellHeight = 0;
    int m_nAscent = 0;
    int m_nChineseWidth = 0;  // cell width of private-use and placeholder glyphs
    int m_nAverageWidth = -1;
  };

  static int& LiveEngines();
  static int EffectiveHeight(const CTextFont& font);
  static std::uint32_t FontKey(const CTextFont& font);
  // Cell (ascent + descent), ascent and em of a face, in one unit.
  static void FaceMetrics(const LoadedFace& face, long& nCell, long& nAscent, long& nUpem);
  SizedFont& GetSized(const CTextFont& font);
  const std::vector<LoadedFace*>& GetChain(FontFace face, bool bBold);
  LoadedFace* LoadFace(const std::string& family, bool bBold);
  // WenQuanYi Bitmap Song at exactly nPpem pixels, or null.
  LoadedFace* LoadBitmapSong(int nPpem);
  bool HasStrike(const LoadedFace& face, int nPpem) const;
  bool OpenFace(const char* pszFile, int nIndex, LoadedFace& face);
  std::unique_ptr<CGlyph> Render(const CTextFont& font, SizedFont& sized, char32_t code);
  std::unique_ptr<CGlyph> RenderFromFace(const SizedFont& sized, const SizedFace& face, unsigned nIndex);
  std::unique_ptr<CGlyph> RenderPicture(const SizedFont& sized, char32_t code);
  // Drops the glyphs looked up longest ago until the cache is within its bytes.
  void TrimCache();

  SmallTextStyle m_style;
  FT_Library m_pLibrary = nullptr;
  std::vector<std::unique_ptr<LoadedFace>> m_arrFaces;
  std::unordered_map<std::string, LoadedFace*> m_mapFaceByName;  // family + style; null when missing
  std::array<std::vector<LoadedFace*>, 6> m_arrChains;
  std::array<bool, 6> m_arrChainReady{};
  std::unordered_map<std::uint32_t, std::unique_ptr<SizedFont>> m_mapSized;
  // The glyph cache: most recently looked up first. A hit moves its node to
  // the front (a splice, no allocation); list nodes never move, so the
  // references handed out stay put until their glyph is dropped.
  std::list<CachedGlyph> m_lruGlyphs;
  std::unordered_map<std::uint64_t, std::list<CachedGlyph>::iterator> m_mapGlyphs;
  std::size_t m_nCacheBytesAtOne = kDefaultCacheBytes;
  std::size_t m_nCacheBudget = kDefaultCacheBytes;
  std::size_t m_nCachedBytes = 0;
  std::uint64_t m_nLookups = 0;
  // The last font asked for: text comes in runs of one font.
  std::uint32_t m_nLastKey = 0xFFFFFFFF;
  SizedFont* m_pLastSized = nullptr;
};
