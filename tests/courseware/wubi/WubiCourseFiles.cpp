#include "WubiCourseFiles.h"

#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>

#include "CGbk.h"
#include "content/CContentCipher.h"
#include "content/ContentKey.h"

namespace wubicheck {

std::string ReadBytes(const std::string& strPath) {
  std::ifstream in(strPath, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + strPath);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

const std::map<std::string, CourseFile>& Manifest() {
  static const std::map<std::string, CourseFile> map = [] {
    std::map<std::string, CourseFile> m;
    std::istringstream lines(ReadBytes(WUBI_MANIFEST));
    std::string line;
    while (std::getline(lines, line)) {
      auto bar = line.find('|');
      if (bar == std::string::npos) continue;
      CourseFile file{line.substr(0, bar), line.substr(bar + 1)};
      auto slash = file.m_strContent.find_last_of('/');
      std::string name = file.m_strContent.substr(slash + 1);
      name = name.substr(0, name.size() - 4);
      m[name] = file;
    }
    return m;
  }();
  return map;
}

std::string Content(const std::string& strName) {
  auto it = Manifest().find(strName);
  if (it == Manifest().end()) throw std::runtime_error("no course file " + strName);
  CContentCipher cipher;
  const std::string& key = content::ContentKey();
  cipher.SetKey(key.data(), static_cast<short>(key.size()));
  return cipher.DecryptBytes(ReadBytes(it->second.m_strContent));
}

std::string ExpectedContent(const std::string& strSourcePath) {
  std::string utf8 = ReadBytes(strSourcePath);
  std::string crlf;
  for (std::size_t i = 0; i < utf8.size(); ++i) {
    if (utf8[i] == '\n' && (i == 0 || utf8[i - 1] != '\r')) crlf += '\r';
    crlf += utf8[i];
  }
  std::string out;
  gbk::FromUtf8(crlf, out);
  return out;
}

const CodeTable& Table() {
  static const CodeTable table = [] {
    CodeTable t;
    const std::string text = Content("wb");
    std::size_t pos = 0;
    while (pos < text.size()) {
      std::size_t end = text.find("\r\n", pos);
      std::string line = text.substr(pos, end == std::string::npos ? std::string::npos : end - pos);
      pos = end == std::string::npos ? text.size() : end + 2;
      if (end == std::string::npos || line.size() < 3) {
        t.m_arrBadLines.push_back(line);
        continue;
      }
      std::string ch = line.substr(0, 2);
      if (!t.m_mapCodes.emplace(ch, line.substr(2)).second) t.m_arrRepeated.push_back(ch);
    }
    return t;
  }();
  return table;
}

bool LookupCode(const std::string& strTable, const std::string& strChar, std::string& strCode) {
  std::size_t at = gbk::Find(strTable, strChar);
  if (at == std::string::npos) return false;
  std::size_t from = at + strChar.size();
  std::size_t end = strTable.find_first_of("\r\n", from);
  strCode = strTable.substr(from, end == std::string::npos ? std::string::npos : end - from);
  return true;
}

std::vector<std::string> PractisableChars(const std::string& strGbk) {
  std::vector<std::string> arr;
  for (std::size_t i = 0; i < strGbk.size();) {
    auto b = static_cast<unsigned char>(strGbk[i]);
    if (b < 0x80) {
      ++i;
      continue;
    }
    if (i + 1 < strGbk.size() && static_cast<unsigned char>(strGbk[i + 1]) >= 0x80)
      arr.push_back(strGbk.substr(i, 2));
    i += 2;
  }
  return arr;
}

bool IsIdeograph(const std::string& strChar) {
  if (strChar.size() != 2) return false;
  char32_t cp = gbk::DecodeChar(static_cast<unsigned char>(strChar[0]), static_cast<unsigned char>(strChar[1]));
  return (cp >= 0x3400 && cp <= 0x9FFF) || (cp >= 0xF900 && cp <= 0xFAFF);
}

std::string Gbk(const char* szUtf8) {
  std::string out;
  gbk::FromUtf8(szUtf8, out);
  return out;
}

}  // namespace wubicheck
