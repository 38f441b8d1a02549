#pragma once
// Draws into a CPixelImage (a memory surface or the screen). Every call takes
// its colours, font and raster operation as arguments: there is no selected
// state. Output is clipped to a set of rectangles (a window's visible part)
// and reported to an optional damage sink so the screen knows what to present.
//
// Callers always speak in layout pixels. On a target of a larger pixel scale
// (CPixelImage::Scale) the painter draws at the device's size: text from the
// font rasterised at the larger size (placed where the layout puts it at 1),
// bitmaps of another scale resampled smoothly, lines and frames as wide as
// the scale makes them. At scale 1 every pixel is what it always was.
#include <string_view>
#include <vector>

#include "CGlyph.h"
#include "CPixelImage.h"
#include "CTextFont.h"
#include "Geometry.h"

// Blit raster operations (the platform's numeric values).
enum class BlitOp : unsigned {
  kSrcCopy = 0x00CC0020,
  kSrcAnd = 0x008800C6,
  kSrcInvert = 0x00660046,
};

// Pen mixing modes (the platform's R2_ numbers).
enum class PenMix : int {
  kCopyPen = 13,      // R2_COPYPEN
  kMergeNotPen = 12,  // R2_MERGENOTPEN: dst | ~pen
};

// DrawEdge border flags (BDR_ values); the whole rectangle (BF_RECT) is drawn,
// one pixel per border. The outer border takes the rectangle's outermost
// pixels, the inner border the ring inside it; a lone inner border is drawn
// on the outermost pixels too. Colours (top-left / bottom-right):
//   raised outer: 3D light / dark shadow     sunken outer: shadow / highlight
//   raised inner: highlight / shadow         sunken inner: dark shadow / 3D light
// The bottom and right lines own the bottom-left and top-right corners.
constexpr unsigned kEdgeRaisedOuter = 0x0001;
constexpr unsigned kEdgeSunkenOuter = 0x0002;
constexpr unsigned kEdgeRaisedInner = 0x0004;
constexpr unsigned kEdgeSunkenInner = 0x0008;

// DrawText flags (DT_ values).
constexpr unsigned kDtLeft = 0x0000;
constexpr unsigned kDtCenter = 0x0001;
constexpr unsigned kDtVCenter = 0x0004;  // centres only together with kDtSingleLine
constexpr unsigned kDtWordBreak = 0x0010;
constexpr unsigned kDtSingleLine = 0x0020;
constexpr unsigned kDtNoPrefix = 0x0800;

enum class BkMode { kTransparent, kOpaque };

// The classic 3D colours.
constexpr Color kColor3dHighlight = 0xFFFFFF;
constexpr Color kColor3dLight = 0xC0C0C0;
constexpr Color kColor3dFace = 0xC0C0C0;
constexpr Color kColor3dShadow = 0x808080;
constexpr Color kColor3dDarkShadow = 0x000000;

struct PenSpec {
  int m_nWidth = 1;
  Color m_color = 0x000000;
};

class CEllipseShape;

class IDamageSink {
 public:
  virtual ~IDamageSink() = default;
  // r is in the target image's coordinates.
  virtual void OnDamage(const Rect& r) = 0;
};

class CPainter {
 public:
  // Draws into the whole of img; origin (0, 0).
  explicit CPainter(CPixelImage& img);
  // Draws into target with (0, 0) of the caller's coordinates at origin, clipped
  // to clip (rectangles in target coordinates, already inside the target).
  CPainter(CPixelImage& target, Point origin, std::vector<Rect> clip, IDamageSink* pSink = nullptr);

  CPixelImage& Target() { return *m_pTarget; }
  Point Origin() const { return m_origin; }
  PixelScale Scale() const { return m_scale; }
  // A memory surface of w x h layout pixels at the target's scale, for
  // drawing that is put together first and copied here 1:1 afterwards.
  CPixelImage CompatibleImage(int w, int h, Color fill = 0) const {
    return CPixelImage::ForLayout(w, h, m_scale, fill);
  }
  // A bitmap as such a surface (enlarged smoothly), to draw on before it is
  // copied here; at scale 1 simply a copy.
  CPixelImage CompatibleCopy(const CPixelImage& picture) const;

