#include "CExerciseRecorder.h"

#include <algorithm>

#include "CSteadiness.h"
#include "engines/CChaifenTable.h"

CExerciseRecorder::CExerciseRecorder()
    : m_arrCharSlot(65536, 0),
      m_arrPairs(kPairKeys * kPairKeys),
      m_arrSeconds(kRhythmSeconds, 0),
      m_arrRadicalSlot(65536, 0) {
  m_arrChars.reserve(kCharsReserved);
  m_arrRadicals.reserve(kMaxRadicals);
  m_arrWords.reserve(kWordsReserved);
  m_arrWrongCodes.reserve(kWrongCodesReserved);
}

void CExerciseRecorder::Begin(int nCourse, int nLesson, int nExercise, int nArticle, bool bWeakSpot,
                              std::int64_t nNowMs) {
  m_row = CHistoryRow{};
  m_row.m_nCourse = nCourse;
  m_row.m_nLesson = nLesson;
  m_row.m_nExercise = nExercise;
  m_row.m_nArticle = nArticle;
  m_row.m_bWeakSpot = bWeakSpot;
  m_nBeginMs = nNowMs;
  // The wait before the first keystroke is reading, not typing: the first key
  // and the first character are timed from that keystroke.
  m_nLastKeyMs = m_nLastCharMs = -1;
  m_nFirstMs = -1;
  m_nKeysJudged = m_nKeysRight = m_nCharsJudged = m_nCharsRight = 0;
  m_nKeysPressed = 0;
  m_nBackspaces = 0;
  m_arrKeys.fill(CCounter{});
  for (std::array<std::uint32_t, kKeys>& row : m_arrInstead) row.fill(0);
  for (const CCharCounter& c : m_arrChars) m_arrCharSlot[c.m_nCode] = 0;
  m_arrChars.clear();
  std::fill(m_arrPairs.begin(), m_arrPairs.end(), CPairCounter{});
  m_chPairFirst = 0;
  std::fill_n(m_arrSeconds.begin(), m_nSecondsUsed, 0);
  m_nSecondsUsed = 0;
  m_arrWords.clear();
  m_arrWrongCodes.clear();
  m_nLetters = 0;
  for (const CRadicalCounter& r : m_arrRadicals) m_arrRadicalSlot[r.m_nCode] = 0;
  m_arrRadicals.clear();
  m_capitals = CCounter{};
  m_bRecording = true;
}

char CExerciseRecorder::KeyOf(int nChar) {
  if (nChar >= 'A' && nChar <= 'Z') return static_cast<char>(nChar - 'A' + 'a');
  if (nChar == '\r') return '\r';  // the Enter key at a line end
  if (nChar >= 0x20 && nChar < 0x7F) return static_cast<char>(nChar);
  return 0;
}

bool CExerciseRecorder::IsPairKey(char chKey) {
  const auto u = static_cast<unsigned char>(chKey);
  return u >= kFirstPairKey && u < kFirstPairKey + kPairKeys && !(u >= '0' && u <= '9');
}

// Moves nLastMs on even when the result is cut, so a 12000 ms pause counts as 10000 and the next
// interval starts from the real time. A clock that steps back gives 0.
std::int64_t CExerciseRecorder::Interval(std::int64_t nNowMs, std::int64_t& nLastMs) {
  std::int64_t n = nNowMs - nLastMs;
  nLastMs = nNowMs;
  if (n < 0) return 0;
  return n > kMaxIntervalMs ? kMaxIntervalMs : n;
}

