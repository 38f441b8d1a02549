/*
 * Runs the game as a state machine whose events return what to draw and sound. SetText loads the
 * first word, TypeKey matches keys against it, and Tick lowers its block until Land moves it to
 * the pile; a finished or landed word is followed by NextWord and RestartBlock. Once m_bOver is
 * set, neither keys nor ticks change score or pile. SetCharWidths has to come before SetText,
 * which already cuts the first word by those widths.
 */
#include "CGameEngine.h"

#include <utility>

void CGameEngine::SetCharWidths(const CharWidthFn& fnWidth) {
  for (int b = 0; b < 256; ++b) m_arrWidth[static_cast<std::size_t>(b)] = fnWidth(static_cast<unsigned char>(b));
}

void CGameEngine::SetClientSize(int nWidth, int nHeight) {
  m_nWidth = nWidth;
  m_nHeight = nHeight;
  m_nBlockY = kTopMargin;
  m_nBlockX = nWidth - kSideMargin - kBlockWidth;
}

void CGameEngine::Sound(CGameEffects& fx, int nWave) const {
  if (m_bSound) fx.Add({CGameOp::Kind::kSound, 0, 0, nWave, 0, 0});
}

CGameEffects CGameEngine::SetText(std::string strText) {
  m_strText = std::move(strText);
  m_nTextPos = 0;
  CGameEffects fx;
  NextWord(fx);
  if (!m_bOver) fx.Add({CGameOp::Kind::kDrawFalling});
  return fx;
}

void CGameEngine::NextWord(CGameEffects& fx) {
  m_strWord.clear();
  m_nTyped = 0;
  int nRunning = 0;
  for (;;) {
    if (m_nTextPos >= m_strText.size()) {
      // A last word that runs up to the end of the text is still played; the game ends on the next
      // call, which finds nothing left.
      if (m_strWord.empty()) {
        m_bOver = true;
        fx.m_bGameOver = true;
      }
      return;
    }
    const auto c = static_cast<signed char>(m_strText[m_nTextPos]);
    if (c == '\r' || c == ' ' || c <= 0) {
      // Carriage returns, spaces, NULs and the bytes of Chinese characters part words.
      ++m_nTextPos;
      if (!m_strWord.empty()) return;
    } else if (c == '\n') {
      ++m_nTextPos;  // a line feed never ends a word
    } else {
      const int w = m_arrWidth[static_cast<unsigned char>(c)];
      // With 10-pixel letters the limit below is 200 - 10 - 15 = 175, so the eighteenth letter, at
      // 180, cuts the word.
      nRunning += w;
      m_strWord.push_back(static_cast<char>(c));
      ++m_nTextPos;
      // A word too wide for its block is cut; the rest is the next word.
      if (nRunning >= kBlockWidth - w - 15) return;
    }
  }
}

void CGameEngine::SetScore(CGameEffects& fx, std::uint32_t nScore) {
  fx.Add({CGameOp::Kind::kScore, 0, 0, 0, m_nScore, nScore});
  m_nScore = nScore;
}

void CGameEngine::RestartBlock(CGameEffects& fx) {
  m_nBlockY = kTopMargin;
  m_nBlockX = m_nWidth - kSideMargin - kBlockWidth;
  if (!m_bOver) fx.Add({CGameOp::Kind::kDrawFalling});
}

void CGameEngine::LevelUp(CGameEffects& fx) {
  if (!m_arrPile.empty()) {
    Sound(fx, kLandWave);
    m_arrPile.pop_back();
    m_nPileHeight -= kBlockHeight;
    // After the pop, size() is the index of the removed entry, so PileY gives the place to clear.
    fx.Add({CGameOp::Kind::kErase, kSideMargin, PileY(m_arrPile.size())});
  }
  ++m_nLevel;
  fx.Add({CGameOp::Kind::kLevel, 0, 0, 0, 0, static_cast<std::uint32_t>(m_nLevel)});
  if (m_dBaseTicksPerStep >= 1) m_dBaseTicksPerStep -= 1;
  m_nLevelBase += kLevelSpan;
}

