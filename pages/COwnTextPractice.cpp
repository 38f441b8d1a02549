/*
 * Holds the texts of one course, with m_nCurrent as the index of the one practised and -1 for
 * none. Commands from the panel or the shelf box end in Open, Paste or Delete, whose result tells
 * the page whether to change its exercise. Refresh rebuilds the list and the selection but loads
 * nothing; Open fills m_strUtf8 and from it m_strTyping, the GBK text typed. NoteEnd stores the
 * page reached in m_places, so it has to run while the ended text is still the current one.
 */
#include "COwnTextPractice.h"

#include "COwnTextList.h"
#include "CTextShelfDlg.h"
#include "CTextTitleDlg.h"
#include "engines/CWubiCodeTable.h"
#include "learner/CChineseConverter.h"
#include "learner/CCommonChars.h"
#include "learner/CTextNormaliser.h"
#include "learner/CWubiTextReport.h"
#include "learner/TextNames.h"
#include "platform/core/CDesktop.h"
#include "platform/core/Keys.h"
#include "platform/gfx/CGbk.h"
#include "practice/CPracticeSession.h"

namespace {

using Fault = CTextLibrary::Fault;

std::string T(std::u8string_view utf8) { return gbk::Text(utf8); }

std::string FaultText(Fault fault) {
  switch (fault) {
    case Fault::kNone: return {};
    case Fault::kTooLarge: return T(u8"这段文字超过 1 MB，太长了，不能用来练习。");
    case Fault::kTooShort: return T(u8"这段文字不到 10 个字，太短了，不能用来练习。");
    case Fault::kBinary: return T(u8"这不是文字（像是程序、图片或压缩文件），不能用来练习。");
    case Fault::kUnknownEncoding:
      return T(u8"读不出这段文字的编码：能读的是 UTF-8、带 BOM 的 UTF-16 和 GBK/GB18030。");
    case Fault::kUnreadable: return T(u8"文件读不出来。");
    case Fault::kNotSaved: return T(u8"文章无法保存到用户文件夹的 texts 文件夹里。");
  }
  return {};
}

// 《title》
std::string Quoted(const std::string& gbkTitle) { return T(u8"《") + gbkTitle + T(u8"》"); }

void Say(const std::string& gbkText) { CDesktop::Get().ShowMessageBox(gbkText); }

// At most nMax bytes of a GBK text, never half a character.
std::string CutGbk(const std::string& gbkText, std::size_t nMax) {
  // Whole characters are counted from the front. With nMax 5 and three two-byte characters, n goes
  // 2, 4 and stops, as 6 would be too many, so four bytes come back. A lead byte with nothing
  // after it counts as one byte.
  std::size_t n = 0;
  while (n < gbkText.size()) {
    const std::size_t nChar = gbk::IsLeadByte(static_cast<unsigned char>(gbkText[n])) && n + 1 < gbkText.size() ? 2 : 1;
    if (n + nChar > nMax) break;
    n += nChar;
  }
  return gbkText.substr(0, n);
}

std::string Count(std::size_t n) { return std::to_string(n); }

// Whether a GBK text has a character starting at byte nAt.
bool IsCharacterStart(std::string_view gbkText, std::size_t nAt) {
  // A GBK trail byte can look like a lead byte, so the byte at nAt alone tells nothing and the
  // walk must start at 0. In a text of two-byte characters nAt 3 gives n = 2, then 4, hence false.
  // nAt must not be past the end of the text.
  std::size_t n = 0;
  while (n < nAt) n += gbk::IsLeadByte(static_cast<unsigned char>(gbkText[n])) && n + 1 < gbkText.size() ? 2 : 1;
  return n == nAt;
}

}  // namespace

COwnTextPractice::COwnTextPractice(bool bEnglish, const CTools& tools) : m_bEnglish(bEnglish), m_tools(tools) {}

// Defined here because the unique_ptr needs the complete COwnTextList to delete it, and the header
// only declares that class.
COwnTextPractice::~COwnTextPractice() = default;

void COwnTextPractice::Create(CWindow* pPage, const Rect& rc, const std::string& strUserFile) {
  m_strPlacesFile = CTextPlaces::FileFor(strUserFile);
  m_places.Load(m_strPlacesFile);
  m_pPanel = std::make_unique<COwnTextList>();
  m_pPanel->Create(pPage, rc);
  // An empty name selects nothing, so the page begins with its articles.
  Refresh({});
}

