#pragma once
// The working values of the settings page and the ranges its buttons keep
// them in: practice minutes 1-30, typing text size 19-41, game word size
// 19-33. Each step reports whether it changed anything, so the page redraws
// only what moved.
class CUserSettings;

class CSettingsValues {
 public:
  static constexpr int kMinMinutes = 1;
  static constexpr int kMaxMinutes = 30;
  static constexpr int kMinSize = 19;
  static constexpr int kMaxTypingSize = 41;
  static constexpr int kMaxGameSize = 33;
  static constexpr int kPresetMinutes = 5;
  static constexpr int kPresetSize = 30;

  // The preset sounds: the restore leaves the wrong-key sound off.
  static constexpr int kPresetMenuSound = 1;
  static constexpr int kPresetPracticeSound = 0;
  static constexpr int kPresetGameSound = 1;

  // Copies the sounds, sizes and minutes of a loaded record. Values outside
  // the ranges stay as stored; the buttons move them back in from there.
  void TakeFrom(const CUserSettings& record);
  // Writes the six settings back (the sounds as given by the switches).
  void PutInto(CUserSettings& record, bool bMenuSound, bool bPracticeSound, bool bGameSound) const;

  bool StepTypingSize(int nDelta);
  bool StepGameSize(int nDelta);
  bool StepMinutes(int nDelta);
  void Restore();

  int m_nMenuSound = 1;
  int m_nPracticeSound = 1;
  int m_nGameSound = 1;
  int m_nMinutes = kPresetMinutes;
  int m_nTypingSize = kPresetSize;
  int m_nGameSize = kPresetSize;
  // The size the preview shows: the one changed last.
  int m_nPreviewSize = kPresetSize;
};
