/*
 * Draws the coloured radical chart, its legend and a complete titled sheet of both. Draw fits the
 * layout to a rectangle and DrawCell fills in the cells, coloured by zone; DrawLegend explains
 * those same colours and inks in one line. DrawSheet puts them together, with the sizes coming
 * from shared helpers so that title, chart and legend do not overlap. The drawing methods change
 * no members, and sizes are worked out from the rectangle given, so one chart can serve surfaces
 * of different sizes.
 */
#include "CRadicalChart.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "engines/CKeyTable.h"
#include "platform/gfx/CGbk.h"

namespace {

// Each zone a light tint with a darker edge of the same hue.
struct ZoneColours {
  Color m_tint;
  Color m_edge;
};
// The index is the zone number; place 0 serves cells that belong to no zone.
constexpr std::array<ZoneColours, 6> kZones = {{
    {Rgb(0xE4, 0xE4, 0xE4), Rgb(0x90, 0x90, 0x90)},  // none
    {Rgb(0xFA, 0xD4, 0xD4), Rgb(0xB8, 0x70, 0x70)},  // 横
    {Rgb(0xFB, 0xEC, 0xB0), Rgb(0xB8, 0x98, 0x40)},  // 竖
    {Rgb(0xD0, 0xEF, 0xC8), Rgb(0x68, 0xA0, 0x60)},  // 撇
    {Rgb(0xCE, 0xE0, 0xFA), Rgb(0x68, 0x8C, 0xC0)},  // 捺
    {Rgb(0xE4, 0xD6, 0xF8), Rgb(0x90, 0x78, 0xC0)},  // 折
}};

constexpr Color kLetterInk = Rgb(0x1A, 0x1A, 0x40);
constexpr Color kCodeInk = Rgb(0x48, 0x48, 0x78);
constexpr Color kKeyNameInk = Rgb(0xB0, 0x00, 0x00);
constexpr Color kRadicalInk = Rgb(0x00, 0x00, 0x00);
constexpr Color kOneKeyInk = Rgb(0x10, 0x40, 0xC0);
constexpr Color kOneKeyPaper = Rgb(0xFF, 0xFF, 0xFF);
constexpr Color kVerseInk = Rgb(0x38, 0x38, 0x38);
constexpr Color kSheetPaper = Rgb(0xFF, 0xFF, 0xFF);
constexpr Color kSheetInk = Rgb(0x20, 0x20, 0x20);

// Numbers outside 1 to 5 fall back to the grey of place 0, so the array is never read past its
// ends.
const ZoneColours& ZoneOf(int nZone) { return kZones[static_cast<std::size_t>(nZone >= 1 && nZone <= 5 ? nZone : 0)]; }

char Upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

// Text centred across rc, its cell at rc's top (or centred in its height).
void Centred(CSurface& surface, const Rect& rc, std::string_view gbk, const CTextFont& font, Color c,
             bool bMiddle = false) {
  // Text 24 wide in a rectangle 40 wide starts 8 in. Text wider than the rectangle gives a
  // negative offset and sticks out on both sides.
  const int x = rc.left + (rc.Width() - CSurface::TextWidth(font, gbk)) / 2;
  const int y = bMiddle ? rc.top + (rc.Height() - font.m_nHeight) / 2 : rc.top;
  surface.Text(x, y, gbk, font, c);
}

// The one-key character's box: paper framed in the character's ink.
void DrawOneKeyBox(CSurface& surface, const Rect& rc, std::string_view gbk, int nFont) {
  // The frame is the ink left uncovered by the smaller paper box: a box 28 wide gets corners of
  // radius 5 and a frame of 2, and the frame never falls below 1.
  const int nRadius = std::max(1, rc.Width() / 5);
  surface.FillRoundRect(rc, nRadius, kOneKeyInk);
  surface.FillRoundRect(rc.Deflate(std::max(1, rc.Width() / 14)), nRadius, kOneKeyPaper);
  Centred(surface, rc, gbk, SongFont(nFont), kOneKeyInk, true);
}

}  // namespace

void CRadicalChart::SetKeyTableText(const std::string& strText) {
  CKeyTable table;
  table.Parse(strText);
  SetKeyTable(table);
}

Color CRadicalChart::ZoneTint(int nZone) { return ZoneOf(nZone).m_tint; }