void CExerciseRecorder::OnKeyJudged(int nExpected, int nTyped, bool bRight, std::int64_t nNowMs) {
  if (!m_bRecording) return;
  Touch(nNowMs);
  const char chKey = KeyOf(nExpected);
  if (m_nLastKeyMs < 0) m_nLastKeyMs = nNowMs;
  const std::int64_t nRawMs = nNowMs - m_nLastKeyMs;
  const std::int64_t nMs = Interval(nNowMs, m_nLastKeyMs);
  CountPair(chKey, bRight, nRawMs, nMs);
  if (chKey == 0) return;
  if (CountsKeys()) CountSecond(nNowMs);
  ++m_nKeysJudged;
  if (bRight) ++m_nKeysRight;
  if (IsWubi() && !CountsKeys() && m_nLetters < kMaxLetterPresses) {
    m_arrLetters[m_nLetters++] = {bRight, nMs};
  } else if (!IsWubi() && nExpected >= 'A' && nExpected <= 'Z') {
    ++m_capitals.m_nPresses;
    m_capitals.m_nTotalMs += nMs;
    if (!bRight) ++m_capitals.m_nErrors;
  }
  CCounter& count = m_arrKeys[static_cast<unsigned char>(chKey)];
  ++count.m_nPresses;
  count.m_nTotalMs += nMs;
  if (bRight) return;
  ++count.m_nErrors;
  // A wrong case of the right letter is a Shift slip, not another key.
  const char chTyped = KeyOf(nTyped);
  if (chTyped != 0 && chTyped != chKey) ++m_arrInstead[static_cast<unsigned char>(chKey)][static_cast<unsigned char>(chTyped)];
}

void CExerciseRecorder::OnCharJudged(std::string_view strChar, std::string_view strCode, std::string_view strTyped,
                                     bool bRight, std::int64_t nNowMs) {
  if (!m_bRecording) return;
  if (strChar.size() == 2) CountRadicals(strChar, strCode);
  m_nLetters = 0;
  Touch(nNowMs);
  if (m_nLastCharMs < 0) m_nLastCharMs = m_nFirstMs;
  const std::int64_t nMs = Interval(nNowMs, m_nLastCharMs);
  if (strChar.size() < 2 || static_cast<unsigned char>(strChar[0]) < 0x81) return;
  if (!CountsKeys()) CountSecond(nNowMs);
  if (strChar.size() > 2) {
    // A word: one unit of the exercise, counted for the review.
    CCounter* pCount = WordCounter(strChar);
    if (pCount == nullptr) return;
    ++m_nCharsJudged;
    if (bRight) ++m_nCharsRight;
    ++pCount->m_nPresses;
    pCount->m_nTotalMs += nMs;
    if (!bRight) ++pCount->m_nErrors;
    return;
  }
  ++m_nCharsJudged;
  if (bRight) ++m_nCharsRight;
  const std::uint16_t nCode =
      static_cast<std::uint16_t>(static_cast<unsigned char>(strChar[0]) << 8 | static_cast<unsigned char>(strChar[1]));
  std::uint16_t& nSlot = m_arrCharSlot[nCode];
  if (nSlot == 0) {
    m_arrChars.push_back(CCharCounter{nCode, {}, {}});
    nSlot = static_cast<std::uint16_t>(m_arrChars.size());
  }
  CCharCounter& chr = m_arrChars[nSlot - 1];
  ++chr.m_count.m_nPresses;
  chr.m_count.m_nTotalMs += nMs;
  if (!strCode.empty() && strCode.size() <= 2) {
    ++chr.m_short.m_nPresses;
    chr.m_short.m_nTotalMs += nMs;
    if (!bRight) ++chr.m_short.m_nErrors;
  }
  if (bRight) {
    ++chr.m_nRightsInRow;
    return;
  }
  ++chr.m_count.m_nErrors;
  chr.m_nRightsInRow = 0;
  CountWrongCode(chr, strTyped);
}

