/*
 * Chooses a pixel scale in quarter steps and converts it to and from text. Auto derives a scale
 * from the display's dots per inch, and LargestFitting lowers it step by step until the window
 * fits.
 */
#include "DisplayScale.h"

#include <cmath>
#include <string>

namespace displayscale {

namespace {

bool Fits(PixelScale s, Size display, Size window, Size smallest) {
  // Without a positive window size, the display itself must offer at least the smallest layout
  // size.
  if (window.cx > 0 && window.cy > 0) return s.ToDevice(window.cx) <= display.cx && s.ToDevice(window.cy) <= display.cy;
  return s.ToLayoutFloor(display.cx) >= smallest.cx && s.ToLayoutFloor(display.cy) >= smallest.cy;
}

}  // namespace

PixelScale LargestFitting(PixelScale asked, Size display, Size window, Size smallest) {
  // The minimum is never tested: when nothing above it fits, the default scale is returned.
  for (int q = asked.Quarters(); q > PixelScale::kMinQuarters; --q) {
    const PixelScale s = PixelScale::FromQuarters(q);
    if (Fits(s, display, window, smallest)) return s;
  }
  return {};
}

PixelScale Auto(double dDpi, Size display, Size window, Size smallest) {
  // Written as a negation so that NaN is turned away too, before the rounding.
  if (!(dDpi > kAutoFromDpi)) return {};
  // 144 dpi gives 6 quarters, which Text writes as "1.5".
  const int nQuarters = static_cast<int>(std::lround(dDpi / 96.0 * 4.0));
  return LargestFitting(PixelScale::FromQuarters(nQuarters), display, window, smallest);
}

std::string Text(PixelScale scale) {
  const int q = scale.Quarters();
  std::string str = std::to_string(q / 4);
  static const char* const kFractions[] = {"", ".25", ".5", ".75"};
  return str + kFractions[q % 4];
}

bool Parse(std::string_view str, PixelScale& scale) {
  // Whole number, then at most two decimals: "1", "1.5", "2.25", "3.0".
  std::size_t i = 0;
  int nWhole = 0;
  while (i < str.size() && str[i] >= '0' && str[i] <= '9' && i < 2) nWhole = nWhole * 10 + (str[i++] - '0');
  if (i == 0) return false;
  int nHundredths = 0;
  if (i < str.size() && str[i] == '.') {
    ++i;
    int nDigits = 0;
    while (i < str.size() && str[i] >= '0' && str[i] <= '9' && nDigits < 2) {
      nHundredths = nHundredths * 10 + (str[i++] - '0');
      ++nDigits;
    }
    if (nDigits == 0) return false;
    // One digit means tenths: "1.5" gives 50 hundredths, hence 4 + 2 = 6 quarters.
    if (nDigits == 1) nHundredths *= 10;
  }
  // Rejects trailing characters, a third digit and off-step values such as "1.3"; scale stays
  // untouched on failure.
  if (i != str.size() || nHundredths % 25 != 0) return false;
  const int nQuarters = nWhole * 4 + nHundredths / 25;
  if (nQuarters < PixelScale::kMinQuarters || nQuarters > PixelScale::kMaxQuarters) return false;
  scale = PixelScale::FromQuarters(nQuarters);
  return true;
}

}  // namespace displayscale
