/*
 * Shows a pinyin lookup as lines of text above a keyboard marked with the chosen character's
 * radicals. Paint asks TextsFor for every changing string, places them at fixed offsets from the
 * rectangle's corner, and passes the chosen character to PaintKeys, which gets its marks from
 * MarksFor. The lookup holds the typing, page and choice; the view just reads it. Both tables are
 * borrowed pointers, so they must outlive their use here, and a null one leaves out the lines that
 * depend on it.
 */
#include "CPinyinLookupView.h"

#include <algorithm>

#include "engines/CCodeDiagnosis.h"
#include "engines/CKeyRows.h"
#include "engines/ChaifenMarks.h"
#include "platform/gfx/CGbk.h"

namespace {

constexpr Color kBackground = Rgb(0x53, 0x53, 0x96);
constexpr Color kInk = Rgb(0xFA, 0xC8, 0xFE);     // the knowledge text's
constexpr Color kWarm = Rgb(0xEB, 0xD7, 0x9B);    // headings and the 拆分
constexpr Color kTyped = Rgb(0xFF, 0xFF, 0xFF);
// Without kDtNoPrefix an ampersand in the text would be taken as an underline mark.
constexpr unsigned kLine = kDtLeft | kDtSingleLine | kDtNoPrefix;

struct Words {
  std::string strTitle = gbk::Text(u8"拼音查字");
  std::string strHelp = gbk::Text(u8"打拼音的字母（不用输入法），按数字选字；- 和 = 翻页；Esc 返回");
  std::string strPrompt = gbk::Text(u8"拼音：");
  std::string strNone1 = gbk::Text(u8"没有读 ");
  std::string strNone2 = gbk::Text(u8" 的常用字");
  std::string strPage1 = gbk::Text(u8"第");
  std::string strPage2 = gbk::Text(u8"页");
  std::string strFull = gbk::Text(u8"全码 ");
  std::string strSimple = gbk::Text(u8" · 简码 ");
  std::string strCode = gbk::Text(u8"编码 ");
  std::string strLastStroke = gbk::Text(u8"，末笔");
  std::string strKeyName = gbk::Text(u8"键名：连打四下它的键");
  std::string strCharacterRadical = gbk::Text(u8"成字字根：它的键，再打首笔、次笔、末笔");
  std::string strSingleStroke = gbk::Text(u8"单笔画：它的键打两下，再打两个L");
  std::string strFourOrMore = gbk::Text(u8"四个字根以上：取第一、二、三和最后一个字根");
  std::string strFour = gbk::Text(u8"正好四个字根：不用识别码");
};

// The strings are converted to GBK once, on the first call, and shared from then on.
const Words& GetWords() {
  static const Words words;
  return words;
}

// Explains how the character is coded. The special kinds have a rule of their own and return at
// once; the others go by their number of radicals. With fewer than four, the shape and the last
// stroke are named, as in 左右型，末笔横, because these decide the identification code.
std::string ShapeText(const ChaifenEntry& entry) {
  const Words& words = GetWords();
  switch (entry.m_kind) {
    case ChaifenKind::kKeyName: return words.strKeyName;
    case ChaifenKind::kCharacterRadical: return words.strCharacterRadical;
    case ChaifenKind::kSingleStroke: return words.strSingleStroke;
    case ChaifenKind::kRadicals: break;
  }
  if (entry.m_arrRadicals.size() > 4) return words.strFourOrMore;
  if (entry.m_arrRadicals.size() == 4) return words.strFour;
  return CChaifenTable::ShapeName(entry.m_nShape) + words.strLastStroke + CChaifenTable::StrokeName(entry.LastStrokeZone());
}

}  // namespace

std::string CPinyinLookupView::SimpleCode(const std::string& gbkChar) const {
  // A GBK Chinese character is two bytes; the empty string and single bytes are turned away before
  // the bytes are read.
  if (m_pCodes == nullptr || gbkChar.size() != 2) return {};
  // GBK lead bytes lie above 127 and would be negative where char is signed, so both go through
  // unsigned char.
  const auto code = m_pCodes->LookupCode(static_cast<unsigned char>(gbkChar[0]), static_cast<unsigned char>(gbkChar[1]));
  return code ? std::string(*code) : std::string();
}

