/*
 * Turns each description line of the key table into a RadicalKey and works out where that key's
 * parts go on a cap. Parse sends the lines of single letters through ParseKey, which cuts out the
 * labelled parts with PartAfter and splits them with Characters. LayOut depends only on its
 * arguments, while CommonCell runs it for each parsed key, so Parse has to come first.
 */
#include "CRadicalLayout.h"

#include <algorithm>

#include "platform/gfx/CGbk.h"
#include "CKeyTable.h"

namespace {

// GBK: "字根：", "一级简码：" and the full-width space that ends a part.
constexpr std::string_view kRadicalsLabel = "\xD7\xD6\xB8\xF9\xA3\xBA";
constexpr std::string_view kOneKeyLabel = "\xD2\xBB\xBC\xB6\xBC\xF2\xC2\xEB\xA3\xBA";
// GBK: "口诀：", the verse.
constexpr std::string_view kVerseLabel = "\xBF\xDA\xBE\xF7\xA3\xBA";
constexpr std::string_view kWideSpace = "\xA1\xA1";

char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// The part after label up to the next full-width space (or the end).
std::string_view PartAfter(std::string_view str, std::string_view label) {
  // Without the label the result is an empty view, and ParseKey then leaves that field empty.
  const std::size_t nLabel = gbk::Find(str, label);
  if (nLabel == std::string_view::npos) return {};
  const std::size_t nFrom = nLabel + label.size();
  const std::size_t nEnd = gbk::Find(str, kWideSpace, nFrom);
  return str.substr(nFrom, nEnd == std::string_view::npos ? std::string_view::npos : nEnd - nFrom);
}

}  // namespace

std::size_t RadicalKey::CellCount() const {
  std::size_t n = 0;
  for (const std::string& str : m_arrRadicals) n += CRadicalLayout::Characters(str).size();
  return n;
}

int RadicalKey::Zone() const {
  const char c = m_strCode.empty() ? '0' : m_strCode[0];
  return c >= '1' && c <= '5' ? c - '0' : 0;
}

std::vector<std::string_view> CRadicalLayout::Characters(std::string_view strGbk) {
  std::vector<std::string_view> arrChars;
  std::size_t i = 0;
  while (i < strGbk.size()) {
    // A lead byte that is the last byte of the text has no partner and becomes a one-byte
    // character. The views point into strGbk, so its bytes must outlive them.
    const std::size_t n = gbk::IsLeadByte(static_cast<unsigned char>(strGbk[i])) && i + 1 < strGbk.size() ? 2 : 1;
    arrChars.push_back(strGbk.substr(i, n));
    i += n;
  }
  return arrChars;
}

RadicalKey CRadicalLayout::ParseKey(char chLetter, std::string_view strDescription) {
  RadicalKey key;
  key.m_chLetter = Lower(chLetter);
  // "11-G" gives "11": the code ends at the first character that is no digit.
  for (char c : strDescription) {
    if (c < '0' || c > '9') break;
    key.m_strCode += c;
  }
  // Radicals are parted by spaces; the part ends at a full-width space.
  const std::string_view strRadicals = PartAfter(strDescription, kRadicalsLabel);
  std::string strToken;
  for (std::string_view ch : Characters(strRadicals)) {
    if (ch == " " || ch == "\t") {
      // Several spaces in a row make no empty radical. The last radical has no space after it and
      // is pushed behind the loop.
      if (!strToken.empty()) key.m_arrRadicals.push_back(strToken);
      strToken.clear();
    } else {
      strToken += ch;
    }
  }
  if (!strToken.empty()) key.m_arrRadicals.push_back(strToken);
  const std::vector<std::string_view> arrOneKey = Characters(PartAfter(strDescription, kOneKeyLabel));
  if (!arrOneKey.empty() && arrOneKey[0] != " ") key.m_strOneKey = arrOneKey[0];
  for (std::string_view ch : Characters(PartAfter(strDescription, kVerseLabel))) {
    if (ch != " " && ch != "\t") key.m_strVerse += ch;
  }
  return key;
}

