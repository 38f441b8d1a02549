/*
 * Runs one program against a private X server and lets a test drive and observe it through
 * command-line tools. StartServer has to succeed first, since DisplayEnv hands the server's
 * display to the program, to xdotool and to import alike. StartProgram then launches the program,
 * FindWindow yields the id that Focus takes, and Key, Type and Click send input through Xdotool.
 * Effects are read back by polling screenshots, from the captured output file, or from /proc.
 * Screenshots and output land in the working directory.
 */
#include "CRealSession.h"

#include <chrono>
#include <fstream>
#include <iterator>
#include <sstream>
#include <thread>

#include "../../platform/gfx/CImageCodec.h"

namespace fs = std::filesystem;

std::vector<std::string> CRealSession::MissingTools() {
  std::vector<std::string> arr;
  for (const char* psz : {"Xvfb", "xdotool", "import"})
    if (!CChildProcess::IsOnPath(psz)) arr.push_back(psz);
  return arr;
}

CRealSession::CRealSession(std::string strProgram, std::string strRunDir, fs::path workDir)
    : m_strProgram(std::move(strProgram)), m_strRunDir(std::move(strRunDir)), m_workDir(std::move(workDir)) {
  fs::create_directories(m_workDir);
}

CRealSession::~CRealSession() {
  // The program goes first, so it is not left running on a display whose server has gone.
  m_program.Stop();
  m_xvfb.Stop();
}

bool CRealSession::StartServer(int nWidth, int nHeight, int nDpi) { return m_xvfb.Start(nWidth, nHeight, nDpi); }

std::map<std::string, std::string> CRealSession::DisplayEnv() const { return {{"DISPLAY", m_xvfb.Display()}}; }

bool CRealSession::StartProgram(const std::vector<std::string>& arrArgs,
                                const std::map<std::string, std::string>& mapEnv) {
  std::vector<std::string> args{m_strProgram, "--content", m_strRunDir};
  args.insert(args.end(), arrArgs.begin(), arrArgs.end());
  CChildProcess::Options o;
  o.m_strWorkDir = m_workDir.string();
  o.m_strOutput = (m_workDir / "output.txt").string();
  o.m_mapEnv = DisplayEnv();
  // Caller entries are laid over DisplayEnv, so a test can replace even DISPLAY; an empty value
  // removes the variable in the child.
  for (const auto& [k, v] : mapEnv) o.m_mapEnv[k] = v;
  return m_program.Start(args, o);
}

std::string CRealSession::Output() const {
  std::ifstream in(m_workDir / "output.txt", std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

int CRealSession::Xdotool(const std::vector<std::string>& arrArgs, std::string& strOut) {
  std::vector<std::string> args{"xdotool"};
  args.insert(args.end(), arrArgs.begin(), arrArgs.end());
  // xdotool reads the text it types in the locale's encoding; the tests
  // write UTF-8, whatever locale the machine runs them in.
  std::map<std::string, std::string> mapEnv = DisplayEnv();
  mapEnv["LC_ALL"] = "C.UTF-8";
  return CChildProcess::Run(args, mapEnv, strOut);
}

std::string CRealSession::FindWindow(int nMs) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(nMs);
  const std::string strName = fs::path(m_strProgram).filename().string();
  do {
    std::string strOut;
    // xdotool takes the name as a regular expression, so the anchors demand the whole title: a
    // program at /opt/demo is sought as ^demo$. Only the first id printed is used.
    if (Xdotool({"search", "--name", "^" + strName + "$"}, strOut) == 0) {
      std::istringstream in(strOut);
      std::string strId;
      if (in >> strId) return strId;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  } while (std::chrono::steady_clock::now() < end && m_program.IsRunning());
  return {};
}

void CRealSession::Focus(const std::string& strWindow) {
  std::string strOut;
  Xdotool({"windowfocus", strWindow}, strOut);
}

bool CRealSession::Key(const std::string& strKeys) {
  std::string strOut;
  return Xdotool({"key", "--delay", "60", strKeys}, strOut) == 0;
}

bool CRealSession::Type(const std::string& strText) {
  std::string strOut;
  return Xdotool({"type", "--delay", "60", strText}, strOut) == 0;
}

bool CRealSession::Click(int x, int y) {
  std::string strOut;
  return Xdotool({"mousemove", std::to_string(x), std::to_string(y), "sleep", "0.1", "click", "1"}, strOut) == 0;
}

std::optional<CPixelImage> CRealSession::Shot() {
  // File names alternate between shot0.bmp and shot1.bmp, so a long poll leaves at most two files,
  // the latest pair.
  const fs::path file = m_workDir / ("shot" + std::to_string(m_nShots++ % 2) + ".bmp");
  std::string strOut;
  if (CChildProcess::Run({"import", "-window", "root", "bmp3:" + file.string()}, DisplayEnv(), strOut) != 0)
    return std::nullopt;
  return imagecodec::LoadBmpFile(file.string());
}

bool CRealSession::WaitForPixel(int x, int y, std::uint32_t color, int nMs) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(nMs);
  do {
    std::optional<CPixelImage> img = Shot();
    // A failed shot, or a point beyond the right or bottom edge, counts as "not yet" and polling
    // goes on.
    if (img && x < img->Width() && y < img->Height() && img->GetPixel(x, y) == color) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  } while (std::chrono::steady_clock::now() < end);
  return false;
}

bool CRealSession::WaitForPixelNot(int x, int y, std::uint32_t color, int nMs) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(nMs);
  do {
    std::optional<CPixelImage> img = Shot();
    // This needs a real picture as well: a failed shot is not taken for a changed pixel.
    if (img && x < img->Width() && y < img->Height() && img->GetPixel(x, y) != color) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  } while (std::chrono::steady_clock::now() < end);
  return false;
}

long CRealSession::CpuTicks() const {
  std::ifstream in("/proc/" + std::to_string(m_program.Pid()) + "/stat");
  std::string strStat((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // Fields after the command name (which may hold spaces) in parentheses.
  std::size_t n = strStat.rfind(')');
  // No parenthesis means nothing useful was read, for instance before any start, when the pid is
  // -1 and no such /proc entry exists.
  if (n == std::string::npos) return -1;
  // Skipping the parenthesis and the space after it puts the state, field 3, first, which is why
  // the loop counts from 3. For "7 (a b) S 1" the first word read is S.
  std::istringstream fields(strStat.substr(n + 2));
  std::string strField;
  long nUser = 0, nSystem = 0;
  // state is field 3; utime and stime are fields 14 and 15.
  for (int i = 3; i <= 15 && fields >> strField; ++i) {
    if (i == 14) nUser = std::stol(strField);
    if (i == 15) nSystem = std::stol(strField);
  }
  return nUser + nSystem;
}
