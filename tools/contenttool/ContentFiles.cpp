/*
 * Reads content files and writes output files, and turns GBK text into UTF-8 for a terminal.
 * ReadText goes by the end of the path: a .txt file is converted from UTF-8, anything else is
 * deciphered. WriteWhole sends its bytes through a second file beside the target, so the target
 * holds either its old content or the complete new one. The functions share no state.
 */
#include "ContentFiles.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>

#include "ContentSource.h"
#include "content/CContentCipher.h"
#include "content/ContentKey.h"
#include "platform/gfx/CGbk.h"
#include "platform/gfx/PrivateGlyphs.h"

namespace content_files {

bool ReadWholeFile(const std::string& path, std::string& out) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  out.assign(std::istreambuf_iterator<char>(in), {});
  return !in.bad();
}

bool ReadText(const std::string& path, std::string& gbkText, std::ostream& err) {
  std::string data, error;
  if (!ReadWholeFile(path, data)) {
    err << "dactyra-content: cannot read " << path << "\n";
    return false;
  }
  // The length is tested first because size() - 4 would wrap round on a shorter path and compare
  // would throw. The match is case-sensitive.
  const bool bSource = path.size() >= 4 && path.compare(path.size() - 4, 4, ".txt") == 0;
  if (!bSource) {
    CContentCipher cipher;
    const std::string& key = content::ContentKey();
    cipher.SetKey(key.data(), short(key.size()));
    gbkText = cipher.DecryptBytes(data);
    return true;
  }
  if (content_source::ToContentText(data, gbkText, error)) return true;
  err << path << ": " << error << "\n";
  return false;
}

namespace {

// write may take fewer bytes than it was offered, so each turn drops the n bytes taken and offers
// the rest. A call interrupted by a signal is simply repeated.
bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

}  // namespace

bool WriteWhole(const std::string& path, std::string_view bytes, std::string& strError) {
  const std::string temp = path + ".part";
  const auto Refuse = [&](const std::string& strWhy) {
    strError = "cannot write " + path + ": " + strWhy;
    return false;
  };
  struct stat st {};
  bool bReplacing = false;
  // lstat looks at a link itself, where stat would look at its target. Only ENOENT, meaning
  // nothing is there yet, lets a failed call go on.
  if (::lstat(path.c_str(), &st) == 0) {
    if (!S_ISREG(st.st_mode)) return Refuse("not a regular file");
    bReplacing = true;
  } else if (errno != ENOENT) {
    return Refuse(std::strerror(errno));
  }
  const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
  if (fd < 0) {
    // Left by a run that was stopped, or put there by someone else: not ours to remove.
    if (errno == EEXIST) return Refuse(temp + " is in the way; remove it first");
    return Refuse(std::strerror(errno));
  }
  bool bWritten = (!bReplacing || ::fchmod(fd, st.st_mode & 0777) == 0) && WriteAll(fd, bytes) && ::fsync(fd) == 0;
  int nError = bWritten ? 0 : errno;
  // close can still report a failed write, but an earlier error is kept, being the cause.
  if (::close(fd) != 0 && bWritten) {
    bWritten = false;
    nError = errno;
  }
  if (bWritten && ::rename(temp.c_str(), path.c_str()) != 0) {
    bWritten = false;
    nError = errno;
  }
  if (!bWritten) {
    ::unlink(temp.c_str());
    return Refuse(std::strerror(nError));
  }
  return true;
}

std::string ToTerminal(const std::string& gbkText) {
  std::string out;
  std::size_t i = 0;
  while (i < gbkText.size()) {
    // NextChar moves i past the character, so its start is kept to cut out its bytes.
    const std::size_t nFrom = i;
    const char32_t code = gbk::NextChar(gbkText, i);
    const PrivateGlyph* pGlyph = FindPrivateGlyph(code);
    if (pGlyph != nullptr && pGlyph->m_szName != nullptr)
      out += reinterpret_cast<const char*>(pGlyph->m_szName);
    else
      out += gbk::ToUtf8(std::string_view(gbkText).substr(nFrom, i - nFrom));
  }
  return out;
}

}  // namespace content_files