void COwnTextPractice::Destroy() {
  if (m_pPanel) {
    // The panel's window may already be gone, so it is destroyed only if it still exists, and
    // before the object that owns it. The other methods test m_pPanel, which is null from here on.
    if (m_pPanel->IsWindow()) m_pPanel->DestroyWindow();
    m_pPanel.reset();
  }
}

const std::string& COwnTextPractice::GetTitle() const {
  // Static, because the method returns a reference and needs a string that outlives the call when
  // no text is chosen.
  static const std::string strNone;
  return IsPractising() ? m_arrTexts[static_cast<std::size_t>(m_nCurrent)].m_gbkTitle : strNone;
}

std::size_t COwnTextPractice::GetPageStart() const {
  if (!IsPractising()) return 0;
  const std::size_t nStart =
      m_places.Get(m_arrTexts[static_cast<std::size_t>(m_nCurrent)].m_gbkName, m_strTyping.size()).m_nPageStart;
  // A place taken in another text of the same length, or written by hand,
  // may fall inside a character: the text starts again.
  return IsCharacterStart(m_strTyping, nStart) ? nStart : 0;
}

int COwnTextPractice::IndexOf(const std::string& gbkName) const {
  for (std::size_t i = 0; i < m_arrTexts.size(); ++i) {
    if (m_arrTexts[i].m_gbkName == gbkName) return static_cast<int>(i);
  }
  return -1;
}

// Lists the texts anew and finds the selection again by name, since indexes may have shifted.
// gbkSelect must not refer into m_arrTexts, which is replaced before the name is looked up. The
// loaded text stays as it was: a caller that changes the selection also calls Open or Leave.
void COwnTextPractice::Refresh(const std::string& gbkSelect) {
  std::vector<CTextLibrary::CRefused> arrRefused;
  m_arrTexts = m_tools.m_pLibrary->List(m_bEnglish, &arrRefused);
  std::vector<std::string> arrTitles;
  for (const CTextLibrary::CText& text : m_arrTexts) arrTitles.push_back(text.m_gbkTitle);
  // A name no longer in the list gives -1 as well.
  m_nCurrent = gbkSelect.empty() ? -1 : IndexOf(gbkSelect);
  if (m_pPanel) {
    m_pPanel->SetTitles(std::move(arrTitles));
    m_pPanel->SetCurSel(m_nCurrent);
  }
  if (arrRefused.empty()) return;
  std::string strText = T(u8"texts 文件夹里有不能用来练习的文件：");
  for (const CTextLibrary::CRefused& refused : arrRefused) {
    strText += "\n" + refused.m_gbkName + T(u8"：") + FaultText(refused.m_fault);
  }
  Say(strText);
}

void COwnTextPractice::SavePlaces() {
  if (!m_places.Save(m_strPlacesFile)) Say(T(u8"练习到哪一页无法保存。"));
}

bool COwnTextPractice::Open(int n) {
  if (n < 0 || n >= static_cast<int>(m_arrTexts.size())) return false;
  const CTextLibrary::CText& text = m_arrTexts[static_cast<std::size_t>(n)];
  if (!m_tools.m_pLibrary->Read(text.m_gbkName, m_strUtf8)) {
    // text refers into m_arrTexts, so its title is used before Refresh replaces the list.
    Say(T(u8"文章") + Quoted(text.m_gbkTitle) + T(u8"读不出来。"));
    m_nCurrent = -1;
    Refresh({});
    return false;
  }
  m_strTyping = CTextNormaliser::TypingText(m_strUtf8, m_bEnglish);
  m_nCurrent = n;
  if (m_pPanel) m_pPanel->SetCurSel(n);
  // The report needs m_nCurrent and both strings of the new text, so it comes last. It may still
  // replace the strings with simplified ones before the page asks for them.
  ReportBeforeFirstPractice();
  return true;
}