CGameEffects CGameEngine::TypeKey(unsigned nChar) {
  CGameEffects fx;
  if (m_bOver) return fx;
  // 20.0 ticks per step give 21 points, 19.2 give 20. A wrong key costs the same amount, but the
  // unsigned score stops at 0.
  const auto nBonus = static_cast<std::uint32_t>(m_dTicksPerStep + 1);
  const bool bRight = static_cast<std::size_t>(m_nTyped) < m_strWord.size() &&
                      nChar == static_cast<unsigned char>(m_strWord[static_cast<std::size_t>(m_nTyped)]);
  if (!bRight) {
    // Backspace and Enter are wrong keys like any other.
    Sound(fx, kWrongWave);
    SetScore(fx, m_nScore < nBonus ? 0 : m_nScore - static_cast<std::uint32_t>(m_dTicksPerStep) - 1);
    return fx;
  }
  SetScore(fx, m_nScore + nBonus);
  ++m_nTyped;
  const bool bDone = static_cast<std::size_t>(m_nTyped) == m_strWord.size();
  if (!bDone) fx.Add({CGameOp::Kind::kDrawFalling});
  // One level per key, however far the score has gone past the span.
  if (static_cast<std::int64_t>(m_nScore) >= static_cast<std::int64_t>(m_nLevelBase) + kLevelSpan) LevelUp(fx);
  if (bDone) {
    // The erase must be queued before RestartBlock overwrites the block's coordinates.
    fx.Add({CGameOp::Kind::kErase, m_nBlockX, m_nBlockY});
    NextWord(fx);
    m_dTick = 0;
    if (m_dTicksPerStep >= 1) {
      m_dTicksPerStep -= kSpeedUpPerWord;
    } else {
      m_dTicksPerStep = 1.0;
    }
    RestartBlock(fx);
  }
  return fx;
}

void CGameEngine::Land(CGameEffects& fx) {
  Sound(fx, kLandWave);
  // A five-letter word with two letters typed at 20 ticks per step costs 5 + 40 + 100 - 2 = 143
  // points.
  const auto dPenalty = static_cast<double>(m_strWord.size()) + 2 * m_dTicksPerStep + 100 - m_nTyped;
  const auto nPenalty = static_cast<std::uint32_t>(dPenalty);
  SetScore(fx, m_nScore < nPenalty ? 0 : m_nScore - nPenalty);
  fx.Add({CGameOp::Kind::kErase, m_nBlockX, m_nBlockY});
  m_arrPile.push_back({m_strWord, m_nTyped});
  fx.Add({CGameOp::Kind::kDrawPile, kSideMargin, kTopMargin + m_nPileHeight,
          static_cast<int>(m_arrPile.size() - 1)});
  m_nPileHeight += kBlockHeight;
  NextWord(fx);
  // The speed gained from finished words is dropped here; only what LevelUp took off the base
  // remains.
  m_dTicksPerStep = m_dBaseTicksPerStep;
  m_dTick = 0;
  RestartBlock(fx);
}

CGameEffects CGameEngine::Tick() {
  CGameEffects fx;
  // At 20.0 ticks per step, twenty calls only count and the twenty-first moves the block.
  if (m_dTick < m_dTicksPerStep) {
    m_dTick += 1;
    return fx;
  }
  m_dTick = 0;
  if (m_bOver) return fx;
  // At a height of 471 the limit is 381: the block still moves from 380 to 420 and lands on the
  // step after that.
  if (m_nBlockY < m_nHeight - kBlockHeight - kTopMargin + 10) {
    m_nBlockY += kFallStep;
    fx.Add({CGameOp::Kind::kDrawFalling});
    fx.Add({CGameOp::Kind::kErase, m_nBlockX, m_nBlockY - kFallStep});
  } else {
    Land(fx);
  }
  // The pile may not climb into the falling column's reach, nor outgrow its
  // table in a taller window.
  if (!m_bOver && (m_nPileHeight >= m_nHeight - 110 || m_arrPile.size() >= kPileCapacity)) {
    // At a height of 471 the pile limit is 361, so nine entries (360) still fit and the tenth ends
    // the game.
    m_bOver = true;
    fx.m_bGameOver = true;
    // An ended game shows no falling word.
    fx.Add({CGameOp::Kind::kErase, m_nBlockX, m_nBlockY});
  }
  return fx;
}
