#include "CFreeTypeFontEngine.h"

#include FT_ADVANCES_H
#include FT_OUTLINE_H
#include FT_TRUETYPE_TABLES_H

#include <fontconfig/fontconfig.h>

#include <fcntl.h>
#include <string.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>

#include "CGbk.h"
#include "CPrivateGlyphOutline.h"
#include "PrivateGlyphs.h"

namespace {

// Font files are read with pread rather than mapped by FreeType: a mapped
// Chinese face brings in the pages around every glyph it touches (some 9 MB
// for one screen of text), while reads keep only what FreeType holds itself.
unsigned long ReadFontFile(FT_Stream pStream, unsigned long nOffset, unsigned char* pBuffer, unsigned long nCount) {
  const int fd = static_cast<int>(pStream->descriptor.value);
  if (nCount == 0) return nOffset <= pStream->size ? 0 : 1;  // a seek: 0 means it can be done
  unsigned long nDone = 0;
  while (nDone < nCount) {
    const ssize_t n = pread(fd, pBuffer + nDone, nCount - nDone, static_cast<off_t>(nOffset + nDone));
    if (n <= 0) break;
    nDone += static_cast<unsigned long>(n);
  }
  return nDone;
}

void CloseFontFile(FT_Stream pStream) {
  close(static_cast<int>(pStream->descriptor.value));
}

constexpr int kMaxHeight = 2000;    // larger asks are drawn at this size

// The faces tried in turn for each of the program's fonts: the face the
// name stands for, then faces with the Chinese (and other) characters it
// lacks, as the platform's font linking would supply them.
const std::vector<const char*>& FamilyChain(FontFace face) {
  static const std::vector<const char*> song = {"AR PL UMing CN", "WenQuanYi Zen Hei", "DejaVu Sans"};
  static const std::vector<const char*> times = {"Liberation Serif", "AR PL UMing CN", "WenQuanYi Zen Hei",
                                                 "DejaVu Sans"};
  static const std::vector<const char*> arial = {"Liberation Sans", "AR PL UMing CN", "WenQuanYi Zen Hei",
                                                 "DejaVu Sans"};
  switch (face) {
    case FontFace::kTimes:
      return times;
    case FontFace::kArialBold:
      return arial;
    case FontFace::kSong:
    default:
      return song;
  }
}

// The families the face map names, each with the Debian package that
// installs it. (The last fallback of every chain comes with fontconfig.)
struct FamilyPackage {
  const char* m_pszFamily;
  const char* m_pszPackage;
};
constexpr FamilyPackage kFamilyPackages[] = {
    {"AR PL UMing CN", "fonts-arphic-uming"},
    {"WenQuanYi Zen Hei", "fonts-wqy-zenhei"},
    {"Liberation Serif", "fonts-liberation"},
    {"Liberation Sans", "fonts-liberation"},
};

// "Arial Bold" names a bold face whatever weight is asked for.
bool WantsBold(const CTextFont& font) { return font.m_face == FontFace::kArialBold || font.m_nWeight >= 600; }

// The face's cell (win ascent + descent) in font units, and its ascent.
void WinMetrics(FT_Face face, long& nCell, long& nAscent) {
  auto* os2 = static_cast<TT_OS2*>(FT_Get_Sfnt_Table(face, FT_SFNT_OS2));
  if (os2 != nullptr && os2->version != 0xFFFF && os2->usWinAscent + os2->usWinDescent > 0) {
    nCell = os2->usWinAscent + os2->usWinDescent;
    nAscent = os2->usWinAscent;
  } else {
    nCell = face->ascender - face->descender;
    nAscent = face->ascender;
  }
  if (nCell <= 0) {
    nCell = face->units_per_EM > 0 ? face->units_per_EM : 1;
    nAscent = nCell * 4 / 5;
  }
}

// 宋体's cell is its em, with the baseline at 0.859 em; the Chinese faces
// standing in for it (as itself, or linked behind a Latin face) are sized
// the same way, so a Chinese character is as wide as the cell is high and
// twice an ASCII character.
constexpr long kSongAscentPerMille = 859;

bool IsPrivateUse(char32_t code) { return code >= 0xE000 && code <= 0xF8FF; }

}  // namespace