void CExerciseRecorder::CountRadicals(std::string_view strChar, std::string_view strCode) {
  const ChaifenEntry* pEntry = m_pChaifen != nullptr ? m_pChaifen->Find(strChar) : nullptr;
  if (pEntry == nullptr || m_nLetters == 0 || strCode.empty()) return;
  // The code letters typed, one press per letter of the code: where there
  // were more keys than letters (guided practice keeps a wrong key back and
  // waits for the right one), a wrong key stays on its letter.
  const std::size_t nCode = std::min(strCode.size(), kMaxLetterPresses);
  const bool bHeldBack = m_nLetters > nCode;
  std::array<CLetterPress, kMaxLetterPresses> arrPos{};
  arrPos.fill({true, 0});
  std::size_t nPos = 0;
  for (std::size_t i = 0; i < m_nLetters && nPos < nCode; ++i) {
    const CLetterPress& press = m_arrLetters[i];
    arrPos[nPos].m_nMs += press.m_nMs;
    if (!press.m_bRight) arrPos[nPos].m_bRight = false;
    if (press.m_bRight || !bHeldBack) ++nPos;
  }
  // Letter n is typed for the radical it stands for as long as the code
  // goes as the full code does (a simple code may take another key).
  const std::string& strFull = pEntry->m_strCode;
  std::size_t nRadical = 0;
  for (std::size_t n = 0; n < nPos && n < strFull.size() && strCode[n] == strFull[n]; ++n) {
    if (pEntry->m_kind != ChaifenKind::kRadicals) {
      // A key name, a 成字字根 or a stroke: its first letter is the radical,
      // the rest its key again or its strokes.
      if (n == 0 && !pEntry->m_arrRadicals.empty()) CountRadical(pEntry->m_arrRadicals[0], arrPos[0]);
      break;
    }
    while (nRadical < pEntry->m_arrRadicals.size() && !pEntry->IsCoded(nRadical)) ++nRadical;
    // After fewer than four radicals comes the 识别码, no radical.
    if (nRadical >= pEntry->m_arrRadicals.size()) break;
    CountRadical(pEntry->m_arrRadicals[nRadical++], arrPos[n]);
  }
}

void CExerciseRecorder::CountRadical(std::string_view strRadical, const CLetterPress& press) {
  if (strRadical.size() != 2) return;
  const std::uint16_t nCode = static_cast<std::uint16_t>(static_cast<unsigned char>(strRadical[0]) << 8 |
                                                          static_cast<unsigned char>(strRadical[1]));
  std::uint16_t& nSlot = m_arrRadicalSlot[nCode];
  if (nSlot == 0) {
    if (m_arrRadicals.size() == m_arrRadicals.capacity()) return;
    m_arrRadicals.push_back(CRadicalCounter{nCode, {}});
    nSlot = static_cast<std::uint16_t>(m_arrRadicals.size());
  }
  CCounter& count = m_arrRadicals[nSlot - 1].m_count;
  ++count.m_nPresses;
  count.m_nTotalMs += press.m_nMs;
  if (!press.m_bRight) ++count.m_nErrors;
}

void CExerciseRecorder::CountWrongCode(CCharCounter& chr, std::string_view strTypedAsJudged) {
  // The history keeps a key that prints nothing (Enter, which the coach
  // names) as '?', as the typing line shows it; no control byte is stored.
  std::array<char, kMaxCodeLetters> arrTyped{};
  const std::size_t nLetters = std::min(strTypedAsJudged.size(), arrTyped.size());
  for (std::size_t n = 0; n < nLetters; ++n) {
    const char c = strTypedAsJudged[n];
    arrTyped[n] = static_cast<unsigned char>(c) < 0x20 ? '?' : c;
  }
  const std::string_view strTyped(arrTyped.data(), nLetters);
  std::int32_t* pNext = &chr.m_nFirstWrong;
  while (*pNext >= 0) {
    CWrongCounter& wrong = m_arrWrongCodes[static_cast<std::size_t>(*pNext)];
    if (wrong.Typed() == strTyped) {
      ++wrong.m_nCount;
      return;
    }
    pNext = &wrong.m_nNext;
  }
  if (m_arrWrongCodes.size() == m_arrWrongCodes.capacity()) return;
  CWrongCounter& wrong = m_arrWrongCodes.emplace_back();
  std::copy(strTyped.begin(), strTyped.end(), wrong.m_arrTyped.begin());
  wrong.m_nLetters = strTyped.size();
  wrong.m_nCount = 1;
  *pNext = static_cast<std::int32_t>(m_arrWrongCodes.size() - 1);
}

