#include "CClassOverDlg.h"

#include <algorithm>
#include <optional>

#include "platform/gfx/CGbk.h"
#include "resources/CResourceRegistry.h"

namespace {

constexpr Color kShadowColor = Rgb(0x0A, 0x1E, 0x0A);
constexpr Color kTextColor = Rgb(0xDC, 0xF0, 0x78);

DialogTemplate TemplateOf(int nId) {
  if (const DialogTemplate* p = resources::FindDialog(nId)) return *p;
  // Without its template the box still opens, bare, so the lesson goes on.
  DialogTemplate t;
  t.m_nResourceId = nId;
  t.m_bCentered = true;
  t.m_rcUnits = {0, 0, 165, 77};
  t.m_fontFace = FontFace::kTimes;
  t.m_nFontPoints = 10;
  return t;
}

}  // namespace

CClassOverDlg::CClassOverDlg() : CDialogWindow(TemplateOf(kTemplate)) {}

const std::string& CClassOverDlg::Message() {
  static const std::string str = gbk::Text("Class is Over!!\r\nPress Enter To Next");
  return str;
}

void CClassOverDlg::OnPaint(CPainter& dc) {
  const Rect rc = GetClientRect();
  const int H = rc.Height() / 2;
  if (std::optional<CPixelImage> bmp = resources::LoadBitmap(kPicture)) {
    // The picture's top part, as tall as the box, stretched across it.
    dc.StretchBlit(rc, *bmp, {0, 0, bmp->Width(), std::min(rc.Height(), bmp->Height())});
  }
  dc.DrawEdge(rc, kEdgeRaisedOuter);
  dc.DrawEdge({rc.left + 10, rc.top + 12, rc.right - 10, rc.bottom - 12}, kEdgeSunkenInner);
  const CTextFont font = TimesFont(26, 600);
  // Without single-line the vertical centring does nothing: both lines
  // start at the top of the rectangle, each centred across it.
  const unsigned nFlags = kDtCenter | kDtVCenter;
  dc.DrawText({rc.left + 20, rc.top + H - 36, rc.right - 20, rc.bottom - 20}, Message(), font, nFlags, kShadowColor,
              BkMode::kTransparent);
  dc.DrawText({rc.left + 18, rc.top + H - 38, rc.right - 22, rc.bottom - 22}, Message(), font, nFlags, kTextColor,
              BkMode::kTransparent);
  if (m_strResult.empty()) return;
  // Small, in the band between the two lines and the inner edge.
  const CTextFont small = SongFont(12);
  const Rect rcResult = ResultRect(rc);
  dc.DrawText(rcResult.Offset(1, 1), m_strResult, small, kDtCenter | kDtSingleLine | kDtNoPrefix, kShadowColor,
              BkMode::kTransparent);
  dc.DrawText(rcResult, m_strResult, small, kDtCenter | kDtSingleLine | kDtNoPrefix, kTextColor, BkMode::kTransparent);
}

Rect CClassOverDlg::ResultRect(const Rect& rcClient) {
  return {rcClient.left + 12, rcClient.bottom - 31, rcClient.right - 12, rcClient.bottom - 15};
}

void CClassOverDlg::OnLButtonDown(unsigned nFlags, Point pt) {
  PostCommand(kCloseCommand);
  CDialogWindow::OnLButtonDown(nFlags, pt);
}

void CClassOverDlg::OnCommand(int nCommand) {
  if (nCommand == kCloseCommand) {
    EndDialog(kIdOk);
    return;
  }
  CDialogWindow::OnCommand(nCommand);
}
