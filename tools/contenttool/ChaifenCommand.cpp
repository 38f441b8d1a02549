/*
 * Looks up how Chinese characters are taken apart for Wubi typing, and checks the table that says
 * so. Run sends "--check" to Check and other arguments to Show. Show prints one line per
 * character, while Check compares each entry with the key table and the full codes, then lists
 * course characters that have no entry. Both return 0 on success and 1 on failure, and Run returns
 * 2 for arguments it cannot use. Text is handled as GBK and converted when it is printed.
 */
#include "ChaifenCommand.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>
#include <sstream>

#include "ContentFiles.h"
#include "engines/CChaifenCheck.h"
#include "engines/CChaifenTable.h"
#include "engines/CKeyTable.h"
#include "engines/CRadicalLayout.h"
#include "engines/CWubiCodeTable.h"
#include "platform/gfx/CGbk.h"

namespace chaifen_command {

namespace {

// Relative paths, like the folder "wb" that CourseCharacters lists from the working directory.
constexpr const char* kTable = "wb/chaifen.kxt";
constexpr const char* kKeyTable = "wb/wb_e.kxt";
constexpr const char* kCodeTable = "wb/wb.kxt";
constexpr const char* kFullCodes = "wb/wbpinyin.txt";  // GBK: character, pinyin, full code

// Changes a to z alone and leaves other bytes as they are, whatever the locale. It is used on
// codes, not on GBK text, where the second byte of a character can fall in that range.
std::string Upper(std::string str) {
  for (char& c : str)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return str;
}

// The lines are views into the given text, which must outlive them.
std::vector<std::string_view> Lines(std::string_view text) {
  std::vector<std::string_view> lines;
  std::size_t nFrom = 0;
  // Runs one step past the end so that a last line without a line feed is kept. "a\r\nb" gives "a"
  // and "b"; a text that ends with a line feed gives one more, empty line, so callers must cope
  // with empty lines.
  for (std::size_t i = 0; i <= text.size(); ++i) {
    if (i == text.size() || text[i] == '\n') {
      std::string_view line = text.substr(nFrom, i - nFrom);
      if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
      lines.push_back(line);
      nFrom = i + 1;
    }
  }
  return lines;
}

bool IsChinese(std::string_view ch) {
  if (ch.size() != 2) return false;
  const char32_t code = gbk::DecodeChar(static_cast<unsigned char>(ch[0]), static_cast<unsigned char>(ch[1]));
  // The range takes in the common ideographs and extension A. Chinese punctuation such as U+3002
  // lies below it and the private use area from U+E000 above it.
  return code >= 0x3400 && code <= 0x9FFF;
}

// The two-byte characters of a GBK text, each once, in their order.
std::vector<std::string> Characters(std::string_view gbkText) {
  std::vector<std::string> arrChars;
  std::set<std::string> setSeen;
  for (std::size_t i = 0; i < gbkText.size();) {
    const auto chLead = static_cast<unsigned char>(gbkText[i]);
    // A whole character is stepped over at once, because its second byte may look like ASCII or
    // like another lead byte. A lead byte at the very end has no partner and is skipped.
    if (gbk::IsLeadByte(chLead) && i + 1 < gbkText.size()) {
      std::string ch(gbkText.substr(i, 2));
      // Chinese characters only: no punctuation, no private-use radicals.
      if (IsChinese(ch) && setSeen.insert(ch).second) arrChars.push_back(ch);
      i += 2;
    } else {
      ++i;
    }
  }
  return arrChars;
}

// Every character a learner asked about, each once, in their order; spaces
// between them are only separators.
std::vector<std::string> ArgumentCharacters(std::string_view gbkArg) {
  std::vector<std::string> arrChars;
  std::set<std::string> setSeen;
  for (std::size_t i = 0; i < gbkArg.size();) {
    const auto chLead = static_cast<unsigned char>(gbkArg[i]);
    // Unlike Characters, this keeps letters and punctuation too, so that Show can tell the learner
    // they are not Chinese characters. A lead byte without a second byte counts as one character.
    const std::size_t nLength = gbk::IsLeadByte(chLead) && i + 1 < gbkArg.size() ? 2 : 1;
    std::string ch(gbkArg.substr(i, nLength));
    i += nLength;
    if (ch != " " && ch != "\t" && setSeen.insert(ch).second) arrChars.push_back(ch);
  }
  return arrChars;
}

// Writes a parse error together with the path, so callers simply return on false.
bool LoadTable(const std::string& path, CChaifenTable& table, std::ostream& err) {
  std::string gbkText, strError;
  if (!content_files::ReadText(path, gbkText, err)) return false;
  if (table.Parse(gbkText, &strError)) return true;
  err << path << ": " << strError << "\n";
  return false;
}

// One character's line: "经  纟X 又C 工A ＋ 识别码G  左右型，末笔横  全码 XCAG  简码 XCA".
std::string Describe(const ChaifenEntry& entry, const CWubiCodeTable& codes) {
  std::string str = entry.m_strChar + "  " + CChaifenTable::Spelling(entry);
  switch (entry.m_kind) {
    case ChaifenKind::kKeyName: str += "  " + gbk::Text(u8"键名"); break;
    case ChaifenKind::kCharacterRadical: str += "  " + gbk::Text(u8"成字字根"); break;
    case ChaifenKind::kSingleStroke: str += "  " + gbk::Text(u8"单笔画"); break;
    case ChaifenKind::kRadicals:
      // Shape 0 means that there is none to name, and the last stroke is left out with it. A
      // stroke zone of 0 leaves out just the stroke.
      if (entry.m_nShape != 0) {
        str += "  " + CChaifenTable::ShapeName(entry.m_nShape);
        if (const int nZone = entry.LastStrokeZone())
          str += gbk::Text(u8"，末笔") + CChaifenTable::StrokeName(nZone);
      }
      break;
  }
  if (!entry.m_strCode.empty()) str += "  " + gbk::Text(u8"全码 ") + Upper(entry.m_strCode);
  // Reads the first two bytes of the entry's character, so it expects a character of two bytes.
  const auto shortest = codes.LookupCode(static_cast<unsigned char>(entry.m_strChar[0]),
                                         static_cast<unsigned char>(entry.m_strChar[1]));
  // A short code is worth showing only when it saves keys: XCA against XCAG is printed, one of the
  // same length is not. Without a full code its length is 0 and nothing can be shorter.
  if (shortest && !shortest->empty() && shortest->size() < entry.m_strCode.size())
    str += "  " + gbk::Text(u8"简码 ") + Upper(std::string(*shortest));
  return str;
}

int Show(const std::vector<std::string>& arrArgs, std::ostream& out, std::ostream& err) {
  CChaifenTable table;
  if (!LoadTable(kTable, table, err)) return 1;
  CWubiCodeTable codes;
  std::string gbkCodes;
  // Failing to read the code table does not end the command, since the decompositions come from
  // the other table and this one serves for the short codes.
  if (content_files::ReadText(kCodeTable, gbkCodes, err)) codes.SetTable(gbkCodes);
  int nStatus = 0;
  for (const std::string& arg : arrArgs) {
    std::string gbkArg;
    // A bad argument sets the status to 1 but the remaining ones are still answered, so one run
    // can print results and still report failure.
    if (!gbk::FromUtf8(arg, gbkArg)) {
      err << "dactyra-content: " << arg << " has a character GBK does not have\n";
      nStatus = 1;
      continue;
    }
    const std::vector<std::string> arrChars = ArgumentCharacters(gbkArg);
    if (arrChars.empty()) {
      err << "dactyra-content: \"" << arg << "\" names no character\n";
      nStatus = 1;
    }
    for (const std::string& ch : arrChars) {
      if (const ChaifenEntry* pEntry = table.Find(ch)) {
        out << content_files::ToTerminal(Describe(*pEntry, codes)) << "\n";
      } else {
        err << content_files::ToTerminal(ch) << (IsChinese(ch) ? ": not in the decomposition table\n" : ": not a Chinese character\n");
        nStatus = 1;
      }
    }
  }
  return nStatus;
}

// The full code of every character of the pinyin table (character, pinyin, code).
std::map<std::string, std::string> FullCodes(std::ostream& err) {
  std::map<std::string, std::string> mapCodes;
  std::string gbkText;
  // Without this file the map stays empty, and Check then falls back on the code written in each
  // entry.
  if (!content_files::ReadWholeFile(kFullCodes, gbkText)) {
    err << "dactyra-content: cannot read " << kFullCodes << "; the codes are checked against the table alone\n";
    return mapCodes;
  }
  for (std::string_view line : Lines(gbkText)) {
    // The code is what follows the last tab, whatever stands between it and the character. A line
    // without a tab, or shorter than one character, is passed over.
    const std::size_t nLast = line.rfind('\t');
    if (line.size() < 2 || nLast == std::string_view::npos) continue;
    // emplace keeps the first code when a character has several lines, for instance one for each
    // of its readings.
    mapCodes.emplace(std::string(line.substr(0, 2)), std::string(line.substr(nLast + 1)));
  }
  return mapCodes;
}

// The characters the course shows from the content folder: lessons, articles
// and the one- and two-letter simple codes, by source.
std::vector<std::pair<std::string, std::vector<std::string>>> CourseCharacters(std::ostream& err) {
  std::vector<std::pair<std::string, std::vector<std::string>>> arrSources;
  std::vector<std::string> arrLessons, arrArticles;
  std::error_code ec;
  std::vector<std::filesystem::path> arrFiles;
  // With the error code a folder that cannot be opened gives an empty list instead of an
  // exception.
  for (const auto& item : std::filesystem::directory_iterator("wb", ec)) arrFiles.push_back(item.path());
  // The order of a directory listing is not specified. Sorting makes the order of the characters,
  // and so of the missing ones reported, the same in each run.
  std::sort(arrFiles.begin(), arrFiles.end());
  std::string strLessons, strArticles;
  for (const auto& file : arrFiles) {
    const std::string strName = file.filename().string();
    // WbNM.kxt, not the knowledge text Wbkxtell.kxt.
    const bool bLesson = strName.size() > 2 && strName.rfind("Wb", 0) == 0 && strName[2] >= '0' && strName[2] <= '9' &&
                         file.extension() == ".kxt";
    const bool bArticle = strName.rfind("Text", 0) == 0 && file.extension() == ".kxt";
    std::string gbkText;
    if ((bLesson || bArticle) && content_files::ReadText(file.string(), gbkText, err))
      (bLesson ? strLessons : strArticles) += gbkText;
  }
  arrSources.emplace_back("lessons", Characters(strLessons));
  arrSources.emplace_back("articles", Characters(strArticles));
  std::string gbkCodes;
  std::string strSimple;
  if (content_files::ReadText(kCodeTable, gbkCodes, err)) {
    // A line is a character of two bytes followed by its code, so a length of 3 or 4 means a code
    // of one or two letters.
    for (std::string_view line : Lines(gbkCodes))
      if (line.size() >= 3 && line.size() <= 4) strSimple += line.substr(0, 2);
  }
  arrSources.emplace_back(gbk::ToUtf8(gbk::Text(u8"一级/二级简码")), Characters(strSimple));
  return arrSources;
}

int Check(const std::string& path, std::ostream& out, std::ostream& err) {
  CChaifenTable table;
  if (!LoadTable(path, table, err)) return 1;
  std::string gbkKeys;
  if (!content_files::ReadText(kKeyTable, gbkKeys, err)) return 1;
  // The key table is parsed first because the radical layout is built from it, and the checker in
  // turn works on that layout.
  CKeyTable keyTable;
  keyTable.Parse(gbkKeys);
  CRadicalLayout layout;
  layout.Parse(keyTable);
  const CChaifenCheck check(layout);
  const std::map<std::string, std::string> mapCodes = FullCodes(err);

  int nFaults = 0;
  for (const ChaifenEntry& entry : table.GetEntries()) {
    const auto it = mapCodes.find(entry.m_strChar);
    // The code from the pinyin table comes first, as it is independent of the entry; the entry's
    // own code serves when there is none. If both are empty, that counts as a fault.
    const std::string strCode = it != mapCodes.end() ? it->second : entry.m_strCode;
    std::string strFault = strCode.empty() ? std::string("no full code to check it against")
                                           : check.Check(entry, strCode);
    // Faults are counted and the loop goes on, so one run lists them all.
    if (!strFault.empty()) {
      err << content_files::ToTerminal(entry.m_strChar + ": " + strFault) << "\n";
      ++nFaults;
    }
  }
  out << "chaifen: " << table.GetEntries().size() << " entries\n";
  for (const auto& [strLabel, arrChars] : CourseCharacters(err)) {
    std::string strMissing;
    std::size_t nHave = 0;
    for (const std::string& ch : arrChars) {
      if (table.Find(ch)) ++nHave;
      else strMissing += ch;
    }
    out << "  " << strLabel << ": " << arrChars.size() << " characters, " << nHave << " with entries\n";
    // All missing characters of one source make a single fault: three wrong entries and two
    // sources with gaps give 5, however many characters are missing.
    if (!strMissing.empty()) {
      err << strLabel << ": no entry for " << gbk::ToUtf8(strMissing) << "\n";
      ++nFaults;
    }
  }
  if (nFaults > 0) {
    err << "chaifen: " << nFaults << " faults in " << path << "\n";
    return 1;
  }
  out << "chaifen: every entry agrees with the key table and the code table\n";
  return 0;
}

}  // namespace

int Run(const std::vector<std::string>& arrArgs, std::ostream& out, std::ostream& err) {
  if (arrArgs.empty()) return 2;
  if (arrArgs[0] == "--check") {
    if (arrArgs.size() > 2) return 2;
    // "--check" alone checks the table of the course; a second argument names another file to
    // check in its place.
    return Check(arrArgs.size() == 2 ? arrArgs[1] : kTable, out, err);
  }
  return Show(arrArgs, out, err);
}

}  // namespace chaifen_command
