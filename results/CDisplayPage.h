#pragma once
// The page "显示与辅助", reached from the settings page: the learner's colour
// scheme (four boxes in the schemes' own colours, with a sample line of the
// chosen one), three learning aids (line-end marks, the wrong key's flash,
// a sound for every key) and what the interface's scale is. Every change is
// saved at once in the learner's display file (CDisplaySettings), which both
// courses share. Worked entirely from the keyboard as well as by the mouse:
// the arrow keys or Tab move the frame, Left, Right, Space and Enter change
// what it is on, 1-4 choose a scheme, Escape goes back to the settings.
#include <array>
#include <string>

#include "CToggleButton.h"
#include "content/CDisplaySettings.h"
#include "platform/dialogs/CPushButton.h"
#include "shell/CContentPage.h"
#include "shell/CKeyFocusRing.h"

class CDisplayPage : public CContentPage {
 public:
  static constexpr int kSwitchChanged = 180;  // a switch flipped by the mouse
  static constexpr int kBackId = 181;
  enum Aid { kLineEnds, kWrongKeyFlash, kKeySound, kAids };
  // The stops of the keyboard frame, in order.
  enum Stop { kSchemeStop, kLineEndsStop, kFlashStop, kSoundStop, kBackStop };

  explicit CDisplayPage(int nCourse);
  ~CDisplayPage() override;

  void SetUserFile(const std::string& strUserFile) override;
  bool CreatePage(CWindow* pParent, int nId, const Rect& rc) override;

  const CDisplaySettings& Settings() const { return m_settings; }
  const CKeyFocusRing& Ring() const { return m_ring; }
  // Where scheme n's box lies on a page of width W and height H.
  static Rect SchemeRect(int n, int W, int H);
  static Rect SwitchRect(Aid aid, int W, int H);
  static Rect BackRect(int W, int H);
  // The sample line of the chosen scheme.
  static Rect SampleRect(int W, int H);

  void ChooseScheme(int nScheme);
  void SetAid(Aid aid, bool bOn);

 protected:
  void OnPaint(CPainter& dc) override;
  void OnCommand(int nCommand) override;
  void OnKeyDown(unsigned nVirtKey, unsigned nRepeat) override;
  void OnKeyUp(unsigned nVirtKey) override;
  void OnChar(unsigned nChar) override;
  void OnLButtonDown(unsigned nFlags, Point pt) override;

 private:
  static int Top(int H);
  std::string DisplayFile() const;
  void Save() const;
  void TakeSwitches();
  void BuildRing();
  void PaintSchemes(CPainter& dc, const Rect& rc) const;
  void PaintSample(CPainter& dc, const Rect& rc) const;
  void PaintTexts(CPainter& dc, const Rect& rc) const;

  CDisplaySettings m_settings;
  std::array<CToggleButton, kAids> m_arrSwitches;
  CPushButton m_btnBack;
  CKeyFocusRing m_ring;
};
