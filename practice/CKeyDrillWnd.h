#pragma once
// The window above the keyboard in the key drill: the description of the
// next key to press, in large bold text. The descriptions come from the
// course's key table; the drill itself lives in the practice session.
#include <string>

#include "../engines/CKeyTable.h"
#include "../platform/core/CWindow.h"
#include "../shell/CColorScheme.h"

class CKeyDrillWnd : public CWindow {
 public:
  CKeyDrillWnd() = default;
  ~CKeyDrillWnd() override;

  // Reads the key table from a content file; raises CFileFault when the
  // file cannot be read (the old table is kept then).
  void LoadKeyTable(const std::string& strPath);
  bool Create(CWindow* pParent, int nId, const Rect& rc, int nExtra);
  // The learner's colours; before Create.
  void SetScheme(const CColorScheme& scheme) { m_scheme = scheme; }
  // Shows the description of ch (empty when the table has none) at once.
  void ShowKey(int ch);

  const std::string& GetDescription() const { return m_strDescription; }
  const CKeyTable& GetTable() const { return m_table; }
  int GetFontHeight() const { return m_nFontHeight; }
  int GetExtra() const { return m_nExtra; }
  CTextFont Font() const;
  // Where the description is drawn in a client rectangle.
  static Rect TextRect(const Rect& rcClient) { return rcClient.Deflate(6); }

 protected:
  void OnPaint(CPainter& dc) override;
  void OnSetFocus(CWindow* pOldFocus) override;

 private:
  void DrawDescription(CPainter& dc) const;

  CKeyTable m_table;
  CColorScheme m_scheme = CColorScheme::Of(0);
  std::string m_strDescription;
  int m_nFontHeight = 16;
  int m_nExtra = 0;
};