void CRadicalLayout::Parse(const CKeyTable& table) {
  m_arrKeys.clear();
  const std::vector<std::string>& arrKeys = table.GetKeys();
  const std::vector<std::string>& arrDescriptions = table.GetDescriptions();
  for (std::size_t n = 0; n < arrKeys.size() && n < arrDescriptions.size(); ++n) {
    if (arrKeys[n].size() != 1) continue;
    const char c = Lower(arrKeys[n][0]);
    // A letter given twice keeps its first line.
    if (c < 'a' || c > 'z' || Find(c) != nullptr) continue;
    m_arrKeys.push_back(ParseKey(c, arrDescriptions[n]));
  }
}

// The pointer goes into m_arrKeys, so it must not be kept across a Parse.
const RadicalKey* CRadicalLayout::Find(char chLetter) const {
  const char c = Lower(chLetter);
  for (const RadicalKey& key : m_arrKeys) {
    if (key.m_chLetter == c) return &key;
  }
  return nullptr;
}

int CRadicalLayout::CommonCell(int w, int h) const {
  int nCell = 0;
  for (const RadicalKey& key : m_arrKeys) {
    // LayOut gives at least 1, so 0 can stand for "no key seen yet"; without keys the result is 0.
    const int n = LayOut(w, h, key.CellCount()).m_nCell;
    if (nCell == 0 || n < nCell) nCell = n;
  }
  return nCell;
}

RadicalFace CRadicalLayout::LayOut(int w, int h, std::size_t nCells, int nMaxCell) {
  RadicalFace face;
  face.m_nBorder = w >= 48 ? w / 24 : 1;
  const int b = face.m_nBorder;
  // The strip takes a little under a third of a small cap, less of a large
  // one, whose radicals want the room.
  face.m_nStripFont = std::max(6, std::min(h * 9 / 31, h / 5 + 1));
  face.m_rcStrip = {b + 1, b, w - b - 1, b + face.m_nStripFont};
  const Rect rcArea{b + 1, face.m_rcStrip.bottom, w - b - 1, h - b - 1};
  const int aw = rcArea.Width();
  const int ah = rcArea.Height();
  // A key without radicals is laid out as if it had one: with 0, the columns would be cut to 0 and
  // the row count would divide by zero.
  const int n = nCells == 0 ? 1 : static_cast<int>(nCells);
  // The largest cell whose grid of n cells fits the area.
  int nCell = ah < aw ? ah : aw;
  if (nMaxCell > 0 && nCell > nMaxCell) nCell = nMaxCell;
  // Tries sizes downward until the rows fit. A 60 x 60 cap leaves an area of 54 x 42; for 5 cells,
  // size 19 makes 2 columns and 3 rows, 57 high, but size 18 makes 3 columns and 2 rows, 36 high,
  // so 18 is taken.
  for (; nCell > 1; --nCell) {
    const int nColumns = aw / nCell;
    if (nColumns > 0 && (n + nColumns - 1) / nColumns * nCell <= ah) break;
  }
  // An area without room gives zero or a negative size, and the division below needs at least 1.
  if (nCell < 1) nCell = 1;
  face.m_nCell = nCell;
  int nColumns = aw / nCell;
  if (nColumns < 1) nColumns = 1;
  // Unused columns would widen the grid and push its cells off centre.
  if (nColumns > n) nColumns = n;
  face.m_nColumns = nColumns;
  const int nRows = (n + nColumns - 1) / nColumns;
  const int gw = nColumns * nCell;
  const int gh = nRows * nCell;
  face.m_rcGrid.left = rcArea.left + (aw - gw) / 2;
  face.m_rcGrid.top = rcArea.top + (ah - gh) / 2;
  face.m_rcGrid.right = face.m_rcGrid.left + gw;
  face.m_rcGrid.bottom = face.m_rcGrid.top + gh;
  return face;
}