CPinyinLookupView::Texts CPinyinLookupView::TextsFor(const CPinyinLookup& lookup) const {
  const Words& words = GetWords();
  Texts texts;
  texts.m_strPrompt = words.strPrompt + lookup.GetPinyin();
  const std::vector<std::string> arrPage = lookup.PageCandidates();
  for (std::size_t n = 0; n < arrPage.size(); ++n) {
    if (n > 0) texts.m_strCandidates += "  ";
    // Numbers restart at 1 on each page, matching the digit that picks the character.
    texts.m_strCandidates += std::to_string(n + 1) + arrPage[n];
  }
  // The message needs some pinyin typed; before that an empty page simply leaves the line blank.
  if (arrPage.empty() && !lookup.GetPinyin().empty()) {
    texts.m_strCandidates = words.strNone1 + lookup.GetPinyin() + words.strNone2;
  }
  if (lookup.GetPageCount() > 1) {
    // The page index counts from 0, so page 0 of 2 reads 第1/2页.
    texts.m_strPage = words.strPage1 + std::to_string(lookup.GetPage() + 1) + "/" +
                      std::to_string(lookup.GetPageCount()) + words.strPage2;
  }
  const std::string& strChar = lookup.GetChosen();
  // With nothing chosen the remaining strings stay empty, and Paint takes the empty m_strChar as
  // its sign to skip that block.
  if (strChar.empty()) return texts;
  texts.m_strChar = strChar;
  texts.m_strPinyin = lookup.GetChosenPinyin();
  const std::string strSimple = SimpleCode(strChar);
  const ChaifenEntry* pEntry = Find(strChar);
  // Without a usable 拆分 the code table may still know the character. Its code then gets the
  // neutral label 编码, as nothing here tells whether it is full or short.
  if (pEntry == nullptr || pEntry->m_strCode.empty()) {
    if (!strSimple.empty()) texts.m_strCodes = words.strCode + CCodeDiagnoser::Upper(strSimple);
    return texts;
  }
  texts.m_strSpelling = CChaifenTable::Spelling(*pEntry);
  texts.m_strCodes = words.strFull + CCodeDiagnoser::Upper(pEntry->m_strCode);
  // A short code is shown when it really saves keys: X beside XCAG is added, while a code as long
  // as the full one would just repeat it.
  if (!strSimple.empty() && strSimple.size() < pEntry->m_strCode.size()) {
    texts.m_strCodes += words.strSimple + CCodeDiagnoser::Upper(strSimple);
  }
  texts.m_strShape = ShapeText(*pEntry);
  return texts;
}

CRadicalMarks CPinyinLookupView::MarksFor(const std::string& gbkChar) const {
  const ChaifenEntry* pEntry = Find(gbkChar);
  return pEntry != nullptr ? chaifen_marks::Of(*pEntry, m_keyboard.Layout()) : CRadicalMarks();
}

// The 250 pixels clear the text: the block of the chosen character starts at 128 and its last line
// ends at 128 + 106 = 234, leaving 16 free. Moving lines in Paint means checking this offset too.
Rect CPinyinLookupView::KeysRect(const Rect& rc) {
  // The lower half, under the lines of text.
  return {rc.left + 20, rc.top + 250, rc.right - 20, rc.bottom};
}

void CPinyinLookupView::PaintKeys(CPainter& dc, const Rect& rc, const std::string& gbkChar) const {
  const CRadicalMarks marks = MarksFor(gbkChar);
  const CKeyRows rows = CKeyRows::Fit(rc, CKeyRows::Style{});
  for (std::string_view row : CKeyRows::kRows) {
    for (char c : row) {
      const Rect rcKey = rows.KeyRect(c);
      // Letters that have no key in these rows yield no width and are passed over.
      if (rcKey.Width() <= 0) continue;
      // The cap is drawn anew at every paint, in the exact size of its key, so it can be copied
      // without stretching.
      const CPixelImage cap = m_keyboard.CapPicture(c, CRadicalKeyboard::kNormal, rcKey.Width(), rcKey.Height(),
                                                    marks.Bits(c));
      dc.Blit(rcKey.left, rcKey.top, cap.Width(), cap.Height(), cap, 0, 0);
    }
  }
}

void CPinyinLookupView::Paint(CPainter& dc, const Rect& rc, const CPinyinLookup& lookup) const {
  const Words& words = GetWords();
  const Texts texts = TextsFor(lookup);
  dc.FillRect(rc, kBackground);
  const int x = rc.left + 24;
  dc.DrawText({x, rc.top + 8, rc.right, rc.top + 32}, words.strTitle, SongFont(20, 700), kLine, kWarm);
  dc.DrawText({x + 110, rc.top + 12, rc.right, rc.top + 32}, words.strHelp, SongFont(14), kLine, kInk);
  const CTextFont large = SongFont(24);
  // The underscore stands in for a caret after the typed pinyin.
  dc.DrawText({x, rc.top + 44, rc.right, rc.top + 72}, texts.m_strPrompt + "_", large, kLine, kTyped);
  // The candidates stop 140 pixels short of the right edge, where the page number begins.
  dc.DrawText({x, rc.top + 84, rc.right - 140, rc.top + 112}, texts.m_strCandidates, large, kLine, kInk);
  dc.DrawText({rc.right - 140, rc.top + 90, rc.right, rc.top + 110}, texts.m_strPage, SongFont(16), kLine, kInk);
  if (!texts.m_strChar.empty()) {
    const int y = rc.top + 128;
    dc.DrawText({x, y, x + 96, y + 96}, texts.m_strChar, SongFont(80), kLine, kTyped);
    const int xText = x + 110;
    const CTextFont text = SongFont(20);
    dc.DrawText({xText, y, rc.right, y + 24}, texts.m_strPinyin, text, kLine, kInk);
    dc.DrawText({xText, y + 28, rc.right, y + 52}, texts.m_strSpelling, text, kLine, kWarm);
    dc.DrawText({xText, y + 56, rc.right, y + 80}, texts.m_strCodes, text, kLine, kInk);
    dc.DrawText({xText, y + 84, rc.right, y + 106}, texts.m_strShape, SongFont(16), kLine, kInk);
  }
  // The keyboard is painted even when no character is chosen.
  PaintKeys(dc, KeysRect(rc), texts.m_strChar);
}
