/*
 * Draws the radical chart of a key table onto an A4 sheet and writes it as a picture file. Write
 * lays the chart out from the table, then picks the surface and the encoder by the end of the
 * target's name; the same DrawSheet call serves both surfaces.
 */
#include "KeyboardSheet.h"

#include <cmath>
#include <vector>

#include "ContentFiles.h"

#include "aids/CRadicalChart.h"
#include "platform/gfx/CImageCodec.h"
#include "platform/gfx/CPainter.h"
#include "platform/gfx/CPainterSurface.h"
#include "platform/gfx/CSvgSurface.h"

namespace keyboardsheet {

namespace {

bool EndsWith(const std::string& str, const std::string& strEnd) {
  return str.size() >= strEnd.size() && str.compare(str.size() - strEnd.size(), strEnd.size(), strEnd) == 0;
}

}  // namespace

// Millimetres to inches to dots, rounded: at 300 dpi 297 / 25.4 * 300 = 3507.9 gives 3508 wide,
// and 210 mm gives 2480 high.
int WidthAt(int nDpi) { return static_cast<int>(std::lround(kWidthMm / 25.4 * nDpi)); }
int HeightAt(int nDpi) { return static_cast<int>(std::lround(kHeightMm / 25.4 * nDpi)); }

bool Write(const std::string& target, const std::string& strKeyTable, int nDpi, std::string& strError) {
  CRadicalChart chart;
  chart.SetKeyTableText(strKeyTable);
  if (chart.Layout().GetKeys().empty()) {
    strError = "no letter keys in this key table";
    return false;
  }
  const int w = WidthAt(nDpi);
  const int h = HeightAt(nDpi);
  if (EndsWith(target, ".svg") || EndsWith(target, ".SVG")) {
    // The surface takes both sizes: w and h for drawing, millimetres for the sheet.
    CSvgSurface surface(w, h, kWidthMm, kHeightMm);
    chart.DrawSheet(surface, w, h);
    return content_files::WriteWhole(target, surface.Document(), strError);
  }
  CPixelImage img(w, h);
  {
    // The inner block ends the painter and its surface before img is encoded.
    CPainter dc(img);
    CPainterSurface surface(dc);
    chart.DrawSheet(surface, w, h);
  }
  const bool bBmp = EndsWith(target, ".bmp") || EndsWith(target, ".BMP");
  const std::vector<std::uint8_t> data = bBmp ? imagecodec::EncodeBmp(img) : imagecodec::EncodePrintPng(img, nDpi);
  if (data.empty()) {
    strError = "cannot write " + target + ": the picture could not be encoded";
    return false;
  }
  return content_files::WriteWhole(target, {reinterpret_cast<const char*>(data.data()), data.size()}, strError);
}

}  // namespace keyboardsheet