// The returned layout lets the caller find the cells again, for instance to tell which one a point
// lies in.
CRadicalChartLayout CRadicalChart::Draw(CSurface& surface, const Rect& rc) const {
  CRadicalChartLayout chart = CRadicalChartLayout::Fit(rc, m_layout);
  for (const ChartCell& cell : chart.Cells()) {
    const RadicalKey* pKey = m_layout.Find(cell.m_chLetter);
    if (pKey != nullptr) DrawCell(surface, cell, chart.Type(), *pKey);
  }
  return chart;
}

void CRadicalChart::DrawCell(CSurface& surface, const ChartCell& cell, const ChartType& type,
                             const RadicalKey& key) const {
  const ZoneColours& zone = ZoneOf(cell.m_nZone);
  // Edge and corners grow with the cell: 96 wide gives radius 8, edge 2 and inner radius 6; 40
  // wide gives 3, 1 and 2. The lower limits keep a small cell's edge visible and its corners
  // round.
  const int nRadius = std::max(2, cell.m_rc.Width() / 12);
  const int nEdge = std::max(1, cell.m_rc.Width() / 48);
  surface.FillRoundRect(cell.m_rc, nRadius, zone.m_edge);
  surface.FillRoundRect(cell.m_rc.Deflate(nEdge), std::max(1, nRadius - nEdge), zone.m_tint);

  const char szLetter[2] = {Upper(key.m_chLetter), '\0'};
  surface.Text(cell.m_rcLetter.left, cell.m_rcLetter.top, szLetter, ArialBoldFont(type.m_nLetter), kLetterInk);
  surface.Text(cell.m_rcCode.left, cell.m_rcCode.top, key.m_strCode, ArialBoldFont(type.m_nCode), kCodeInk);
  if (!key.m_strOneKey.empty()) DrawOneKeyBox(surface, cell.m_rcOneKey, key.m_strOneKey, type.m_nOneKey);

  // The key name, then every character of the other radicals in its cell.
  std::size_t nCell = 0;
  for (std::size_t n = 0; n < key.m_arrRadicals.size(); ++n) {
    for (std::string_view ch : CRadicalLayout::Characters(key.m_arrRadicals[n])) {
      if (n == 0) {
        Centred(surface, cell.m_rcKeyName, ch, SongFont(type.m_nKeyName), kKeyNameInk);
        break;  // the key name is one character
      }
      // This leaves just the inner loop. Later radicals come back here and stop at once, so
      // characters without a cell are left out.
      if (nCell >= cell.m_arrRadicals.size()) break;
      Centred(surface, cell.m_arrRadicals[nCell++], ch, SongFont(type.m_nRadical), kRadicalInk);
    }
  }
  // Lines and positions are separate lists, so the loop ends with the shorter one.
  for (std::size_t n = 0; n < cell.m_arrVerseLines.size() && n < cell.m_arrVerseAt.size(); ++n) {
    surface.Text(cell.m_arrVerseAt[n].x, cell.m_arrVerseAt[n].y, cell.m_arrVerseLines[n], SongFont(type.m_nVerse),
                 kVerseInk);
  }
}

