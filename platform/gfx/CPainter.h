#pragma once
// Draws into a CPixelImage (a memory surface or the screen). Every call takes
// its colours, font and raster operation as arguments: there is no selected
// state. Output is clipped to a set of rectangles (a window's visible part)
// and reported to an optional damage sink so the screen knows what to present.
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

  void FillRect(const Rect& rc, Color c);
  void DrawEdge(const Rect& rc, unsigned nEdgeFlags);
  // Outline with pen, interior filled when pFill is given; both mixed with
  // the target by mix (R2_MERGENOTPEN: dst | ~colour).
  void Ellipse(const Rect& rc, const PenSpec& pen, const Color* pFill, PenMix mix = PenMix::kCopyPen);
  // Windows Pie: the sector of the ellipse in rc running counter-clockwise from
  // the ray through radial1 to the ray through radial2, outlined with pen.
  void Pie(const Rect& rc, Point radial1, Point radial2, const PenSpec& pen, Color fill);

  // Text in GBK bytes. TextOut draws at (x, y) = top-left of the cell.
  void TextOut(int x, int y, std::string_view gbk, const CTextFont& font, Color fg,
               BkMode mode = BkMode::kTransparent, Color bk = 0xFFFFFF);
  // DrawText with kDt flags, clipped to rc (without kDtNoPrefix the character
  // after a single '&' is underlined); returns the height of the text
  // drawn (with kDtVCenter | kDtSingleLine: from rc.top to the text's bottom).
  int DrawText(const Rect& rc, std::string_view gbk, const CTextFont& font, unsigned nFlags, Color fg,
               BkMode mode = BkMode::kTransparent, Color bk = 0xFFFFFF);

  // Copies w x h pixels of src at (sx, sy) to (x, y) with op.
  void Blit(int x, int y, int w, int h, const CPixelImage& src, int sx, int sy, BlitOp op = BlitOp::kSrcCopy);
  // Stretches srcRect of src onto dst (nearest neighbour) with op.
  void StretchBlit(const Rect& dst, const CPixelImage& src, const Rect& srcRect, BlitOp op = BlitOp::kSrcCopy);

 private:
  Rect ToTarget(const Rect& rc) const;
  void Damage(const Rect& rcTarget);
  void FillTargetRect(const Rect& rcTarget, Color c);
  void DrawEdgeRing(const Rect& rc, Color topLeft, Color bottomRight);
  void PlotTarget(int x, int y, Color c, PenMix mix);
  void DrawShape(const CEllipseShape& shape, const PenSpec& pen, const Color* pFill, PenMix mix);
  void DrawGlyph(const CGlyph& g, int penX, int cellTop, Color fg, const Rect& rcLimit);
  // Draws one line of text with its cell top at (x, y); returns the pen x after it.
  // pUnderlined: byte offsets of characters to underline (the '&' prefixes).
  int DrawRun(int x, int y, std::string_view gbk, const CTextFont& font, Color fg, BkMode mode, Color bk,
              const Rect& rcLimit, bool bSkipLineBreaks, const std::vector<std::size_t>* pUnderlined);

  CPixelImage* m_pTarget;
  Point m_origin;
  std::vector<Rect> m_arrClip;
  IDamageSink* m_pSink = nullptr;
  Rect* m_pDamageRun = nullptr;  // set while a text run gathers its damage
};
