/*
 * Turns typing events into the text of one coach line and tells the caller whether that text
 * changed. Show builds a fresh CCoachLine and swaps it in when it differs, and Hide empties it.
 * The counter m_nDoneToHide links the events: a refusal or a mistake sets it, OnJudged counts it
 * down, and OnCurrent leaves the line alone while it is above zero.
 */
#include "CWubiCoach.h"

#include "platform/gfx/CGbk.h"

namespace {

struct Words {
  std::string strIs = gbk::Text(u8" = ");
  std::string strGives = gbk::Text(u8"→ ");
  std::string strSimple = gbk::Text(u8" · 简码 ");
};

const Words& GetWords() {
  static const Words words;
  return words;
}

bool IsCharacter(std::string_view str) { return str.size() == 2 && static_cast<unsigned char>(str[0]) >= 0x81; }

bool HasCode(const ChaifenEntry* pEntry) { return pEntry != nullptr && !pEntry->m_strCode.empty(); }

}  // namespace

std::string CWubiCoach::Spelling(const ChaifenEntry* pEntry, std::string_view strChar) {
  if (!HasCode(pEntry)) return std::string(strChar);
  return std::string(strChar) + GetWords().strIs + CChaifenTable::Spelling(*pEntry);
}

std::string CWubiCoach::Codes(const ChaifenEntry* pEntry, std::string_view strJudged) {
  const Words& words = GetWords();
  if (!HasCode(pEntry)) return words.strGives + CCodeDiagnoser::Upper(strJudged);
  std::string str = words.strGives + CCodeDiagnoser::Upper(pEntry->m_strCode);
  // Only a judged code shorter than the full one is added: x against xcag adds X, while a judged
  // xcag adds nothing.
  if (!strJudged.empty() && strJudged.size() < pEntry->m_strCode.size()) {
    str += words.strSimple + CCodeDiagnoser::Upper(strJudged);
  }
  return str;
}

const ChaifenEntry* CWubiCoach::Find(std::string_view strChar) const {
  return m_pTable == nullptr ? nullptr : m_pTable->Find(strChar);
}

void CWubiCoach::Reset() {
  m_line = CCoachLine{};
  m_nDoneToHide = 0;
  m_strRefusedChar.clear();
  m_strPreviousChar.clear();
}

bool CWubiCoach::Show(std::string_view strChar, std::string_view strJudged, const CCodeDiagnosis& diagnosis) {
  CCoachLine line;
  line.m_strChar = std::string(strChar);
  const ChaifenEntry* pEntry = Find(strChar);
  line.m_strSpelling = Spelling(pEntry, strChar);
  line.m_strCodes = Codes(pEntry, strJudged);
  line.m_diagnosis = diagnosis;
  // The whole line is compared, diagnosis included, so repeating an event with the same outcome
  // reports no change.
  if (line == m_line) return false;
  m_line = std::move(line);
  return true;
}

bool CWubiCoach::Hide() {
  if (!m_line.IsShown()) return false;
  m_line = CCoachLine{};
  return true;
}

bool CWubiCoach::Preview(std::string_view strChar, std::string_view strJudged) {
  // Hiding here, not just returning, takes down the preview of an earlier character when this one
  // gets none.
  if (!IsCharacter(strChar) || (m_pFader != nullptr && !m_pFader->IsShown(strChar))) return Hide();
  return Show(strChar, strJudged, CCodeDiagnosis{});
}

bool CWubiCoach::OnCurrent(std::string_view strChar, std::string_view strJudged) {
  // A mistake's line stays up; otherwise a review shows what comes next.
  if (m_mode != CoachMode::kReview || m_nDoneToHide > 0) return false;
  return Preview(strChar, strJudged);
}

bool CWubiCoach::OnRefused(std::string_view strChar, std::string_view strJudged, std::string_view strTyped) {
  if (m_mode == CoachMode::kOff || !IsCharacter(strChar)) return false;
  m_strRefusedChar = std::string(strChar);
  m_nDoneToHide = 2;
  return Show(strChar, strJudged, CCodeDiagnoser(m_pTable).Diagnose(strChar, strJudged, strTyped));
}

bool CWubiCoach::OnJudged(std::string_view strChar, std::string_view strJudged, std::string_view strTyped,
                          bool bRight) {
  if (m_mode == CoachMode::kOff || !IsCharacter(strChar)) return false;
  if (m_pFader != nullptr) m_pFader->Note(strChar, bRight);
  bool bChanged = false;
  // After a refusal the explanation is already up, so a wrong result for that same character does
  // not replace it but counts down: 2 becomes 1 here, then 0 when the next character is right,
  // which hides the line. A wrong next character shows its own mistake and restarts at 1.
  const bool bOwnRefusal = !m_strRefusedChar.empty() && strChar == m_strRefusedChar;
  if (!bRight && !bOwnRefusal) {
    const CCodeAttempt attempt{strChar, strJudged, strTyped, m_strPreviousChar, m_strPreviousJudged};
    bChanged = Show(strChar, strJudged, CCodeDiagnoser(m_pTable).Diagnose(attempt));
    m_nDoneToHide = 1;
  } else if (m_nDoneToHide > 0 && --m_nDoneToHide == 0) {
    bChanged = Hide();
  }
  m_strRefusedChar.clear();
  // Stored after the diagnosis, which needs the character before this one.
  m_strPreviousChar.assign(strChar);
  m_strPreviousJudged.assign(strJudged);
  return bChanged;
}
