/*
 * Launches Xvfb through CChildProcess and learns its display from a pipe: the server picks the
 * number and writes it there, which also tells Start that clients can connect.
 */
#include "CXvfbServer.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <vector>

bool CXvfbServer::IsInstalled() { return CChildProcess::IsOnPath("Xvfb"); }

bool CXvfbServer::Start(int nWidth, int nHeight, int nDpi) {
  int fds[2];
  if (::pipe2(fds, O_CLOEXEC) != 0) return false;
  m_pServer = std::make_unique<CChildProcess>();
  CChildProcess::Options o;
  // The pipe is close-on-exec, so its write end has to be listed here to reach the server.
  o.m_arrKeepFds = {fds[1]};
  const std::string strScreen = std::to_string(nWidth) + "x" + std::to_string(nHeight) + "x24";
  std::vector<std::string> arrArgs{"Xvfb",     "-displayfd", std::to_string(fds[1]), "-noreset", "-nolisten", "tcp",
                                   "-screen", "0",           strScreen};
  if (nDpi > 0) arrArgs.insert(arrArgs.end(), {"-dpi", std::to_string(nDpi)});
  bool bStarted = m_pServer->Start(arrArgs, o);
  ::close(fds[1]);
  std::string strNumber;
  // The server writes its display number once it takes connections.
  while (bStarted) {
    pollfd p{fds[0], POLLIN, 0};
    if (::poll(&p, 1, 10000) <= 0) break;
    char c = 0;
    // A server that exits early ends the loop here: this process has already closed its own write
    // end, so the read sees end of file.
    if (::read(fds[0], &c, 1) != 1) break;
    if (c == '\n') {
      m_strDisplay = ":" + strNumber;
      break;
    }
    strNumber.push_back(c);
  }
  ::close(fds[0]);
  if (m_strDisplay.empty()) Stop();
  return !m_strDisplay.empty();
}

void CXvfbServer::Stop() {
  if (m_pServer) m_pServer->Stop();
  m_pServer.reset();
}