  void FillRect(const Rect& rc, Color c);
  void DrawEdge(const Rect& rc, unsigned nEdgeFlags);
  // Outline with pen, interior filled when pFill is given; both mixed with
  // the target by mix (R2_MERGENOTPEN: dst | ~colour).
  void Ellipse(const Rect& rc, const PenSpec& pen, const Color* pFill, PenMix mix = PenMix::kCopyPen);
  // Windows Pie: the sector of the ellipse in rc running counter-clockwise from
  // the ray through radial1 to the ray through radial2, outlined with pen.
  void Pie(const Rect& rc, Point radial1, Point radial2, const PenSpec& pen, Color fill);

  // A straight line of pen.m_nWidth pixels square dots from a to b, both ends included.
  void DrawLine(Point a, Point b, const PenSpec& pen);

  // Text in GBK bytes. TextOut draws at (x, y) = top-left of the cell.
  void TextOut(int x, int y, std::string_view gbk, const CTextFont& font, Color fg,
               BkMode mode = BkMode::kTransparent, Color bk = 0xFFFFFF);
  // Characters that GBK has no bytes for (signs such as U+21B5), in the same way.
  void TextOutUnicode(int x, int y, std::u32string_view text, const CTextFont& font, Color fg);
  // DrawText with kDt flags, clipped to rc (without kDtNoPrefix the character
  // after a single '&' is underlined); returns the height of the text
  // drawn (with kDtVCenter | kDtSingleLine: from rc.top to the text's bottom).
  int DrawText(const Rect& rc, std::string_view gbk, const CTextFont& font, unsigned nFlags, Color fg,
               BkMode mode = BkMode::kTransparent, Color bk = 0xFFFFFF);

  // Copies w x h pixels of src at (sx, sy) to (x, y) with op (layout pixels
  // of each; a source of another scale is resampled).
  void Blit(int x, int y, int w, int h, const CPixelImage& src, int sx, int sy, BlitOp op = BlitOp::kSrcCopy);
  // Stretches srcRect (src's layout pixels) of src onto dst with op: nearest
  // neighbour at scale 1, as the platform does; on a larger scale a copy is
  // resampled smoothly, the masking operations stay nearest so that masks
  // keep their hard edges.
  void StretchBlit(const Rect& dst, const CPixelImage& src, const Rect& srcRect, BlitOp op = BlitOp::kSrcCopy);

 private:
  struct RunStyle;
  Rect ToTarget(const Rect& rc) const;
  // Device rectangles of a layout rectangle in target coordinates: its edges
  // mapped, and for filling, a line at least as wide as the scale makes it.
  Rect DeviceEdges(const Rect& rcTarget) const;
  Rect DeviceFill(const Rect& rcTarget) const;
  Point DevicePoint(Point ptTarget) const;
  // rcDevice in device pixels; the sink hears layout pixels.
  void Damage(const Rect& rcDevice);
  void FillTargetRect(const Rect& rcDevice, Color c);
  void DrawEdgeRing(const Rect& rc, Color topLeft, Color bottomRight);
  void PlotTarget(int x, int y, Color c, PenMix mix);
  // shape in its own coordinates, which lie at off in the target's.
  void DrawShape(const CEllipseShape& shape, Point off, const PenSpec& pen, const Color* pFill, PenMix mix);
  void DrawGlyph(const CGlyph& g, int penX, int cellTop, Color fg, const Rect& rcLimit);
  void CopySameScale(const Rect& rcDst, const CPixelImage& src, Point ptSrc, BlitOp op);
  void Resample(const Rect& rcDst, const CPixelImage& src, const Rect& rcSrc, BlitOp op);
  // Draws one line of text with its cell top at (x, y); returns the pen x after it.
  // pUnderlined: byte offsets of characters to underline (the '&' prefixes).
  int DrawRun(int x, int y, std::string_view gbk, const CTextFont& font, Color fg, BkMode mode, Color bk,
              const Rect& rcLimit, bool bSkipLineBreaks, const std::vector<std::size_t>* pUnderlined);
  RunStyle MakeRun(const CTextFont& font, Color fg, BkMode mode, Color bk, const Rect& rcLimit, int y) const;
  // One character of a run at layout pen x; returns its advance.
  int DrawRunChar(const RunStyle& run, int penX, char32_t cp, bool bUnderlined);

  CPixelImage* m_pTarget;
  Point m_origin;
  PixelScale m_scale;
  std::vector<Rect> m_arrClip;  // device pixels
  IDamageSink* m_pSink = nullptr;
  Rect* m_pDamageRun = nullptr;  // set while a text run gathers its damage
};
