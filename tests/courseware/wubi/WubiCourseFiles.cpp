/*
 * Loads the course's source and built files, and the reference lists they are checked against, as
 * GBK strings, maps and sets. A built file is found by name in the manifest, read as raw bytes and
 * deciphered; the code table is then parsed from such a text. The reference lists are converted
 * from UTF-8 as they are read, so that characters from different places compare as plain GBK byte
 * strings. The accessors that return const references build their data on the first call and share
 * it until the program ends.
 */
#include "WubiCourseFiles.h"

#include <algorithm>
#include <cstdlib>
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
  // Throwing keeps a missing file apart from an empty one, which gives an empty string.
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
      // With no slash, find_last_of gives npos, and npos + 1 wraps to 0, so the whole path is
      // taken as the name.
      auto slash = file.m_strContent.find_last_of('/');
      std::string name = file.m_strContent.substr(slash + 1);
      // Cuts the four characters of the extension: Wb123.kxt becomes the key Wb123.
      name = name.substr(0, name.size() - 4);
      // If two manifest lines give the same name, the later one replaces the earlier.
      m[name] = file;
    }
    return m;
  }();
  return map;
}

// Deciphers the file again on each call; a name that is not in the manifest throws.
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
    // A CR is added only where the LF has none before it, so a source already in CR LF form keeps
    // its line ends: both "a\nb" and "a\r\nb" give "a\r\nb".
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
      // A last line without CR LF counts as bad even if its content is well formed. So does a line
      // under three bytes, since two bytes are the character and at least one must be left for the
      // code.
      if (end == std::string::npos || line.size() < 3) {
        t.m_arrBadLines.push_back(line);
        continue;
      }
      std::string ch = line.substr(0, 2);
      // emplace leaves the first code in place when a character comes again, in line with
      // LookupCode, which takes the first occurrence.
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
  // Searching by byte is enough here: GBK trail bytes start at 0x40, so CR or LF is never half of
  // a character. A character at the very end of a line gives true with an empty code.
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
    // Both bytes are stepped over even when the pair was not kept. Otherwise a trail byte such as
    // 0x40 would be read next as an ASCII character and the pairs after it could be misread.
    i += 2;
  }
  return arr;
}

bool IsIdeograph(const std::string& strChar) {
  if (strChar.size() != 2) return false;
  char32_t cp = gbk::DecodeChar(static_cast<unsigned char>(strChar[0]), static_cast<unsigned char>(strChar[1]));
  return (cp >= 0x3400 && cp <= 0x9FFF) || (cp >= 0xF900 && cp <= 0xFAFF);
}

namespace {

// OpenCC text table: a character, a tab, its candidates parted by spaces.
std::vector<std::pair<std::string, std::vector<std::string>>> OpenccTable(const std::string& strPath) {
  std::vector<std::pair<std::string, std::vector<std::string>>> arr;
  std::istringstream lines(ReadBytes(strPath));
  std::string line;
  while (std::getline(lines, line)) {
    auto tab = line.find('\t');
    if (tab == std::string::npos) continue;
    std::string key;
    if (!gbk::FromUtf8(line.substr(0, tab), key)) continue;  // not in GBK: never practised
    std::vector<std::string> arrForms;
    std::istringstream forms(line.substr(tab + 1));
    for (std::string form; std::getline(forms, form, ' ');) {
      std::string gbkForm;
      // A candidate that GBK cannot write stays in the list as an empty string, which VariantForms
      // has to skip.
      arrForms.push_back(gbk::FromUtf8(form, gbkForm) ? gbkForm : std::string());
    }
    arr.emplace_back(key, arrForms);
  }
  return arr;
}

// Encodes one code point as UTF-8, six low bits to each trailing byte: U+5783 takes the three-byte
// branch and gives E5 9E 83.
std::string Utf8Of(char32_t cp) {
  std::string out;
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
  return out;
}

}  // namespace