// Runs for Chinese texts only, and once for each text: the m_bReported flag is stored with the
// text's place.
void COwnTextPractice::ReportBeforeFirstPractice() {
  if (m_bEnglish || !IsPractising()) return;
  const std::string gbkName = m_arrTexts[static_cast<std::size_t>(m_nCurrent)].m_gbkName;
  CTextPlaces::CPlace place = m_places.Get(gbkName, m_strTyping.size());
  if (place.m_bReported) return;
  const CWubiTextReport report = CWubiTextReport::Make(m_strUtf8, CWubiCodeTable(m_strCodeTable),
                                                       *m_tools.m_pCommon, *m_tools.m_pConverter);
  std::string strText = Quoted(GetTitle()) + T(u8"有 ") + Count(report.m_nHan) + T(u8" 个汉字。\n");
  strText += T(u8"没有五笔编码的字符：") + Count(report.m_nUncoded) + T(u8" 个");
  if (!report.m_strUncodedExamples.empty()) strText += T(u8"（") + report.m_strUncodedExamples + T(u8"）");
  strText += T(u8"，练习时跳过。\n");
  strText += T(u8"不在常用字表（3500 字）里的字：") + Count(report.m_nUncommon) + T(u8" 个。\n");
  strText += T(u8"繁体字：") + Count(report.m_nTraditional) + T(u8" 个");
  if (!report.m_strTraditionalExamples.empty()) strText += T(u8"（") + report.m_strTraditionalExamples + T(u8"）");
  strText += T(u8"。");
  bool bConvert = false;
  // With traditional characters the report and the question share one box; without them there is
  // nothing to choose and a plain message does.
  if (report.m_nTraditional > 0) {
    strText += T(u8"\n\n按“转换”把繁体字转换成简体字再练习，按“保留原文”照原样练习。");
    bConvert = CDesktop::Get().AskOkCancel(strText, {}, {T(u8"转换"), T(u8"保留原文")}) == kIdOk;
  } else {
    Say(strText);
  }
  std::string strSimplified;
  if (bConvert) {
    // The strings in memory change only after the file has been rewritten, so the text practised
    // stays the same as the one kept. The typing text is derived again because it came from the
    // old characters.
    if (m_tools.m_pConverter->ToSimplified(m_strUtf8, strSimplified) &&
        m_tools.m_pLibrary->Rewrite(gbkName, strSimplified)) {
      m_strUtf8 = strSimplified;
      m_strTyping = CTextNormaliser::TypingText(m_strUtf8, m_bEnglish);
    } else {
      Say(T(u8"繁体字没能转换，文章保留原样。"));
    }
  }
  // Fetched again because the length passed to Get may have changed with the conversion. The flag
  // is set whatever the answer was, so a learner who keeps the original is not asked again.
  place = m_places.Get(gbkName, m_strTyping.size());
  place.m_bReported = true;
  m_places.Set(gbkName, place);
  SavePlaces();
}

// Does nothing when the session has no place to give, leaving the stored one as it is. The place
// is read, changed and written back so that m_bReported survives.
void COwnTextPractice::NoteEnd(const CPracticeSession& session) {
  std::size_t nPageStart = 0;
  bool bAtEnd = false;
  if (!IsPractising() || !session.GetTextPlace(nPageStart, bAtEnd)) return;
  const std::string& gbkName = m_arrTexts[static_cast<std::size_t>(m_nCurrent)].m_gbkName;
  CTextPlaces::CPlace place = m_places.Get(gbkName, m_strTyping.size());
  // A text typed to its end starts again next time.
  place.m_nPageStart = bAtEnd ? 0 : nPageStart;
  m_places.Set(gbkName, place);
  SavePlaces();
}

void COwnTextPractice::Leave() {
  m_nCurrent = -1;
  m_strUtf8.clear();
  m_strTyping.clear();
  if (m_pPanel) m_pPanel->SetCurSel(-1);
}

bool COwnTextPractice::OnCommand(int nCommand) {
  switch (nCommand) {
    case COwnTextList::kTextChosen: return m_pPanel && Choose(m_pPanel->GetChosen());
    case COwnTextList::kPasteText: return Paste();
    case COwnTextList::kDeleteText: return Delete();
    case COwnTextList::kOpenShelf: return OpenShelf();
    default: return false;
  }
}

bool COwnTextPractice::Choose(int n) { return Open(n); }

// The ends do not wrap. With three texts and none practised, nBy 1 gives 0 and nBy -1 gives 2;
// from 2, nBy 1 gives 3, which is out of range and becomes -1. An empty list gives -1 both ways.
int COwnTextPractice::NextIndex(int nBy) const {
  const int nCount = static_cast<int>(m_arrTexts.size());
  // From the articles, the first text down or the last up.
  const int n = m_nCurrent < 0 ? (nBy > 0 ? 0 : nCount - 1) : m_nCurrent + nBy;
  return n >= 0 && n < nCount ? n : -1;
}