CExerciseRecorder::CCounter* CExerciseRecorder::WordCounter(std::string_view strWord) {
  if (strWord.size() > kMaxWordBytes) return nullptr;
  // A word set holds a hundred words at most: a look along them is cheap.
  for (CWordCounter& word : m_arrWords) {
    if (word.Text() == strWord) return &word.m_count;
  }
  if (m_arrWords.size() == m_arrWords.capacity()) return nullptr;
  CWordCounter& word = m_arrWords.emplace_back();
  std::copy(strWord.begin(), strWord.end(), word.m_arrText.begin());
  word.m_nBytes = strWord.size();
  return &word.m_count;
}

void CExerciseRecorder::OnBackspace(std::int64_t nNowMs) {
  if (!m_bRecording) return;
  Touch(nNowMs);
  ++m_nBackspaces;
  // The key after a Backspace is typed again, not after the one before it.
  m_chPairFirst = 0;
  // A Backspace starts the character on screen again.
  m_nLetters = 0;
}

void CExerciseRecorder::CountPair(char chKey, bool bRight, std::int64_t nRawMs, std::int64_t nMs) {
  if (!IsPairKey(chKey)) {
    m_chPairFirst = 0;  // Space, Enter and digits end a run of letters
    return;
  }
  // A pair is counted from a first key typed right: after a wrong one the
  // hand comes from elsewhere, and a key typed again after a wrong try (where
  // the text waits for the right key) is no pair at all.
  if (m_chPairFirst != 0 && nRawMs <= kPairPauseMs) {
    CPairCounter& count = m_arrPairs[static_cast<std::size_t>((m_chPairFirst - kFirstPairKey) * kPairKeys +
                                                              (chKey - kFirstPairKey))];
    ++count.m_nPresses;
    count.m_nTotalMs += static_cast<std::uint32_t>(nMs);
    if (!bRight) ++count.m_nErrors;
  }
  m_chPairFirst = bRight ? chKey : 0;
}

void CExerciseRecorder::CountSecond(std::int64_t nNowMs) {
  const std::int64_t nSecond = (nNowMs - GetBeginMs()) / 1000;
  if (nSecond < 0 || nSecond >= kRhythmSeconds) return;
  ++m_arrSeconds[static_cast<std::size_t>(nSecond)];
  m_nSecondsUsed = std::max(m_nSecondsUsed, nSecond + 1);
}

CExerciseRecord CExerciseRecorder::Finish(std::int64_t nNowMs, std::int64_t nWallClock, int nChars, int nSpeed,
                                          int nAccuracy, int nBackspaces, bool bReachedEnd) {
  CExerciseRecord rec;
  rec.m_row = m_row;
  rec.m_row.m_nWhen = nWallClock;
  rec.m_row.m_nDurationMs = nNowMs > GetBeginMs() ? nNowMs - GetBeginMs() : 0;
  rec.m_row.m_nChars = nChars;
  rec.m_row.m_nSpeed = nSpeed;
  rec.m_row.m_nAccuracy = nAccuracy;
  rec.m_row.m_nBackspaces = nBackspaces;
  rec.m_row.m_nSteadiness = Steadiness(nNowMs);
  rec.m_row.m_bLeftEarly = CHistoryRow::IsLeftEarly(bReachedEnd, rec.m_row.m_nDurationMs, m_nKeysJudged + m_nKeysPressed);
  FillKeys(rec);
  FillPairs(rec);
  FillChars(rec);
  FillItems(rec);
  m_bRecording = false;
  return rec;
}

void CExerciseRecorder::FillKeys(CExerciseRecord& rec) const {
  for (int k = 0; k < kKeys; ++k) {
    const CCounter& count = m_arrKeys[k];
    if (count.m_nPresses == 0) continue;
    rec.m_arrKeys.push_back({static_cast<char>(k), count.m_nPresses, count.m_nErrors, count.m_nTotalMs});
    // OnKeyJudged notes a wrong key only along with an error, so without errors the row is all
    // zero.
    if (count.m_nErrors == 0) continue;
    for (int t = 0; t < kKeys; ++t) {
      if (m_arrInstead[k][t] != 0) rec.m_arrInstead.push_back({static_cast<char>(k), static_cast<char>(t), m_arrInstead[k][t]});
    }
  }
}