const std::set<std::string>& VariantForms() {
  static const std::set<std::string> set = [] {
    std::set<std::string> s, setInTs;
    for (const auto& [form, simples] : OpenccTable(WUBI_TS_TABLE)) {
      setInTs.insert(form);
      // A form that lists itself among its simplified candidates is also a standard character, so
      // it is not marked as a variant.
      if (std::find(simples.begin(), simples.end(), form) == simples.end()) s.insert(form);
    }
    // This pass must follow the first, because it needs setInTs complete: a form the first table
    // knows has already been judged there, and is not added here.
    for (const auto& [simple, forms] : OpenccTable(WUBI_ST_TABLE))
      for (const std::string& form : forms)
        if (!form.empty() && form != simple && !setInTs.count(form)) s.insert(form);
    return s;
  }();
  return set;
}

bool IsGb2312Hanzi(const std::string& strChar) {
  if (strChar.size() != 2) return false;
  auto lead = static_cast<unsigned char>(strChar[0]);
  auto trail = static_cast<unsigned char>(strChar[1]);
  // Row numbers are the lead byte less 0xA0, so 0xB0 is row 16 and 0xF7 is row 87.
  return lead >= 0xB0 && lead <= 0xF7 && trail >= 0xA1 && trail <= 0xFE;
}

const std::map<std::string, int>& NationalList() {
  static const std::map<std::string, int> map = [] {
    std::map<std::string, int> m;
    std::istringstream lines(ReadBytes(WUBI_TGH_LIST));
    std::string line;
    while (std::getline(lines, line)) {
      // "U+5783<TAB>kTGH<TAB>2013:1234", the place possibly given more than once.
      std::istringstream fields(line);
      std::string point, field, values;
      std::getline(fields, point, '\t');
      std::getline(fields, field, '\t');
      std::getline(fields, values);
      if (field != "kTGH" || point.rfind("U+", 0) != 0) continue;
      std::string ch;
      if (!gbk::FromUtf8(Utf8Of(static_cast<char32_t>(std::stoul(point.substr(2), nullptr, 16))), ch)) continue;
      std::istringstream places(values);
      for (std::string value; places >> value;) {
        // Takes the number after the colon, 1234 from "2013:1234"; a value without a colon is read
        // from its start.
        const int nPlace = std::stoi(value.substr(value.find(':') + 1));
        auto [it, bNew] = m.emplace(ch, nPlace);
        // The smallest place wins, whatever the order: places 3600 and 1200 give 1200, which puts
        // the character within the first level for CommonChars.
        if (!bNew) it->second = std::min(it->second, nPlace);
      }
    }
    return m;
  }();
  return map;
}

const std::set<std::string>& CommonChars() {
  static const std::set<std::string> set = [] {
    std::set<std::string> s;
    for (const auto& [ch, nPlace] : NationalList())
      if (nPlace <= 3500 && IsGb2312Hanzi(ch)) s.insert(ch);
    return s;
  }();
  return set;
}

std::vector<std::string> LessonPool() {
  std::string strPool;
  gbk::FromUtf8(ReadBytes(WUBI_COMMON_POOL), strPool);
  std::vector<std::string> arr = PractisableChars(strPool);
  return arr;
}

std::string Gbk(const char* szUtf8) {
  std::string out;
  gbk::FromUtf8(szUtf8, out);
  return out;
}

const std::vector<DictionaryEntry>& WubiDictionary() {
  static const std::vector<DictionaryEntry> arrEntries = [] {
    std::vector<DictionaryEntry> arr;
    std::ifstream in(WUBI_DICT);
    std::string line;
    bool bBody = false;
    while (std::getline(in, line)) {
      // Everything up to and including the line "..." is the dictionary's header and is passed
      // over.
      if (!bBody) {
        bBody = line == "...";
        continue;
      }
      if (line.empty() || line[0] == '#') continue;
      std::istringstream fields(line);
      std::string text, code, weight;
      std::getline(fields, text, '\t');
      std::getline(fields, code, '\t');
      std::getline(fields, weight, '\t');
      std::string ch;
      // One GBK hanzi is two bytes, so this drops longer phrases (two hanzi make four bytes) as
      // well as single ASCII characters.
      if (code.empty() || !gbk::FromUtf8(text, ch) || ch.size() != 2) continue;
      // A character with several codes gets one entry for each, and a missing weight counts as 0.
      arr.push_back({ch, code, weight.empty() ? 0.0 : std::strtod(weight.c_str(), nullptr)});
    }
    return arr;
  }();
  return arrEntries;
}

}  // namespace wubicheck