bool COwnTextPractice::ChooseNext(int nBy) {
  const int n = NextIndex(nBy);
  return n >= 0 && Choose(n);
}

bool COwnTextPractice::OpenShelf() {
  std::vector<std::string> arrTitles;
  for (const CTextLibrary::CText& text : m_arrTexts) arrTitles.push_back(text.m_gbkTitle);
  CTextShelfDlg dlg(std::move(arrTitles), m_nCurrent);
  // The command is carried out only after the box has closed, so the boxes of Paste and Delete
  // never open on top of it. The chosen index fits m_arrTexts because the titles were copied in
  // the same order.
  if (dlg.DoModal() != kIdOk) return false;
  switch (dlg.GetCommand()) {
    case COwnTextList::kTextChosen: return Choose(dlg.GetChosen());
    case COwnTextList::kPasteText: return Paste();
    case COwnTextList::kDeleteText: return Delete();
    default: return false;
  }
}

bool COwnTextPractice::Paste() {
  const std::string strClip = CDesktop::Get().Backend().GetClipboardText();
  if (strClip.empty()) {
    Say(T(u8"剪贴板里没有文字。先在别的程序里复制一篇文章，再按“粘贴文章”。"));
    return false;
  }
  // Checked before the title box opens, so nobody names a text that will be refused.
  const CTextLibrary::CPrepared text = CTextLibrary::Prepare(strClip);
  if (text.m_fault != Fault::kNone) {
    Say(FaultText(text.m_fault));
    return false;
  }
  std::string gbkTitle;
  gbk::FromUtf8(textnames::SuggestTitle(text.m_strUtf8, text.m_bEnglish), gbkTitle);
  CTextTitleDlg dlg(CutGbk(gbkTitle, CTextTitleDlg::kMaxTitleBytes));
  if (dlg.DoModal() != kIdOk) return false;
  CTextLibrary::CText kept;
  bool bExisting = false;
  const Fault fault = m_tools.m_pLibrary->Keep(text, dlg.GetTitle(), kept, bExisting);
  if (fault != Fault::kNone) {
    Say(FaultText(fault));
    return false;
  }
  // The language of the text, not the page, decides the course it is kept in. A text of the other
  // course is not opened here, and the current exercise goes on.
  if (kept.m_bEnglish != m_bEnglish) {
    Say(Quoted(kept.m_gbkTitle) + (kept.m_bEnglish ? T(u8"是英文文章，已放进英文打字的自由练习。")
                                                    : T(u8"是中文文章，已放进五笔打字的自由练习。")));
    // The conditional yields a copy of the name, which Refresh needs since it replaces the list
    // the name comes from.
    Refresh(IsPractising() ? m_arrTexts[static_cast<std::size_t>(m_nCurrent)].m_gbkName : std::string());
    return false;
  }
  if (bExisting) Say(T(u8"这篇文章已经有了，标题是") + Quoted(kept.m_gbkTitle) + T(u8"。"));
  // The list must hold the new text before IndexOf can find it. Should it be missing, Open gets -1
  // and returns false.
  Refresh(kept.m_gbkName);
  return Open(IndexOf(kept.m_gbkName));
}

bool COwnTextPractice::Delete() {
  if (!IsPractising()) {
    Say(T(u8"请先在“我的文章”里点一篇，再按“删除”。"));
    return false;
  }
  // A copy, because the name and title are still needed after the question and the list is
  // replaced below.
  const CTextLibrary::CText text = m_arrTexts[static_cast<std::size_t>(m_nCurrent)];
  const std::string strAsk = T(u8"删除文章") + Quoted(text.m_gbkTitle) + T(u8"吗？\n文章的文件会删掉，练习记录仍然保留。");
  if (CDesktop::Get().AskOkCancel(strAsk, {}, {T(u8"删除"), T(u8"取消")}) != kIdOk) return false;
  if (!m_tools.m_pLibrary->Remove(text.m_gbkName)) {
    Say(T(u8"文章") + Quoted(text.m_gbkTitle) + T(u8"删不掉。"));
    return false;
  }
  // A later text under the same name then starts at its beginning and gets its own report.
  m_places.Forget(text.m_gbkName);
  SavePlaces();
  Leave();
  Refresh({});
  return true;
}
