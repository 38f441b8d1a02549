#include "HandsArt.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "CArtCanvas.h"
#include "Palette.h"

namespace handsart {

namespace {

using art::PointF;

constexpr Color kSkin = Rgb(0xF0, 0xC4, 0x9C);
constexpr Color kSkinShade = Rgb(0xC8, 0x8E, 0x68);
constexpr Color kSkinLight = Rgb(0xFC, 0xE2, 0xC8);
constexpr Color kOutline = Rgb(0x6E, 0x3E, 0x2A);
constexpr Color kNail = Rgb(0xF8, 0xD8, 0xCC);

struct Finger {
  PointF m_tip;
  PointF m_base;
  double m_dWidth;
};

struct Hand {
  Finger m_arrFingers[5];  // little, ring, middle, index, thumb (left hand); mirrored order for the right
  std::vector<PointF> m_arrPalm;
};

// A marker's centre in the finger view, carried back into picture pixels.
PointF TipFor(int nClass) {
  const Point p = kMarkerPositions[nClass];
  return {(p.x + kMarkerSize / 2.0) * kWidth / kShownWidth, (p.y + kMarkerSize / 2.0) * kHeight / kShownHeight};
}

Hand LeftHand() {
  return {{{TipFor(0), {40, 132}, 15},
           {TipFor(1), {60, 114}, 17},
           {TipFor(2), {82, 110}, 18},
           {TipFor(3), {104, 114}, 18},
           {TipFor(4), {118, 152}, 21}},
          {{32, 128}, {44, 110}, {64, 104}, {106, 104}, {122, 116}, {136, 146}, {132, 170}, {38, 170}}};
}

Hand RightHand() {
  return {{{TipFor(9), {312, 132}, 15},
           {TipFor(8), {296, 114}, 17},
           {TipFor(7), {274, 110}, 18},
           {TipFor(6), {252, 114}, 18},
           {TipFor(5), {236, 152}, 21}},
          {{320, 128}, {308, 110}, {288, 104}, {246, 104}, {230, 116}, {216, 146}, {220, 170}, {314, 170}}};
}

double FingerDistance(const Finger& f, double x, double y) {
  // Slightly tapered: full width at the base, 85% at the tip.
  const double dx = f.m_tip.x - f.m_base.x, dy = f.m_tip.y - f.m_base.y;
  const double len2 = dx * dx + dy * dy;
  const double h = std::clamp(((x - f.m_base.x) * dx + (y - f.m_base.y) * dy) / len2, 0.0, 1.0);
  const double r = f.m_dWidth / 2 * (1.0 - 0.15 * h);
  return std::hypot(x - f.m_base.x - dx * h, y - f.m_base.y - dy * h) - r;
}

// How far across the finger (x, y) lies: -1 at its left side, 1 at its right.
double AcrossFinger(const Finger& f, double x, double y) {
  const double dx = f.m_tip.x - f.m_base.x, dy = f.m_tip.y - f.m_base.y;
  const double len = std::hypot(dx, dy);
  const double cross = ((x - f.m_base.x) * dy - (y - f.m_base.y) * dx) / len;
  return std::clamp(-cross / (f.m_dWidth / 2), -1.0, 1.0);
}

Color SkinAt(double across, double dEdge) {
  // Light falls from the upper left: the left of each finger is lit, the
  // right in shade, and every edge rolls off into shadow.
  Color c = art::Mix(kSkin, across < 0 ? kSkinLight : kSkinShade, std::pow(std::abs(across), 1.6) * 0.8);
  c = art::Mix(c, kSkinShade, std::clamp(1.0 - dEdge / 3.0, 0.0, 1.0) * 0.5);
  return c;
}

double Coverage(double d) { return std::clamp(0.5 - d, 0.0, 1.0); }

void DrawHand(art::CArtCanvas& canvas, const Hand& hand) {
  const art::Sdf palm = art::Polygon(hand.m_arrPalm);
  auto handDistance = [&](double x, double y) {
    double d = palm(x, y) - 6;
    for (const Finger& f : hand.m_arrFingers) d = std::min(d, FingerDistance(f, x, y));
    return d;
  };
  canvas.Shadow(handDistance, 3, 4, 7, palette::kNight, 0.45);

  // The palm, rounded by 6 px.
  canvas.Fill([&](double x, double y) { return palm(x, y) - 6; },
              [&](double x, double y) {
                const double d = -(palm(x, y) - 6);
                return art::Mix(SkinAt(0.0, d), kSkinShade, std::clamp((y - 120) / 60, 0.0, 0.5));
              });
  for (const Finger& f : hand.m_arrFingers) {
    auto fd = [&](double x, double y) { return FingerDistance(f, x, y); };
    canvas.Fill(fd, [&](double x, double y) { return SkinAt(AcrossFinger(f, x, y), -fd(x, y)); });
  }
  // Outlines: each finger's own edge where it stands free of the palm, and
  // the palm's edge where no finger covers it; knuckle creases across each finger.
  for (int y = 0; y < canvas.Height(); ++y) {
    for (int x = 0; x < canvas.Width(); ++x) {
      const double fx = x + 0.5, fy = y + 0.5;
      const double dPalm = palm(fx, fy) - 6;
      double dFingers = 1e9;
      double line = 0;
      for (const Finger& f : hand.m_arrFingers) {
        const double d = FingerDistance(f, fx, fy);
        dFingers = std::min(dFingers, d);
        const double free = std::clamp(dPalm / 3.0, 0.0, 1.0);
        line = std::max(line, std::clamp(1.2 - std::abs(d), 0.0, 1.0) * free);
      }
      line = std::max(line, std::clamp(1.2 - std::abs(dPalm), 0.0, 1.0) * std::clamp(dFingers / 1.5, 0.0, 1.0));
      if (line > 0) canvas.Blend(x, y, kOutline, line * 0.85);
    }
  }
  for (const Finger& f : hand.m_arrFingers) {
    const double dx = f.m_tip.x - f.m_base.x, dy = f.m_tip.y - f.m_base.y;
    const double len = std::hypot(dx, dy);
    const double ux = dx / len, uy = dy / len;
    const bool bThumb = &f == &hand.m_arrFingers[4];
    // Creases at two joints, short arcs across the finger.
    for (double at : bThumb ? std::vector<double>{0.55} : std::vector<double>{0.42, 0.68}) {
      const PointF c{f.m_base.x + dx * at, f.m_base.y + dy * at};
      const double half = f.m_dWidth * 0.28;
      canvas.Fill(art::Capsule({c.x - uy * half, c.y + ux * half}, {c.x + uy * half, c.y - ux * half}, 0.9),
                  art::Solid(kSkinShade), 0.55 * Coverage(FingerDistance(f, c.x, c.y) + 2));
    }
    // The nail, a little back from the tip.
    const PointF nail{f.m_tip.x - ux * 1.5, f.m_tip.y - uy * 1.5};
    const double nr = f.m_dWidth * 0.30;
    auto nailShape = [&](double x, double y) {
      const double along = (x - nail.x) * ux + (y - nail.y) * uy;
      const double across = (x - nail.x) * -uy + (y - nail.y) * ux;
      return art::EllipseDistance({0, 0}, nr * 1.2, nr, along, across);
    };
    canvas.Fill(nailShape, art::Solid(kNail));
    canvas.Stroke(nailShape, 0.8, kSkinShade, 0.8);
    canvas.Fill(art::Circle({nail.x - uy * nr * 0.35 + ux * 1.0, nail.y + ux * nr * 0.35 + uy * 1.0}, nr * 0.32),
                art::Solid(0xFFFFFF), 0.7);
  }
}

}  // namespace

CPixelImage DrawHands() {
  CPixelImage img(kWidth, kHeight);
  art::CArtCanvas canvas(img);
  canvas.FillAll(art::VerticalGradient(0, Rgb(0x5C, 0x5C, 0xA4), kHeight, Rgb(0x44, 0x44, 0x86)));
  // Faint keys under the fingertips, the home row and the space bar under
  // the thumbs: the hands rest where they type.
  const Color keyTint = Rgb(0x74, 0x74, 0xBC);
  for (int nClass : {0, 1, 2, 3, 6, 7, 8, 9}) {
    const PointF tip = TipFor(nClass);
    const art::RectF rc{tip.x - 14, tip.y - 11, tip.x + 14, tip.y + 17};
    canvas.Fill(art::RoundRect(rc, 4), art::Solid(keyTint), 0.4);
    canvas.Stroke(art::RoundRect(rc, 4), 1.0, Rgb(0x90, 0x90, 0xD8), 0.35);
  }
  const PointF leftThumb = TipFor(4), rightThumb = TipFor(5);
  const art::RectF space{leftThumb.x - 40, leftThumb.y - 12, rightThumb.x + 40, rightThumb.y + 12};
  canvas.Fill(art::RoundRect(space, 5), art::Solid(keyTint), 0.4);
  canvas.Stroke(art::RoundRect(space, 5), 1.0, Rgb(0x90, 0x90, 0xD8), 0.35);
  DrawHand(canvas, LeftHand());
  DrawHand(canvas, RightHand());
  return img;
}

CPixelImage DrawMarker() {
  // XORed onto the picture: inside a ring that inverts whatever it covers
  // (dark on skin, light on the background), a disc that turns the nail and
  // fingertip bright green. Outside the ring the marker is black, so the
  // picture shows through unchanged.
  CPixelImage img(kMarkerSize, kMarkerSize, 0x000000);
  const double c = kMarkerSize / 2.0;
  for (int y = 0; y < kMarkerSize; ++y) {
    for (int x = 0; x < kMarkerSize; ++x) {
      const double r = std::hypot(x + 0.5 - c, y + 0.5 - c);
      if (r <= 6.8) {
        img.SetPixel(x, y, kNail ^ Rgb(0x20, 0xF0, 0x30));
      } else if (r <= 9.6) {
        img.SetPixel(x, y, 0xFFFFFF);
      }
    }
  }
  return img;
}

}  // namespace handsart
