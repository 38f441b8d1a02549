/*
 * Gives the program its one desktop: most calls act on the state in Impl or pass through to the
 * backend. Modal loops are frames on a stack, which EndModal marks as ended. Message boxes,
 * questions, sounds and opened addresses are traced before a handler or the backend gets them.
 * Work queued with RunAfterPresent waits until the screen has been presented or the desktop goes,
 * and gathered message boxes travel on that same queue.
 */
#include "CDesktop.h"

#include <algorithm>
#include <cstdio>

#include "../gfx/CGbk.h"
#include "CDesktopImpl.h"

namespace {
CDesktop* g_pDesktop = nullptr;  // the one desktop of the run, owned by the runner
}

CDesktop::Impl::Impl(CDesktop& desk, CBackend& backend) : m_desk(desk), m_backend(backend) {}

CDesktop::CDesktop(CBackend& backend) : m_backend(backend), m_pImpl(new Impl(*this, backend)) {
  g_pDesktop = this;
  Size sz = backend.GetScreenSize();
  m_pImpl->m_rgnDesktop.Add({0, 0, sz.cx, sz.cy});
}

CDesktop::~CDesktop() {
  // Windows still standing are torn down properly while their objects live;
  // no loop may start again meanwhile.
  m_pImpl->m_bQuitting = true;
  m_pImpl->DestroyAll();
  // Runs while the trace, Impl and g_pDesktop still exist, because a queued task may show and
  // trace a message box.
  m_pImpl->RunAfterPresentTasks();
  if (m_pImpl->m_pTrace) std::fclose(m_pImpl->m_pTrace);
  delete m_pImpl;
  g_pDesktop = nullptr;
}

// Needs a living desktop, as the pointer is not checked; Exists() tells.
CDesktop& CDesktop::Get() { return *g_pDesktop; }
bool CDesktop::Exists() { return g_pDesktop != nullptr; }

int CDesktop::ScreenWidth() const { return m_backend.GetScreenSize().cx; }
int CDesktop::ScreenHeight() const { return m_backend.GetScreenSize().cy; }
std::int64_t CDesktop::NowMs() { return m_backend.NowMs(); }

void CDesktop::SetMainWindow(CWindow* pWnd) { m_pImpl->m_pMain = pWnd; }
CWindow* CDesktop::GetMainWindow() const { return m_pImpl->m_pMain; }
void CDesktop::SetAccelerators(IKeyAccelerators* pAccelerators) { m_pImpl->m_pAccelerators = pAccelerators; }
bool CDesktop::IsKeyDown(unsigned nVirtKey) const { return nVirtKey < 256 && m_pImpl->m_keysDown.test(nVirtKey); }

int CDesktop::RunMessageLoop() { return m_pImpl->RunLoop(nullptr); }

void CDesktop::RunAfterPresent(std::function<void()> task) { m_pImpl->m_arrAfterPresent.push_back(std::move(task)); }

bool CDesktop::Impl::RunAfterPresentTasks() {
  if (m_arrAfterPresent.empty()) return false;
  // A task may queue more; those wait for the next present.
  std::vector<std::function<void()>> arrTasks;
  // The swap also keeps the loop below valid: a task that queues another appends to the member,
  // not to the vector being walked.
  arrTasks.swap(m_arrAfterPresent);
  for (const std::function<void()>& task : arrTasks) task();
  return true;
}

int CDesktop::RunModalLoop(CWindow* pModal) {
  Impl& d = *m_pImpl;
  if (d.m_bQuitting || !d.IsLive(pModal)) return kIdCancel;
  // The frame lives on this call's stack and Impl holds only its address, so it must be popped
  // before returning. Nested loops return innermost first, so the last entry is this one.
  Impl::ModalFrame frame;
  frame.m_pWnd = pModal;
  frame.m_hWnd = pModal->Handle();
  d.m_arrModal.push_back(&frame);
  d.RunLoop(&frame);
  d.m_arrModal.pop_back();
  // A loop that stopped without EndModal, as on quitting, counts as Cancel.
  return frame.m_bEnded ? frame.m_nResult : kIdCancel;
}

void CDesktop::EndModal(CWindow* pModal, int nResult) {
  for (Impl::ModalFrame* f : m_pImpl->m_arrModal) {
    // The handle must match as well as the pointer, so a window object created anew does not end
    // the loop of its earlier window. A frame already ended keeps its first result.
    if (f->m_pWnd == pModal && f->m_hWnd == pModal->Handle() && !f->m_bEnded) {
      f->m_bEnded = true;
      f->m_nResult = nResult;
      return;
    }
  }
}

void CDesktop::Quit(int nExitCode) {
  // The first call decides the exit code: Quit(0) followed by Quit(3) leaves 0.
  if (m_pImpl->m_bQuitting) return;
  m_pImpl->m_bQuitting = true;
  m_pImpl->m_nExitCode = nExitCode;
}

bool CDesktop::IsQuitting() const { return m_pImpl->m_bQuitting; }

void CDesktop::SetMessageBoxHandler(MessageBoxHandler handler) { m_pImpl->m_msgBox = std::move(handler); }

void CDesktop::ShowMessageBox(const std::string& gbkText, const std::string& gbkCaption) {
  std::string utf8 = gbk::ToUtf8(gbkText);
  Trace("msgbox", utf8);
  if (m_pImpl->m_msgBox) {
    // Copied: the box may replace the handler while it runs.
    MessageBoxHandler handler = m_pImpl->m_msgBox;
    handler(gbkText, gbkCaption.empty() ? m_pImpl->m_strTitle : gbkCaption);
    return;
  }
  std::fprintf(stderr, "%s\n", utf8.c_str());
}

