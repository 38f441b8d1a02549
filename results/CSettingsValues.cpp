#include "CSettingsValues.h"

#include "content/CUserSettings.h"
#include "content/RecordBounds.h"

namespace {

// One step of nValue toward nDelta's side, refused at the end of the range.
// A stored value already past an end is still allowed to step back inside.
bool Step(int& nValue, int nDelta, int nMin, int nMax) {
  if (nDelta > 0 && nValue > nMax - 1) return false;
  if (nDelta < 0 && nValue < nMin + 1) return false;
  nValue += nDelta > 0 ? 1 : -1;
  return true;
}

}  // namespace

void CSettingsValues::TakeFrom(const CUserSettings& record) {
  m_nMenuSound = record.m_bMenuSound;
  m_nPracticeSound = record.m_bPracticeSound;
  m_nGameSound = record.m_bGameSound;
  // A value the page could never have stored shows as the default the
  // exercises use in its place, so the page says what is in force.
  m_nTypingSize = recordbounds::TypingFontSize(record);
  m_nGameSize = recordbounds::GameFontSize(record);
  m_nMinutes = recordbounds::PracticeMinutes(record);
}

void CSettingsValues::PutInto(CUserSettings& record, bool bMenuSound, bool bPracticeSound, bool bGameSound) const {
  record.m_bMenuSound = bMenuSound ? 1 : 0;
  record.m_bPracticeSound = bPracticeSound ? 1 : 0;
  record.m_bGameSound = bGameSound ? 1 : 0;
  record.m_nPracticeMinutes = m_nMinutes;
  record.m_nTypingFontSize = m_nTypingSize;
  record.m_nGameFontSize = m_nGameSize;
}

bool CSettingsValues::StepTypingSize(int nDelta) {
  if (!Step(m_nTypingSize, nDelta, kMinSize, kMaxTypingSize)) return false;
  m_nPreviewSize = m_nTypingSize;
  return true;
}

bool CSettingsValues::StepGameSize(int nDelta) {
  if (!Step(m_nGameSize, nDelta, kMinSize, kMaxGameSize)) return false;
  m_nPreviewSize = m_nGameSize;
  return true;
}

bool CSettingsValues::StepMinutes(int nDelta) { return Step(m_nMinutes, nDelta, kMinMinutes, kMaxMinutes); }

void CSettingsValues::Restore() {
  m_nMenuSound = kPresetMenuSound;
  m_nPracticeSound = kPresetPracticeSound;
  m_nGameSound = kPresetGameSound;
  m_nTypingSize = kPresetSize;
  m_nGameSize = kPresetSize;
  m_nPreviewSize = kPresetSize;
  m_nMinutes = kPresetMinutes;
}
