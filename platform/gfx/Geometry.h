#pragma once
// Plain value types shared by every drawing and window class.
#include <algorithm>
#include <cstdint>

struct Point {
  int x = 0;
  int y = 0;
  bool operator==(const Point&) const = default;
};

struct Size {
  int cx = 0;
  int cy = 0;
  bool operator==(const Size&) const = default;
};

// (left, top, right, bottom) in pixels. Point tests include left and top and
// exclude right and bottom unless the "Strict" form is used.
struct Rect {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;

  bool operator==(const Rect&) const = default;
  int Width() const { return right - left; }
  int Height() const { return bottom - top; }
  bool IsEmpty() const { return right <= left || bottom <= top; }
  bool Contains(Point p) const { return p.x >= left && p.x < right && p.y >= top && p.y < bottom; }
  bool ContainsStrict(Point p) const { return p.x > left && p.x < right && p.y > top && p.y < bottom; }
  Rect Offset(int dx, int dy) const { return {left + dx, top + dy, right + dx, bottom + dy}; }
  // Positive d shrinks the rectangle on every side, negative d grows it.
  Rect Deflate(int d) const { return {left + d, top + d, right - d, bottom - d}; }
  Rect Intersect(const Rect& o) const {
    Rect r{std::max(left, o.left), std::max(top, o.top), std::min(right, o.right), std::min(bottom, o.bottom)};
    if (r.IsEmpty()) return {};
    return r;
  }
  Rect Union(const Rect& o) const {
    if (IsEmpty()) return o;
    if (o.IsEmpty()) return *this;
    return {std::min(left, o.left), std::min(top, o.top), std::max(right, o.right), std::max(bottom, o.bottom)};
  }
};

// How many pixels of a device (the screen, a memory surface made for it)
// one pixel of the program's layout takes: 1 to 4 in quarter steps, kept as
// quarters so that every mapping is exact integer arithmetic. Everything
// the program lays out stays in layout pixels; only the painter and the
// backends see device pixels.
class PixelScale {
 public:
  static constexpr int kMinQuarters = 4;
  static constexpr int kMaxQuarters = 16;

  constexpr PixelScale() = default;
  static constexpr PixelScale FromQuarters(int nQuarters) {
    PixelScale s;
    s.m_nQuarters = std::clamp(nQuarters, kMinQuarters, kMaxQuarters);
    return s;
  }
  constexpr int Quarters() const { return m_nQuarters; }
  constexpr bool IsOne() const { return m_nQuarters == 4; }
  constexpr double Value() const { return m_nQuarters / 4.0; }
  constexpr bool operator==(const PixelScale&) const = default;

  // The device coordinate of a layout edge (nearest, halves up): adjacent
  // rectangles stay adjacent on the device.
  constexpr int ToDevice(int v) const { return Clamped(FloorDiv(static_cast<long long>(v) * m_nQuarters + 2, 4)); }
  // The layout pixel a device pixel lies in, and the first layout edge at
  // or after a device edge.
  constexpr int ToLayoutFloor(int d) const { return Clamped(FloorDiv(static_cast<long long>(d) * 4 + 1, m_nQuarters)); }
  constexpr int ToLayoutCeil(int d) const { return Clamped(-FloorDiv(-static_cast<long long>(d) * 4 + 2, m_nQuarters)); }
  constexpr Rect ToDevice(const Rect& r) const {
    return {ToDevice(r.left), ToDevice(r.top), ToDevice(r.right), ToDevice(r.bottom)};
  }
  // The layout pixels that cover a device rectangle.
  constexpr Rect ToLayout(const Rect& r) const {
    return {ToLayoutFloor(r.left), ToLayoutFloor(r.top), ToLayoutCeil(r.right), ToLayoutCeil(r.bottom)};
  }
  // A length such as a pen's width or a font's height, rounded, at least 1
  // for a length of at least 1 (negative lengths keep their sign).
  constexpr int Length(int n) const {
    if (n < 0) return -Length(-n);
    if (n == 0) return 0;
    return std::max(1, Clamped((static_cast<long long>(n) * m_nQuarters + 2) / 4));
  }

 private:
  static constexpr long long FloorDiv(long long n, long long d) { return n >= 0 ? n / d : -((-n + d - 1) / d); }
  static constexpr int Clamped(long long n) {
    return static_cast<int>(std::clamp<long long>(n, -(1LL << 30), 1LL << 30));
  }

  int m_nQuarters = 4;
};

// 0x00RRGGBB.
using Color = std::uint32_t;

constexpr Color Rgb(int r, int g, int b) {
  return (static_cast<Color>(r & 0xFF) << 16) | (static_cast<Color>(g & 0xFF) << 8) | static_cast<Color>(b & 0xFF);
}
constexpr int RedOf(Color c) { return static_cast<int>((c >> 16) & 0xFF); }
constexpr int GreenOf(Color c) { return static_cast<int>((c >> 8) & 0xFF); }
constexpr int BlueOf(Color c) { return static_cast<int>(c & 0xFF); }
