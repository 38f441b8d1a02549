#include "KeyboardSheet.h"

#include <cmath>
#include <cstdio>
#include <fstream>
#include <vector>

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

// Writes the bytes beside target and renames them over it.
bool WriteWhole(const std::string& target, const char* pData, std::size_t nSize) {
  const std::string temp = target + ".part";
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    out.write(pData, static_cast<std::streamsize>(nSize));
    if (!out.flush()) {
      std::remove(temp.c_str());
      return false;
    }
  }
  if (std::rename(temp.c_str(), target.c_str()) != 0) {
    std::remove(temp.c_str());
    return false;
  }
  return true;
}

}  // namespace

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
  bool bWritten = false;
  if (EndsWith(target, ".svg") || EndsWith(target, ".SVG")) {
    CSvgSurface surface(w, h, kWidthMm, kHeightMm);
    chart.DrawSheet(surface, w, h);
    const std::string strDocument = surface.Document();
    bWritten = WriteWhole(target, strDocument.data(), strDocument.size());
  } else {
    CPixelImage img(w, h);
    {
      CPainter dc(img);
      CPainterSurface surface(dc);
      chart.DrawSheet(surface, w, h);
    }
    const bool bBmp = EndsWith(target, ".bmp") || EndsWith(target, ".BMP");
    const std::vector<std::uint8_t> data = bBmp ? imagecodec::EncodeBmp(img) : imagecodec::EncodePrintPng(img, nDpi);
    bWritten = !data.empty() && WriteWhole(target, reinterpret_cast<const char*>(data.data()), data.size());
  }
  if (!bWritten) strError = "cannot write " + target;
  return bWritten;
}

}  // namespace keyboardsheet
