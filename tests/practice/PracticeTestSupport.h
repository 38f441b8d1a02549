#pragma once
// A headless desktop, a temporary folder with content and user files, and an
// owner page stand-in that holds a CPracticeSession the way the lesson pages do.
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "content/CContentCipher.h"
#include "content/CUserSettings.h"
#include "content/ContentKey.h"
#include "platform/core/CDesktop.h"
#include "platform/core/CFileSystem.h"
#include "platform/core/CHeadlessBackend.h"
#include "platform/core/CWindow.h"
#include "practice/CPracticeSession.h"

namespace practice_test {

class CTempFolder {
 public:
  CTempFolder() {
    std::string strTemplate = (std::filesystem::temp_directory_path() / "dactyra-practice-XXXXXX").string();
    m_strPath = mkdtemp(strTemplate.data());
    std::filesystem::create_directories(m_strPath + "/Class");
  }
  ~CTempFolder() {
    std::error_code ec;
    std::filesystem::remove_all(m_strPath, ec);
  }
  const std::string& Path() const { return m_strPath; }

  // Writes an enciphered content file into a folder of the content ("Class"
  // or "wb"); returns its path as the program writes it.
  std::string WriteContent(const std::string& strName, const std::string& strText,
                           const std::string& strFolder = "Class") const {
    CContentCipher cipher;
    const std::string& key = content::ContentKey();
    cipher.SetKey(key.data(), static_cast<short>(key.size()));
    const std::string strBytes = cipher.EncryptBytes(strText);
    std::filesystem::create_directories(m_strPath + "/" + strFolder);
    FILE* pFile = std::fopen((m_strPath + "/" + strFolder + "/" + strName).c_str(), "wb");
    std::fwrite(strBytes.data(), 1, strBytes.size(), pFile);
    std::fclose(pFile);
    return ".\\" + strFolder + "\\" + strName;
  }

  // A user record with these settings; returns its path.
  std::string WriteUser(int nMinutes = 5, int nPracticeSound = 1, int nFontSize = 30) const {
    const std::string strPath = m_strPath + "/learner.kxen";
    CUserSettings settings;
    settings.m_nPracticeMinutes = nMinutes;
    settings.m_bPracticeSound = nPracticeSound;
    settings.m_nTypingFontSize = nFontSize;
    settings.Save(strPath);
    return strPath;
  }

 private:
  std::string m_strPath;
};

class CHeadless {
 public:
  explicit CHeadless(const std::string& strScript = {}, Size screen = {1024, 768}) {
    std::unique_ptr<CScriptDriver> pDriver;
    if (!strScript.empty()) {
      pDriver = std::make_unique<CScriptDriver>();
      pDriver->LoadText(strScript);
    }
    m_pBackend = std::make_unique<CHeadlessBackend>(screen, std::move(pDriver));
    m_pDesk = std::make_unique<CDesktop>(*m_pBackend);
    m_pDesk->SetMessageBoxHandler([this](const std::string& text, const std::string&) { m_arrBoxes.push_back(text); });
  }
  CDesktop& Desk() { return *m_pDesk; }
  CHeadlessBackend& Backend() { return *m_pBackend; }
  int Run() { return m_pDesk->RunMessageLoop(); }
  const std::vector<std::string>& Boxes() const { return m_arrBoxes; }

 private:
  std::unique_ptr<CHeadlessBackend> m_pBackend;
  std::unique_ptr<CDesktop> m_pDesk;
  std::vector<std::string> m_arrBoxes;
};

// What the lesson exercise menu does with a session, minus the dialog and
// the record: keys go to the session, 149 stops and collects.
class COwnerPage : public CWindow {
 public:
  CPracticeSession m_session;
  std::vector<std::int64_t> m_arrDoneAt;  // clock times of every 149
  std::function<void()> m_onDone;

  void Open(const Rect& rc = {0, 0, 1024, 768}) {
    CreatePopup(rc, nullptr);
    SetFocus();
  }

 protected:
  void OnKeyDown(unsigned nVirtKey, unsigned nRepeat) override {
    m_session.OnKeyDown(nVirtKey);
    CWindow::OnKeyDown(nVirtKey, nRepeat);
  }
  void OnKeyUp(unsigned nVirtKey) override {
    m_session.OnKeyUp(nVirtKey);
    CWindow::OnKeyUp(nVirtKey);
  }
  void OnChar(unsigned nChar) override {
    m_session.OnChar(nChar);
    CWindow::OnChar(nChar);
  }
  void OnCommand(int nCommand) override {
    if (nCommand != 149) return;
    m_arrDoneAt.push_back(CDesktop::Get().NowMs());
    m_session.Stop();
    m_session.Collect();
    if (m_onDone) m_onDone();
  }
  void OnPaint(CPainter& dc) override {
    dc.FillRect(GetClientRect(), Rgb(0x53, 0x53, 0x96));
    m_session.Paint(dc);
  }
  void OnDestroy() override {
    m_session.Close();
    CWindow::OnDestroy();
  }
};

// Script lines typing text character by character ("char" messages after a
// key-down, as the keyboard would).
inline std::string CharsScript(const std::string& strText) {
  std::string strScript;
  for (char c : strText) {
    strScript += "down 65\nchar " + std::to_string(static_cast<unsigned char>(c)) + "\nup 65\n";
  }
  return strScript;
}

}  // namespace practice_test