int& CFreeTypeFontEngine::LiveEngines() {
  static int nLive = 0;
  return nLive;
}

CFreeTypeFontEngine::CFreeTypeFontEngine() : CFreeTypeFontEngine(SmallTextStyle{}) {}

CFreeTypeFontEngine::CFreeTypeFontEngine(SmallTextStyle style, std::size_t nCacheBytes)
    : m_style(style), m_nCacheBytesAtOne(nCacheBytes), m_nCacheBudget(nCacheBytes) {
  if (FT_Init_FreeType(&m_pLibrary) != 0) m_pLibrary = nullptr;
  FcInit();
  ++LiveEngines();
}

CFreeTypeFontEngine::~CFreeTypeFontEngine() {
  for (auto& f : m_arrFaces) FT_Done_Face(f->m_pFace);
  if (m_pLibrary != nullptr) FT_Done_FreeType(m_pLibrary);
  // Nothing else in the process uses fontconfig; releasing its configuration
  // with the last engine keeps leak checkers quiet.
  if (--LiveEngines() == 0) FcFini();
}

CFreeTypeFontEngine::LoadedFace* CFreeTypeFontEngine::LoadFace(const std::string& family, bool bBold) {
  const std::string key = family + (bBold ? "|bold" : "|regular");
  auto it = m_mapFaceByName.find(key);
  if (it != m_mapFaceByName.end()) return it->second;
  LoadedFace* pResult = nullptr;
  FcPattern* pat = FcPatternCreate();
  FcPatternAddString(pat, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
  FcPatternAddInteger(pat, FC_WEIGHT, bBold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
  FcPatternAddInteger(pat, FC_SLANT, FC_SLANT_ROMAN);
  FcConfigSubstitute(nullptr, pat, FcMatchPattern);
  FcDefaultSubstitute(pat);
  FcResult res = FcResultNoMatch;
  FcPattern* match = FcFontMatch(nullptr, pat, &res);
  if (match != nullptr && m_pLibrary != nullptr) {
    // fontconfig always answers with something; only the family asked for will do.
    bool bFamilyOk = false;
    FcChar8* pFamily = nullptr;
    for (int i = 0; FcPatternGetString(match, FC_FAMILY, i, &pFamily) == FcResultMatch; ++i)
      bFamilyOk = bFamilyOk || strcasecmp(reinterpret_cast<const char*>(pFamily), family.c_str()) == 0;
    FcChar8* pFile = nullptr;
    int nIndex = 0;
    FcPatternGetInteger(match, FC_INDEX, 0, &nIndex);
    // The match reports the weight asked for even for a face without a bold
    // style, so the style name tells whether the file itself is bold.
    bool bFileBold = false;
    FcChar8* pStyle = nullptr;
    for (int i = 0; FcPatternGetString(match, FC_STYLE, i, &pStyle) == FcResultMatch; ++i)
      bFileBold = bFileBold || strcasestr(reinterpret_cast<const char*>(pStyle), "bold") != nullptr;
    auto loaded = std::make_unique<LoadedFace>();
    if (bFamilyOk && FcPatternGetString(match, FC_FILE, 0, &pFile) == FcResultMatch &&
        OpenFace(reinterpret_cast<const char*>(pFile), nIndex, *loaded)) {
      loaded->m_strFamily = family;
      loaded->m_bSynthBold = bBold && !bFileBold;
      loaded->m_bSizedAsSong = strcasecmp(family.c_str(), "AR PL UMing CN") == 0 ||
                               strcasecmp(family.c_str(), "WenQuanYi Zen Hei") == 0;
      pResult = loaded.get();
      m_arrFaces.push_back(std::move(loaded));
    }
  }
  if (match != nullptr) FcPatternDestroy(match);
  FcPatternDestroy(pat);
  m_mapFaceByName[key] = pResult;
  return pResult;
}

CFreeTypeFontEngine::LoadedFace* CFreeTypeFontEngine::LoadBitmapSong(int nPpem) {
  static constexpr const char* kFamily = "WenQuanYi Bitmap Song";
  const std::string key = std::string(kFamily) + "|" + std::to_string(nPpem);
  auto it = m_mapFaceByName.find(key);
  if (it != m_mapFaceByName.end()) return it->second;
  LoadedFace* pResult = nullptr;
  FcPattern* pat = FcPatternCreate();
  FcPatternAddString(pat, FC_FAMILY, reinterpret_cast<const FcChar8*>(kFamily));
  FcPatternAddDouble(pat, FC_PIXEL_SIZE, nPpem);
  FcConfigSubstitute(nullptr, pat, FcMatchPattern);
  FcDefaultSubstitute(pat);
  FcResult res = FcResultNoMatch;
  FcPattern* match = FcFontMatch(nullptr, pat, &res);
  FcChar8* pFamily = nullptr;
  FcChar8* pFile = nullptr;
  double dSize = 0;
  // Only the family and the very size will do: fontconfig answers with the nearest.
  if (match != nullptr && m_pLibrary != nullptr && FcPatternGetString(match, FC_FAMILY, 0, &pFamily) == FcResultMatch &&
      strcasecmp(reinterpret_cast<const char*>(pFamily), kFamily) == 0 &&
      FcPatternGetDouble(match, FC_PIXEL_SIZE, 0, &dSize) == FcResultMatch && std::lround(dSize) == nPpem &&
      FcPatternGetString(match, FC_FILE, 0, &pFile) == FcResultMatch) {
    auto loaded = std::make_unique<LoadedFace>();
    if (OpenFace(reinterpret_cast<const char*>(pFile), 0, *loaded) && !FT_IS_SCALABLE(loaded->m_pFace)) {
      loaded->m_strFamily = kFamily;
      loaded->m_bSizedAsSong = true;
      loaded->m_bFixedSize = true;
      pResult = loaded.get();
      m_arrFaces.push_back(std::move(loaded));
    } else if (loaded->m_pFace != nullptr) {
      FT_Done_Face(loaded->m_pFace);
    }
  }
  if (match != nullptr) FcPatternDestroy(match);
  FcPatternDestroy(pat);
  m_mapFaceByName[key] = pResult;
  return pResult;
}

bool CFreeTypeFontEngine::HasStrike(const LoadedFace& face, int nPpem) const {
  const FT_Face ft = face.m_pFace;
  if (!FT_HAS_FIXED_SIZES(ft)) return false;
  for (int i = 0; i < ft->num_fixed_sizes; ++i) {
    if (((ft->available_sizes[i].y_ppem + 32) >> 6) == nPpem) return true;
  }
  return false;
}

bool CFreeTypeFontEngine::OpenFace(const char* pszFile, int nIndex, LoadedFace& face) {
  const int fd = open(pszFile, O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  struct stat st {};
  if (fstat(fd, &st) != 0 || st.st_size <= 0) {
    close(fd);
    return false;
  }
  auto pStream = std::make_unique<FT_StreamRec>();
  pStream->size = static_cast<unsigned long>(st.st_size);
  pStream->descriptor.value = fd;
  pStream->read = ReadFontFile;
  pStream->close = CloseFontFile;
  FT_Open_Args args{};
  args.flags = FT_OPEN_STREAM;
  args.stream = pStream.get();
  FT_Face ft = nullptr;
  // FreeType closes the stream itself, also when the face cannot be opened.
  if (FT_Open_Face(m_pLibrary, &args, nIndex, &ft) != 0) return false;
  face.m_pFace = ft;
  face.m_pStream = std::move(pStream);
  return true;
}

void CFreeTypeFontEngine::FaceMetrics(const LoadedFace& face, long& nCell, long& nAscent, long& nUpem) {
  if (face.m_bSizedAsSong) {
    nCell = nUpem = 1000;
    nAscent = kSongAscentPerMille;
    return;
  }
  WinMetrics(face.m_pFace, nCell, nAscent);
  nUpem = std::max<long>(face.m_pFace->units_per_EM, 1);
}

const std::vector<CFreeTypeFontEngine::LoadedFace*>& CFreeTypeFontEngine::GetChain(FontFace face, bool bBold) {
  std::size_t slot = static_cast<std::size_t>(face) * 2 + (bBold ? 1 : 0);
  if (!m_arrChainReady[slot]) {
    for (const char* family : FamilyChain(face))
      if (LoadedFace* p = LoadFace(family, bBold)) m_arrChains[slot].push_back(p);
    m_arrChainReady[slot] = true;
  }
  return m_arrChains[slot];
}

bool CFreeTypeFontEngine::CheckFaces(std::vector<std::string>& arrProblems) {
  for (const FamilyPackage& f : kFamilyPackages) {
    if (LoadFace(f.m_pszFamily, false) == nullptr) {
      arrProblems.push_back(std::string("no font for the family \"") + f.m_pszFamily +
                            "\": install the Debian package " + f.m_pszPackage);
    }
  }
  bool bAnyFace = false;
  for (FontFace face : {FontFace::kSong, FontFace::kTimes, FontFace::kArialBold}) {
    bAnyFace = bAnyFace || !GetChain(face, false).empty();
  }
  return bAnyFace;
}

int CFreeTypeFontEngine::EffectiveHeight(const CTextFont& font) {
  return font.m_nHeight == 0 ? CTextFont::kDefaultHeight : std::clamp(font.m_nHeight, -kMaxHeight, kMaxHeight);
}

std::uint32_t CFreeTypeFontEngine::FontKey(const CTextFont& font) {
  return (static_cast<std::uint32_t>(font.m_face) << 17) | (WantsBold(font) ? 1u << 16 : 0u) |
         (static_cast<std::uint32_t>(EffectiveHeight(font)) & 0xFFFFu);
}

CFreeTypeFontEngine::SizedFont& CFreeTypeFontEngine::GetSized(const CTextFont& font) {
  const std::uint32_t key = FontKey(font);
  if (key == m_nLastKey) return *m_pLastSized;
  auto& slot = m_mapSized[key];
  if (!slot) {
    slot = std::make_unique<SizedFont>();
    const auto& chain = GetChain(font.m_face, WantsBold(font));
    const int h = EffectiveHeight(font);
    // The first face gives the cell and the baseline; a negative height is
    // the em size, and the cell then follows from that face.
    long nCell = 1000, nAscent = 800, nUpem = 1000;
    if (!chain.empty()) FaceMetrics(*chain.front(), nCell, nAscent, nUpem);
    const int nCellPx = h > 0 ? h : std::max(1, static_cast<int>(std::lround(-h * static_cast<double>(nCell) / nUpem)));
    slot->m_nCellHeight = nCellPx;
    slot->m_nAscent = static_cast<int>(std::lround(nCellPx * static_cast<double>(nAscent) / nCell));
    for (LoadedFace* p : chain) {
      long c = 1, a = 1, u = 1;
      FaceMetrics(*p, c, a, u);
      slot->m_arrFaces.push_back({p, std::max(1, static_cast<int>(std::lround(nCellPx * static_cast<double>(u) / c)))});
    }
    // The bitmap face draws first where it has the size, in the cell the
    // outline face has measured.
    if (m_style.m_bBitmapSong && font.m_face == FontFace::kSong && !WantsBold(font)) {
      if (LoadedFace* pBitmap = LoadBitmapSong(nCellPx)) slot->m_arrFaces.insert(slot->m_arrFaces.begin(), {pBitmap, nCellPx});
    }
    slot->m_nChineseWidth = slot->m_arrFaces.empty() ? nCellPx : slot->m_arrFaces.front().m_nPpem;
    for (const SizedFace& f : slot->m_arrFaces) {
      if (FT_Get_Char_Index(f.m_pFace->m_pFace, U'一') != 0) {
        auto g = RenderFromFace(*slot, f, FT_Get_Char_Index(f.m_pFace->m_pFace, U'一'));
        if (g && g->m_nAdvance > 0) slot->m_nChineseWidth = g->m_nAdvance;
        break;
      }
    }
  }
  m_nLastKey = key;
  m_pLastSized = slot.get();
  return *slot;
}

std::unique_ptr<CGlyph> CFreeTypeFontEngine::RenderFromFace(const SizedFont& sized, const SizedFace& face,
                                                            unsigned nIndex) {
  FT_Face ft = face.m_pFace->m_pFace;
  if (face.m_pFace->m_nCurrentPpem != face.m_nPpem) {
    const FT_Error nError = face.m_pFace->m_bFixedSize ? FT_Select_Size(ft, 0)
                                                       : FT_Set_Pixel_Sizes(ft, 0, static_cast<FT_UInt>(face.m_nPpem));
    if (nError != 0) return nullptr;
    face.m_pFace->m_nCurrentPpem = face.m_nPpem;
  }
  // A face's own bitmaps are drawn for its size (never for a simulated bold,
  // which widens outlines); everything else is an outline.
  const bool bBitmap = face.m_pFace->m_bFixedSize ||
                       (m_style.m_bEmbeddedBitmaps && !face.m_pFace->m_bSynthBold && HasStrike(*face.m_pFace, face.m_nPpem));
  FT_Int32 nLoad = bBitmap ? FT_LOAD_DEFAULT : FT_LOAD_NO_BITMAP;
  nLoad |= m_style.m_bHinting && face.m_nPpem <= kHintedPpem ? FT_LOAD_TARGET_LIGHT : FT_LOAD_NO_HINTING;
  if (FT_Load_Glyph(ft, nIndex, nLoad) != 0) return nullptr;
  FT_GlyphSlot slot = ft->glyph;
  auto g = std::make_unique<CGlyph>();
  long nAdvance = slot->advance.x;
  if (face.m_pFace->m_bSynthBold && slot->format == FT_GLYPH_FORMAT_OUTLINE) {
    // One pixel wider per 24 pixels of em, as the platform's simulated bold.
    FT_Pos strength = 64 * std::max(1, static_cast<int>(std::lround(face.m_nPpem / 24.0)));
    FT_Outline_EmboldenXY(&slot->outline, strength, 0);
    nAdvance += strength;
  }
  // A bitmap keeps the outline's advance: the layout's cells stay as they are
  // (at 13 pixels the bitmaps' Latin letters are a pixel narrower).
  FT_Fixed nOutlineAdvance = 0;
  if (slot->format == FT_GLYPH_FORMAT_BITMAP && !face.m_pFace->m_bFixedSize &&
      FT_Get_Advance(ft, nIndex, FT_LOAD_NO_BITMAP | FT_LOAD_NO_HINTING, &nOutlineAdvance) == 0) {
    nAdvance = static_cast<long>(nOutlineAdvance >> 10);  // 16.16 to 26.6
  }
  g->m_nAdvance = static_cast<int>((nAdvance + 32) >> 6);
  if (slot->format != FT_GLYPH_FORMAT_BITMAP && FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0) return g;
  const FT_Bitmap& bm = slot->bitmap;
  const bool bMono = bm.pixel_mode == FT_PIXEL_MODE_MONO;
  if ((bm.pixel_mode != FT_PIXEL_MODE_GRAY && !bMono) || bm.width == 0 || bm.rows == 0) return g;
  g->m_nWidth = static_cast<int>(bm.width);
  g->m_nHeight = static_cast<int>(bm.rows);
  g->m_nLeft = slot->bitmap_left;
  g->m_nTop = sized.m_nAscent - slot->bitmap_top;
  g->m_arrCoverage.resize(static_cast<std::size_t>(g->m_nWidth) * g->m_nHeight);
  for (int y = 0; y < g->m_nHeight; ++y) {
    const unsigned char* src = bm.pitch >= 0 ? bm.buffer + static_cast<std::ptrdiff_t>(y) * bm.pitch
                                             : bm.buffer + static_cast<std::ptrdiff_t>(g->m_nHeight - 1 - y) * -bm.pitch;
    auto dst = g->m_arrCoverage.begin() + static_cast<std::ptrdiff_t>(y) * g->m_nWidth;
    if (bMono) {
      for (int x = 0; x < g->m_nWidth; ++x) dst[x] = (src[x >> 3] & (0x80 >> (x & 7))) != 0 ? 255 : 0;
    } else {
      std::copy(src, src + g->m_nWidth, dst);
    }
  }
  return g;
}

std::unique_ptr<CGlyph> CFreeTypeFontEngine::RenderPicture(const SizedFont& sized, char32_t code) {
  const int s = std::max(2, sized.m_nChineseWidth);
  auto g = std::make_unique<CGlyph>();
  g->m_nAdvance = s;
  g->m_nWidth = s;
  g->m_nHeight = s;
  g->m_nTop = (sized.m_nCellHeight - s) / 2;
  g->m_arrCoverage.assign(static_cast<std::size_t>(s) * s, 0);
  if (const PrivateGlyph* pic = IsPrivateUse(code) ? FindPrivateGlyph(code) : nullptr) {
    // Above the picture's own size its strokes are drawn from their outline,
    // as sharp as a face's glyphs; at and below it the picture is crisper.
    if (s > CPrivateGlyphOutline::kGrid) {
      g->m_arrCoverage = CPrivateGlyphOutline(*pic).Render(s);
      return g;
    }
    auto ink = [pic](int px, int py) {
      const char* row = pic->m_arrRows[py];
      if (row == nullptr) return false;
      for (int k = 0; k < px; ++k)
        if (row[k] == '\0') return false;  // a short row is paper beyond its end
      return row[px] == '#';
    };
    // 4 x 4 samples per pixel over the 16 x 16 picture.
    for (int y = 0; y < s; ++y) {
      for (int x = 0; x < s; ++x) {
        int nInk = 0;
        for (int sy = 0; sy < 4; ++sy)
          for (int sx = 0; sx < 4; ++sx) nInk += ink((x * 4 + sx) * 16 / (4 * s), (y * 4 + sy) * 16 / (4 * s)) ? 1 : 0;
        g->m_arrCoverage[static_cast<std::size_t>(y) * s + x] = static_cast<std::uint8_t>(nInk * 255 / 16);
      }
    }
    return g;
  }
  // No picture and no face: a framed box the size of a Chinese cell.
  for (int i = 1; i < s - 1; ++i) {
    g->m_arrCoverage[static_cast<std::size_t>(1) * s + i] = 255;
    g->m_arrCoverage[static_cast<std::size_t>(s - 2) * s + i] = 255;
    g->m_arrCoverage[static_cast<std::size_t>(i) * s + 1] = 255;
    g->m_arrCoverage[static_cast<std::size_t>(i) * s + s - 2] = 255;
  }
  return g;
}

std::unique_ptr<CGlyph> CFreeTypeFontEngine::Render(const CTextFont& font, SizedFont& sized, char32_t code) {
  if (code < 0x20 || code == 0x7F) {
    // Control characters draw nothing and take a space's width.
    auto g = std::make_unique<CGlyph>();
    g->m_nAdvance = GetGlyph(font, U' ').m_nAdvance;
    return g;
  }
  if (!IsPrivateUse(code)) {
    for (const SizedFace& f : sized.m_arrFaces) {
      FT_UInt idx = FT_Get_Char_Index(f.m_pFace->m_pFace, code);
      if (idx == 0) continue;
      if (auto g = RenderFromFace(sized, f, idx)) return g;
    }
  }
  return RenderPicture(sized, code);
}

const CGlyph& CFreeTypeFontEngine::GetGlyph(const CTextFont& font, char32_t code) {
  const std::uint64_t key = (static_cast<std::uint64_t>(FontKey(font)) << 21) | (code & 0x1FFFFF);
  const std::uint64_t nLookup = ++m_nLookups;
  auto it = m_mapGlyphs.find(key);
  if (it != m_mapGlyphs.end()) {
    m_lruGlyphs.splice(m_lruGlyphs.begin(), m_lruGlyphs, it->second);
    it->second->m_nLastLookup = nLookup;
    return it->second->m_glyph;
  }
  SizedFont& sized = GetSized(font);
  std::unique_ptr<CGlyph> g = Render(font, sized, code);
  CachedGlyph& cached = m_lruGlyphs.emplace_front();
  cached.m_nKey = key;
  cached.m_nLastLookup = nLookup;
  cached.m_glyph = std::move(*g);
  // The coverage, the node and the map's entry, roughly.
  cached.m_nBytes = cached.m_glyph.m_arrCoverage.capacity() + sizeof(CachedGlyph) + 64;
  m_nCachedBytes += cached.m_nBytes;
  m_mapGlyphs.emplace(key, m_lruGlyphs.begin());
  TrimCache();
  return cached.m_glyph;
}

void CFreeTypeFontEngine::SetScreenScale(PixelScale scale) {
  const std::size_t q = static_cast<std::size_t>(scale.Quarters());
  m_nCacheBudget = m_nCacheBytesAtOne / 16 * q * q;
  TrimCache();
}

void CFreeTypeFontEngine::TrimCache() {
  while (m_nCachedBytes > m_nCacheBudget && !m_lruGlyphs.empty() &&
         m_nLookups - m_lruGlyphs.back().m_nLastLookup >= kKeptLookups) {
    const CachedGlyph& oldest = m_lruGlyphs.back();
    m_nCachedBytes -= oldest.m_nBytes;
    m_mapGlyphs.erase(oldest.m_nKey);
    m_lruGlyphs.pop_back();
  }
}

int CFreeTypeFontEngine::CharWidth(const CTextFont& font, unsigned nCode) {
  char32_t cp = nCode < 0x100 ? gbk::DecodeChar(nCode, 0) : gbk::DecodeChar((nCode >> 8) & 0xFF, nCode & 0xFF);
  return GetGlyph(font, cp).m_nAdvance;
}

int CFreeTypeFontEngine::TextWidth(const CTextFont& font, std::string_view gbk) {
  int w = 0;
  for (std::size_t i = 0; i < gbk.size();) w += GetGlyph(font, gbk::NextChar(gbk, i)).m_nAdvance;
  return w;
}

int CFreeTypeFontEngine::LineHeight(const CTextFont& font) { return GetSized(font).m_nCellHeight; }

int CFreeTypeFontEngine::Ascent(const CTextFont& font) { return GetSized(font).m_nAscent; }

int CFreeTypeFontEngine::EmSize(const CTextFont& font) {
  const SizedFont& sized = GetSized(font);
  return sized.m_arrFaces.empty() ? sized.m_nCellHeight : sized.m_arrFaces.front().m_nPpem;
}

int CFreeTypeFontEngine::AverageCharWidth(const CTextFont& font) {
  SizedFont& sized = GetSized(font);
  if (sized.m_nAverageWidth < 0) {
    int w = TextWidth(font, "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    sized.m_nAverageWidth = (w + 26) / 52;
  }
  return sized.m_nAverageWidth;
}

std::string CFreeTypeFontEngine::PrimaryFamily(const CTextFont& font) {
  const SizedFont& sized = GetSized(font);
  return sized.m_arrFaces.empty() ? std::string() : sized.m_arrFaces.front().m_pFace->m_strFamily;
}
