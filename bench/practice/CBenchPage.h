#pragma once
// The page a practice benchmark types into: it hands the keys to its
// session and counts the ends of exercise (command 149) the session sends.
#include "platform/core/CDesktop.h"
#include "practice/CPracticeSession.h"

class CBenchPage : public CWindow {
 public:
  // What differs between the benchmarks: whether key-ups reach the session,
  // whether the session paints (guided practice's keyboard and hints), and
  // whether the end of the exercise stops and collects it at once.
  struct Options {
    bool m_bKeyUps = true;
    bool m_bPaintSession = true;
    bool m_bCollectAtEnd = false;
  };

  CBenchPage() = default;
  explicit CBenchPage(const Options& options) : m_options(options) {}

  CPracticeSession m_session;
  int m_nDone = 0;

 protected:
  void OnKeyDown(unsigned nVirtKey, unsigned) override { m_session.OnKeyDown(nVirtKey); }
  void OnChar(unsigned nChar) override { m_session.OnChar(nChar); }
  void OnKeyUp(unsigned nVirtKey) override {
    if (m_options.m_bKeyUps) m_session.OnKeyUp(nVirtKey);
  }
  void OnCommand(int nCommand) override {
    if (nCommand != 149) return;
    ++m_nDone;
    if (!m_options.m_bCollectAtEnd) return;
    m_session.Stop();
    m_session.Collect();
  }
  void OnPaint(CPainter& dc) override {
    dc.FillRect(GetClientRect(), Rgb(0x53, 0x53, 0x96));
    if (m_options.m_bPaintSession) m_session.Paint(dc);
  }
  void OnDestroy() override { m_session.Close(); }

 private:
  Options m_options;
};