int CExerciseRecorder::Steadiness(std::int64_t nNowMs) const {
  // Every whole second from the first keystroke to the end, the quiet ones too.
  const std::int64_t nSeconds = std::clamp<std::int64_t>((nNowMs - GetBeginMs()) / 1000, 0, kRhythmSeconds);
  const int n = CSteadiness::Of({m_arrSeconds.data(), static_cast<std::size_t>(nSeconds)});
  return n == CSteadiness::kUnknown ? CHistoryRow::kNoSteadiness : n;
}

void CExerciseRecorder::FillPairs(CExerciseRecord& rec) const {
  for (int a = 0; a < kPairKeys; ++a) {
    for (int b = 0; b < kPairKeys; ++b) {
      const CPairCounter& count = m_arrPairs[static_cast<std::size_t>(a * kPairKeys + b)];
      if (count.m_nPresses == 0) continue;
      rec.m_arrPairs.push_back({static_cast<char>(a + kFirstPairKey), static_cast<char>(b + kFirstPairKey),
                                count.m_nPresses, count.m_nErrors, count.m_nTotalMs});
    }
  }
}

void CExerciseRecorder::FillChars(CExerciseRecord& rec) const {
  rec.m_arrChars.reserve(m_arrChars.size());
  for (const CCharCounter& c : m_arrChars) {
    const char sz[2] = {static_cast<char>(c.m_nCode >> 8), static_cast<char>(c.m_nCode & 0xFF)};
    const std::string strChar(sz, 2);
    rec.m_arrChars.push_back(
        {strChar, c.m_count.m_nPresses, c.m_count.m_nErrors, c.m_count.m_nTotalMs, c.m_nRightsInRow});
    for (std::int32_t n = c.m_nFirstWrong; n >= 0; n = m_arrWrongCodes[static_cast<std::size_t>(n)].m_nNext) {
      const CWrongCounter& wrong = m_arrWrongCodes[static_cast<std::size_t>(n)];
      rec.m_arrWrongCodes.push_back({strChar, std::string(wrong.Typed()), wrong.m_nCount});
    }
  }
  rec.m_arrWords.reserve(m_arrWords.size());
  for (const CWordCounter& w : m_arrWords) {
    rec.m_arrWords.push_back({std::string(w.Text()), w.m_count.m_nPresses, w.m_count.m_nErrors, w.m_count.m_nTotalMs});
  }
}

void CExerciseRecorder::FillItems(CExerciseRecord& rec) const {
  for (const CRadicalCounter& r : m_arrRadicals) {
    const char sz[2] = {static_cast<char>(r.m_nCode >> 8), static_cast<char>(r.m_nCode & 0xFF)};
    rec.m_arrItems.push_back(
        {PathMeasure::kRadical, std::string(sz, 2), r.m_count.m_nPresses, r.m_count.m_nErrors, r.m_count.m_nTotalMs});
  }
  for (const CCharCounter& c : m_arrChars) {
    if (c.m_short.m_nPresses == 0) continue;
    const char sz[2] = {static_cast<char>(c.m_nCode >> 8), static_cast<char>(c.m_nCode & 0xFF)};
    rec.m_arrItems.push_back(
        {PathMeasure::kShortChar, std::string(sz, 2), c.m_short.m_nPresses, c.m_short.m_nErrors, c.m_short.m_nTotalMs});
  }
  if (m_capitals.m_nPresses > 0) {
    rec.m_arrItems.push_back(
        {PathMeasure::kCapitals, std::string(), m_capitals.m_nPresses, m_capitals.m_nErrors, m_capitals.m_nTotalMs});
  }
}