void CRadicalChart::DrawLegend(CSurface& surface, const Rect& rc, Color ink) const {
  static const std::array<std::string, 5> arrZones = {gbk::Text(u8"横区"), gbk::Text(u8"竖区"), gbk::Text(u8"撇区"),
                                                      gbk::Text(u8"捺区"), gbk::Text(u8"折区")};
  static const std::string strKeyName = gbk::Text(u8"王");
  static const std::string strKeyNameLabel = gbk::Text(u8"键名字根");
  static const std::string strOneKey = gbk::Text(u8"一");
  static const std::string strOneKeyLabel = gbk::Text(u8"一级简码");
  static const std::string strCode = "11";
  static const std::string strCodeLabel = gbk::Text(u8"区号位号");
  // Each entry a sample square (or the code) and its name; all of them at
  // the largest size that fits the line.
  struct Entry {
    // The kind picks the sample to draw; 1 to 5 double as the zone number passed to ZoneOf.
    int m_nKind;  // 1-5 a zone, 6 the key name, 7 the one-key character, 8 the code
    const std::string* m_pLabel;
  };
  const std::array<Entry, 8> arrEntries = {{{1, &arrZones[0]},
                                            {2, &arrZones[1]},
                                            {3, &arrZones[2]},
                                            {4, &arrZones[3]},
                                            {5, &arrZones[4]},
                                            {6, &strKeyNameLabel},
                                            {7, &strOneKeyLabel},
                                            {8, &strCodeLabel}}};
  // Samples are squares of side h except the code, whose two digits are measured as text.
  auto sampleWidth = [&](const Entry& e, int h) {
    return e.m_nKind == 8 ? CSurface::TextWidth(ArialBoldFont(h), strCode) : h;
  };
  auto lineWidth = [&](int h) {
    int w = 0;
    // An entry takes its sample, a gap of h/6, its label and a space of h. The drawing loop below
    // advances by the same amounts; a change to one must be made in the other, or the fitted line
    // no longer matches what is drawn.
    for (const Entry& e : arrEntries) w += sampleWidth(e, h) + h / 6 + CSurface::TextWidth(SongFont(h), *e.m_pLabel) + h;
    return w;
  };
  int h = std::max(8, rc.Height() * 4 / 5);
  while (h > 8 && lineWidth(h) > rc.Width()) --h;
  const CTextFont font = SongFont(h);
  const int y = rc.top + (rc.Height() - h) / 2;
  int x = rc.left;
  for (const Entry& e : arrEntries) {
    const Rect rcSample{x, y, x + h, y + h};
    if (e.m_nKind <= 5) {
      const ZoneColours& zone = ZoneOf(e.m_nKind);
      surface.FillRoundRect(rcSample, h / 5, zone.m_edge);
      surface.FillRoundRect(rcSample.Deflate(std::max(1, h / 12)), h / 5, zone.m_tint);
    } else if (e.m_nKind == 6) {
      // The key name in its red on a tint, so that it reads on any ground.
      surface.FillRoundRect(rcSample, h / 5, ZoneOf(1).m_tint);
      Centred(surface, rcSample, strKeyName, font, kKeyNameInk, true);
    } else if (e.m_nKind == 7) {
      // The character is smaller than its box, 19 in a box of 24, to leave room for the frame.
      DrawOneKeyBox(surface, rcSample, strOneKey, h * 4 / 5);
    } else {
      // The code has no box behind it, so it takes the caller's ink like the labels.
      surface.Text(x, y, strCode, ArialBoldFont(h), ink);
    }
    x += sampleWidth(e, h) + h / 6;
    surface.Text(x, y, *e.m_pLabel, font, ink);
    x += CSurface::TextWidth(font, *e.m_pLabel) + h;
  }
}

namespace {

// The sheet's margin, title and legend heights.
int SheetMargin(int w, int h) { return std::max(4, std::min(w, h) / 24); }
int SheetTitle(int h) { return std::max(8, h / 20); }
int SheetLegend(int h) { return std::max(8, h / 32); }

}  // namespace

// Leaves the margin, the title or legend, and half a margin more at top and bottom. A sheet of 960
// by 640 has margin 26, title 32 and legend 20, so the chart runs from 26 to 934 across and from
// 26 + 32 + 13 = 71 to 640 - 26 - 20 - 13 = 581 down.
Rect CRadicalChart::SheetChartRect(int w, int h) {
  const int nMargin = SheetMargin(w, h);
  return {nMargin, nMargin + SheetTitle(h) + nMargin / 2, w - nMargin, h - nMargin - SheetLegend(h) - nMargin / 2};
}

void CRadicalChart::DrawSheet(CSurface& surface, int w, int h) const {
  static const std::string strTitle = gbk::Text(u8"五笔字型（86版）字根键盘图");
  // The paper covers the whole sheet and must come before everything else.
  surface.FillRect({0, 0, w, h}, kSheetPaper);
  const int nMargin = SheetMargin(w, h);
  const int nTitle = SheetTitle(h);
  Centred(surface, {0, nMargin, w, nMargin + nTitle}, strTitle, SongFont(nTitle, 700), kSheetInk);
  Draw(surface, SheetChartRect(w, h));
  // The legend stands on the bottom margin, from 594 to 614 on a sheet 640 high, 13 below the
  // chart.
  DrawLegend(surface, {nMargin, h - nMargin - SheetLegend(h), w - nMargin, h - nMargin}, kSheetInk);
}
