#pragma once
// The settings page of a course: three sound switches, the practice time,
// the character sizes of the typing texts and of the game, a button that
// restores the presets and one that opens the program's web site. It edits
// working copies and writes them into the user record when it closes.
#include <array>
#include <string>

#include "CSettingsValues.h"
#include "CToggleButton.h"
#include "platform/dialogs/CPushButton.h"
#include "shell/CContentPage.h"
#include "shell/CKeyFocusRing.h"
#include "shell/CMenuButton.h"

class CSettingsPage : public CContentPage {
 public:
  static constexpr int kSwitchId = 150;
  static constexpr int kSwitchOn = 394;
  static constexpr int kSwitchOff = 393;
  static constexpr int kTypingUp = 141;
  static constexpr int kTypingDown = 142;
  static constexpr int kGameUp = 143;
  static constexpr int kGameDown = 144;
  static constexpr int kRestore = 145;
  static constexpr int kMinutesUp = 146;
  static constexpr int kMinutesDown = 147;
  static constexpr int kWebSite = 160;
  // The button to the page 显示与辅助.
  static constexpr int kDisplay = 165;
  // Screens up to this width get the narrow layout: the title down the left
  // edge and smaller labels.
  static constexpr int kNarrowScreen = 1000;

  enum Switch { kMenuSound, kPracticeSound, kGameSound };

  // nCourse: 1 English, 0 Wubi.
  explicit CSettingsPage(int nCourse);
  ~CSettingsPage() override;

  // Loads the record and takes its settings as the working values.
  void SetUserFile(const std::string& strUserFile) override;
  bool CreatePage(CWindow* pParent, int nId, const Rect& rc) override;

  const CSettingsValues& Values() const { return m_values; }
  const CToggleButton& GetSwitch(Switch which) const { return m_arrSwitches[which]; }
  const CKeyFocusRing& Ring() const { return m_ring; }
  // Where the button to 显示与辅助 lies (page coordinates, for a page of height H).
  Rect DisplayButtonRect(int H) const;
  int GetLabelHeight() const { return m_nLabelHeight; }
  // The address the web-site button opens.
  static const std::string& WebSite();

 protected:
  void OnPaint(CPainter& dc) override;
  void OnCommand(int nCommand) override;
  // The keys work every control: the arrows or Tab move the frame, Space,
  // Enter, Left and Right press or step what it is on.
  void OnKeyDown(unsigned nVirtKey, unsigned nRepeat) override;
  void OnKeyUp(unsigned nVirtKey) override;
  void OnLButtonDown(unsigned nFlags, Point pt) override;
  // Writes the settings back while the switches still exist.
  void OnDestroy() override;

 private:
  bool IsEnglish() const { return m_nCourse == 1; }
  bool IsWideScreen() const;
  void ComputeOrigin();
  void CreateControls();
  void CreateButton(int nIndex, int nId, const Rect& rc, int nNormal, int nPressed);
  void BuildRing();
  void SaveSettings();

  void DrawTitle(CPainter& dc, const Rect& rcClient) const;
  void DrawLabel(CPainter& dc, int x, int y, const std::string& strText) const;
  void DrawMinutes(CPainter& dc) const;
  void DrawPreview(CPainter& dc, const Rect& rcClient) const;

  void OnSizeButton(int nCommand);
  void OnMinutesButton(int nCommand);
  void OnRestore();
  Rect PreviewArea() const;
  Rect MinutesArea() const;

  CSettingsValues m_values;
  std::string m_strMinutes;
  std::string m_strSample;
  int m_x0 = 40;
  int m_y0 = 0;
  int m_nLabelHeight = 32;
  bool m_bSaved = false;
  std::array<CToggleButton, 3> m_arrSwitches;
  std::array<CMenuButton, 8> m_arrButtons;
  CPushButton m_btnDisplay;
  CKeyFocusRing m_ring;
};
