#include "CFallingWordsGame.h"

#include <utility>

#include "../content/CUserSettings.h"
#include "../content/RecordBounds.h"
#include "../content/ContentKey.h"
#include "../platform/core/CDesktop.h"
#include "../platform/gfx/CFontEngine.h"
#include "../platform/gfx/CGbk.h"
#include "../resources/CResourceRegistry.h"
#include "../shell/Commands.h"

namespace {

// Without kDtNoPrefix an ampersand in a word would be taken as a prefix mark instead of being
// drawn.
constexpr unsigned kLineFlags = kDtLeft | kDtSingleLine | kDtVCenter | kDtNoPrefix;
// Status texts start this far right of their rectangles' left edges.
constexpr int kStatusInset = 20;
constexpr Rect kScoreRect{100, 0, 200, 50};
constexpr int kLevelLeft = 350;
constexpr int kRankLeft = 250;

}  // namespace

CFallingWordsGame::~CFallingWordsGame() {
  if (IsWindow()) DestroyWindow();
}

void CFallingWordsGame::SetUserFile(const std::string& strPath) {
  CUserSettings settings;
  settings.Load(strPath);
  // Only the value 1 turns sound on. The engine gets the switch as well and leaves sound steps out
  // of its effects when it is off.
  m_bSound = settings.m_bGameSound == 1;
  m_nFontHeight = recordbounds::GameFontSize(settings);
  m_engine.SetSound(m_bSound);
  m_bFontReady = false;
}

CTextFont CFallingWordsGame::BlockFont() const { return TimesFont(m_nFontHeight, kFontWeight); }
CTextFont CFallingWordsGame::StatusFont() const { return TimesFont(kStatusFontHeight, kFontWeight); }

void CFallingWordsGame::PrepareFont() {
  if (m_bFontReady) return;
  const CTextFont font = BlockFont();
  CFontEngine& fonts = CFontEngine::Instance();
  m_engine.SetCharWidths([&](unsigned char b) { return fonts.CharWidth(font, b); });
  m_bFontReady = true;
}

bool CFallingWordsGame::Create(CWindow* pParent, int nId, const Rect& rc) {
  // The parent is kept as a plain pointer, not owned, and must still exist when the game-over
  // command is handled.
  m_pNotify = pParent;
  PrepareFont();
  // The water texture is decoded once for every block the game draws.
  m_bmpBlock = resources::LoadBitmap(kBlockBitmap);
  return CreateChild(pParent, rc, nId);
}

// If reading throws, SetText is not reached and the running game stays unchanged.
void CFallingWordsGame::LoadText(const std::string& strPath) { SetText(content::ReadContentText(strPath)); }

void CFallingWordsGame::SetText(std::string strText) {
  // With an unfilled width table every byte would count as zero wide and no long word would be
  // cut.
  PrepareFont();
  Apply(m_engine.SetText(std::move(strText)));
}

void CFallingWordsGame::TypeKey(unsigned nChar) {
  // The clock starts with the first key, not when the window shows.
  if (!m_bClockRunning) {
    // Set before the timer is tried and left set if that fails, so the message does not return
    // with every key.
    m_bClockRunning = true;
    if (!SetTimer(kTimerId, kTimerMs)) {
      static const std::string strFail = gbk::Text(u8"can not set Timer");
      CDesktop::Get().ShowMessageBox(strFail);
    }
  }
  Apply(m_engine.TypeKey(nChar));
}

void CFallingWordsGame::StopTimer() {
  // Both the end of the game and the window's destruction come here, so a second call must do
  // nothing.
  if (!m_bClockRunning) return;
  m_bClockRunning = false;
  KillTimer(kTimerId);
}

void CFallingWordsGame::Apply(const CGameEffects& fx) {
  if (IsWindow() && fx.m_nOps > 0) {
    CPainter dc = GetPainter();
    for (int n = 0; n < fx.m_nOps; ++n) {
      const CGameOp& op = fx.m_arrOps[static_cast<std::size_t>(n)];
      switch (op.m_kind) {
        case CGameOp::Kind::kDrawFalling:
          DrawBlock(dc, m_engine.GetWord(), m_engine.GetTyped(), m_engine.GetBlockX(), m_engine.GetBlockY());
          break;
        case CGameOp::Kind::kDrawPile: {
          const auto& arrPile = m_engine.GetPile();
          const auto nIndex = static_cast<std::size_t>(op.m_nIndex);
          if (nIndex < arrPile.size()) DrawBlock(dc, arrPile[nIndex].m_strWord, arrPile[nIndex].m_nTyped, op.m_nX, op.m_nY);
          break;
        }
        case CGameOp::Kind::kErase:
          dc.FillRect({op.m_nX, op.m_nY, op.m_nX + CGameEngine::kBlockWidth, op.m_nY + CGameEngine::kBlockHeight},
                      kBackground);
          break;
        case CGameOp::Kind::kScore: DrawScore(dc, op.m_nOld, op.m_nNew); break;
        case CGameOp::Kind::kLevel: DrawLevel(dc, static_cast<int>(op.m_nNew)); break;
        case CGameOp::Kind::kSound: break;
      }
    }
  }
  for (int n = 0; n < fx.m_nOps; ++n) {
    const CGameOp& op = fx.m_arrOps[static_cast<std::size_t>(n)];
    if (op.m_kind == CGameOp::Kind::kSound) resources::PlayWave(op.m_nIndex);
  }
  if (fx.m_bGameOver) PostCommand(commands::kTextDone);
}