void CDesktop::ShowMessageBoxAfterPresent(const std::string& gbkText, const std::string& gbkItem) {
  for (auto& [strText, arrItems] : m_pImpl->m_arrGatheredBoxes) {
    if (strText != gbkText) continue;
    // Items "a", "b", "a" under one text are kept as "a", "b".
    if (std::find(arrItems.begin(), arrItems.end(), gbkItem) == arrItems.end()) arrItems.push_back(gbkItem);
    return;
  }
  m_pImpl->m_arrGatheredBoxes.push_back({gbkText, {gbkItem}});
  // Only the first item of a text queues a task; later ones join its entry. The text is captured
  // by value because the caller's string may be gone when the task runs.
  RunAfterPresent([this, gbkText] { m_pImpl->ShowGatheredBox(gbkText); });
}

void CDesktop::Impl::ShowGatheredBox(const std::string& gbkText) {
  auto it = std::find_if(m_arrGatheredBoxes.begin(), m_arrGatheredBoxes.end(),
                         [&](const auto& box) { return box.first == gbkText; });
  if (it == m_arrGatheredBoxes.end()) return;
  static const std::string strComma = gbk::Text(u8"、");
  std::string strItems;
  for (const std::string& strItem : it->second) strItems += (strItems.empty() ? "" : strComma) + strItem;
  // Erased before the box opens, so that the same failure reported while it is up starts a new
  // entry with its own task. The items are already joined, since erasing invalidates the iterator.
  m_arrGatheredBoxes.erase(it);
  std::string strMessage = gbkText;
  // Only the first "%1" is replaced; a text without one is shown unchanged.
  const std::size_t nAt = strMessage.find("%1");
  if (nAt != std::string::npos) strMessage.replace(nAt, 2, strItems);
  m_desk.ShowMessageBox(strMessage);
}

void CDesktop::SetQuestionBoxHandler(QuestionBoxHandler handler) { m_pImpl->m_questionBox = std::move(handler); }

int CDesktop::AskOkCancel(const std::string& gbkText, const std::string& gbkCaption, const CQuestionAnswers& answers) {
  std::string utf8 = gbk::ToUtf8(gbkText);
  Trace("msgbox", utf8);
  if (m_pImpl->m_questionBox) {
    QuestionBoxHandler handler = m_pImpl->m_questionBox;
    // Any result other than kIdOk counts as Cancel.
    return handler(gbkText, gbkCaption.empty() ? m_pImpl->m_strTitle : gbkCaption, answers) == kIdOk ? kIdOk
                                                                                                      : kIdCancel;
  }
  std::fprintf(stderr, "%s\n", utf8.c_str());
  return kIdCancel;
}

void CDesktop::SetApplicationTitle(const std::string& title) { m_pImpl->m_strTitle = title; }
const std::string& CDesktop::GetApplicationTitle() const { return m_pImpl->m_strTitle; }

void CDesktop::SetWindowDragArea(const Rect& rcScreen) { m_backend.SetWindowDragArea(rcScreen); }

void CDesktop::PlayWave(int nResourceId, const std::uint8_t* pData, std::size_t nSize) {
  Trace("sound", std::to_string(nResourceId));
  if (pData && nSize) m_backend.PlayWave(pData, nSize);
}

void CDesktop::OpenUrl(const std::string& url) {
  Trace("open", url);
  m_backend.OpenUrl(url);
}

void CDesktop::SetTraceFile(const std::string& path) {
  if (m_pImpl->m_pTrace) std::fclose(m_pImpl->m_pTrace);
  // An empty path turns tracing off. Mode "w" empties an existing file, and if opening fails the
  // null pointer makes Trace do nothing.
  m_pImpl->m_pTrace = path.empty() ? nullptr : std::fopen(path.c_str(), "w");
  if (!path.empty() && !m_pImpl->m_pTrace) std::fprintf(stderr, "cannot write the trace file %s\n", path.c_str());
}

void CDesktop::Trace(const std::string& kind, const std::string& textUtf8) {
  std::FILE* f = m_pImpl->m_pTrace;
  if (!f) return;
  std::fputs(TraceLine(m_backend.NowMs(), kind, textUtf8).c_str(), f);
  std::fflush(f);
}

// For example, time 120, kind "sound" and text "7" give "120 sound 7". Escaping line breaks keeps
// each entry on one line; going byte by byte is fine in UTF-8, where bytes of longer characters
// never equal \r or \n.
std::string CDesktop::TraceLine(std::int64_t nTimeMs, const std::string& kind, const std::string& textUtf8) {
  std::string line = std::to_string(nTimeMs) + " " + kind + " ";
  for (char c : textUtf8) {
    if (c == '\r')
      line += "\\r";
    else if (c == '\n')
      line += "\\n";
    else
      line += c;
  }
  return line + '\n';
}

void CDesktop::PresentNow() {
  if (m_pImpl->HasInvalid()) m_pImpl->PaintAll();
  // Presents even when nothing was invalid, so a change of the caret alone still shows; the tasks
  // follow once the screen is up.
  m_pImpl->Present();
  m_pImpl->RunAfterPresentTasks();
}

void CDesktop::SetTimersFailForTest(bool bFail) { m_pImpl->m_bTimersFail = bFail; }
