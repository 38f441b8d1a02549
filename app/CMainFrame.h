#pragma once
// The program's only top-level window: full screen, no frame, with its own
// 20-pixel caption (about icon, moving caption text, pin box, close box) and
// one course pane below it. In a window of its own, the caption's drag strip
// moves that window (the window system does the moving). The panes'
// commands::kToWubi and kToEnglish swap the course. The object lives inside
// the application object; destroying the
// window never frees it.
#include <memory>
#include <string>

#include "platform/core/CDesktop.h"
#include "platform/core/CWindow.h"
#include "shell/CCoursePane.h"

class CPageCatalog;

class CMainFrame : public CWindow, private IKeyAccelerators {
 public:
  static constexpr int kCaptionTimer = 8888;
  static constexpr int kCaptionIntervalMs = 5000;
  static constexpr int kPaneId = 99999;
  static constexpr int kCaptionHeight = 20;

  CMainFrame();
  ~CMainFrame() override;

  void SetPageCatalog(const CPageCatalog* pCatalog) { m_pCatalog = pCatalog; }
  // strUserFile: the user's record file ("<key>.kxen" or "<key>.kxwb"); only
  // its stem is used.
  bool Create(const std::string& strUserFile, const std::string& strUserName);
  // Destroys the course pane first, then the window.
  void DestroyWindow() override;

  const std::string& GetCaption() const { return m_strCaption; }
  int GetCaptionX() const { return m_nCaptionX; }
  const std::string& GetUserKey() const { return m_strUserKey; }
  CCoursePane* GetEnglishPane() const { return m_pEnglishPane.get(); }
  CCoursePane* GetWubiPane() const { return m_pWubiPane.get(); }

  // The next caption position after one timer tick, for a caption of
  // nCaptionBytes bytes.
  static int NextCaptionX(int nCaptionX, int nCaptionBytes);

 protected:
  void OnPaint(CPainter& dc) override;
  void OnTimer(int nId) override;
  void OnCommand(int nCommand) override;
  void OnLButtonDown(unsigned nFlags, Point pt) override;
  void OnLButtonUp(unsigned nFlags, Point pt) override;
  void OnSetCursor() override;
  void OnActivate(bool bActive) override;
  // The program's keys wherever the keyboard is: the menu's (the pane's),
  // F12 the about box, Alt+F4 the close box (as the window system's own
  // would be, full screen where there is none).
  bool OnAcceleratorKey(unsigned nVirtKey, bool bAlt) override;
  void ShowAbout();

 private:
  Rect DragStrip() const;
  Rect PinBox() const;
  Rect CloseBox() const;
  Rect PaneRect() const;
  void DrawCaptionText(CPainter& dc, Color color) const;
  // Where the caption text leaves ink: its cell and whatever glyphs reach beyond it.
  Rect CaptionTextInk() const;
  void EraseCaptionText(CPainter& dc) const;
  void DrawAboutIcon(CPainter& dc) const;
  void ToWubi();
  void ToEnglish();
  std::unique_ptr<CCoursePane> MakePane(bool bEnglish);

  const CPageCatalog* m_pCatalog = nullptr;
  int m_cxScreen = 0;
  int m_cyScreen = 0;
  std::string m_strUserKey;
  std::string m_strCaption;
  int m_nCaptionX = 40;
  int m_nCaptionY = 2;
  bool m_bPressed = false;
  std::unique_ptr<CCoursePane> m_pEnglishPane;
  std::unique_ptr<CCoursePane> m_pWubiPane;
};