void CFallingWordsGame::DrawBlock(CPainter& dc, const std::string& strWord, int nTyped, int x, int y) const {
  const int w = CGameEngine::kBlockWidth;
  const int h = CGameEngine::kBlockHeight;
  CPixelImage img = dc.CompatibleImage(w, h, kBackground);
  if (m_bmpBlock) {
    CPainter(img).Blit(0, 0, w, h, *m_bmpBlock, 0, 0);
  }
  CPainter mem(img);
  const CTextFont font = BlockFont();
  const Rect rcText{10, 3, w, h};
  // The typed part in its own colour, the rest after it where the whole word
  // would have put it.
  const auto nSplit = static_cast<std::size_t>(nTyped < 0 ? 0 : nTyped);
  const std::string_view word(strWord);
  const std::string_view typed = word.substr(0, nSplit < word.size() ? nSplit : word.size());
  const std::string_view rest = word.substr(typed.size());
  int xRest = rcText.left;
  if (!typed.empty()) {
    mem.DrawText(rcText, typed, font, kLineFlags, kTypedText);
    xRest += CFontEngine::Instance().TextWidth(font, typed);
  }
  if (!rest.empty()) mem.DrawText({xRest, rcText.top, rcText.right, rcText.bottom}, rest, font, kLineFlags, kWordText);
  mem.DrawEdge({0, 0, w, h}, kEdgeRaisedOuter);
  mem.DrawEdge({5, 3, w - 5, h - 3}, kEdgeSunkenInner);
  dc.Blit(x, y, w, h, img, 0, 0);
}

void CFallingWordsGame::DrawScore(CPainter& dc, std::uint32_t nOld, std::uint32_t nNew) const {
  const Rect rc{kScoreRect.left + kStatusInset, kScoreRect.top, kScoreRect.right, kScoreRect.bottom};
  // Writing the old number in the background colour wipes it first. Going from 1000 to 979, the
  // new digits alone would leave part of the old ones standing.
  dc.DrawText(rc, std::to_string(nOld), StatusFont(), kLineFlags, kBackground, BkMode::kOpaque, kBackground);
  dc.DrawText(rc, std::to_string(nNew), StatusFont(), kLineFlags, kStatusText, BkMode::kOpaque, kBackground);
}

void CFallingWordsGame::DrawLevel(CPainter& dc, int nLevel) const {
  const Rect rc{kLevelLeft + kStatusInset, 0, GetClientRect().right, kStatusHeight};
  // No old number is wiped here: the level only rises, so the new one never has fewer digits, and
  // its opaque background covers the place.
  dc.DrawText(rc, std::to_string(nLevel), StatusFont(), kLineFlags, kStatusText, BkMode::kOpaque, kBackground);
}

void CFallingWordsGame::OnPaint(CPainter& dc) {
  const Rect rc = GetClientRect();
  const int W = rc.right;
  const int H = rc.bottom;
  // The size is passed on only once, because SetClientSize also sends the falling block back to
  // the top; doing so at each paint would restart the word's fall.
  if (m_bFirstPaint) {
    m_bFirstPaint = false;
    m_engine.SetClientSize(W, H);
  }
  dc.FillRect(rc, kBackground);
  dc.FillRect({0, 0, W, kStatusHeight}, kBackground);
  dc.DrawEdge({0, kStatusHeight, W, H}, kEdgeRaisedOuter);
  dc.DrawEdge({9, 59, W - 9, H - 9}, kEdgeSunkenInner);
  dc.DrawEdge({0, 0, W, kStatusHeight}, kEdgeRaisedOuter);
  dc.DrawEdge({5, 5, W - 5, kStatusHeight - 5}, kEdgeSunkenInner);

  static const std::string strScore = gbk::Text(u8"Score:");
  static const std::string strRank = gbk::Text(u8"Rank:");
  dc.DrawText({kStatusInset, 0, W, kStatusHeight}, strScore, StatusFont(), kLineFlags, kStatusText);
  dc.DrawText({kRankLeft + kStatusInset, 0, W, kStatusHeight}, strRank, StatusFont(), kLineFlags, kStatusText);
  DrawLevel(dc, m_engine.GetLevel());
  // The background has just been cleared, so the current score serves as both old and new.
  DrawScore(dc, m_engine.GetScore(), m_engine.GetScore());

  const auto& arrPile = m_engine.GetPile();
  for (std::size_t n = 0; n < arrPile.size(); ++n) {
    // Entries stand 40 apart from the top margin: 60, 100, 140 and so on.
    DrawBlock(dc, arrPile[n].m_strWord, arrPile[n].m_nTyped, CGameEngine::kSideMargin, m_engine.PileY(n));
  }
  if (!m_engine.IsOver()) DrawBlock(dc, m_engine.GetWord(), m_engine.GetTyped(), m_engine.GetBlockX(), m_engine.GetBlockY());
}

void CFallingWordsGame::OnTimer(int nId) {
  // Every event of the window's clock is a game tick.
  Apply(m_engine.Tick());
  CWindow::OnTimer(nId);
}

void CFallingWordsGame::OnCommand(int nCommand) {
  if (nCommand != commands::kTextDone) return;
  StopTimer();
  if (m_pNotify != nullptr) m_pNotify->PostCommand(commands::kExerciseDone);
}

void CFallingWordsGame::OnSetFocus(CWindow* pOldFocus) {
  CWindow::OnSetFocus(pOldFocus);
  // The owner page keeps the keyboard.
  if (pOldFocus != nullptr && pOldFocus != this) pOldFocus->SetFocus();
}

void CFallingWordsGame::OnDestroy() {
  // The timer is ended before the base class handles the destruction.
  StopTimer();
  CWindow::OnDestroy();
}
