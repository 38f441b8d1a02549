/*
 * Reads the tab-separated decomposition text into entries and turns entries back into lines for
 * the learner. Parse splits the text into lines, ParseLine fills one entry from each, and a flat
 * index over all two-byte values then leads Find straight to the entry. CodePosition is the shared
 * rule for which radicals the code takes: ParseLine uses it through IsCoded to check the
 * parentheses, and Spelling uses it to write them. Find returns pointers into the entry vector, so
 * they hold only until the next Parse.
 */
#include "CChaifenTable.h"

#include "platform/gfx/CGbk.h"

namespace {

// The program's GBK words, made once.
struct Words {
  // The structure and kind words are compared byte for byte with the third field of a line, so
  // they must be in the same encoding as the table. The three structure words are also printed by
  // ShapeName.
  std::string strLeftRight = gbk::Text(u8"左右");
  std::string strTopBottom = gbk::Text(u8"上下");
  std::string strMixed = gbk::Text(u8"杂合");
  std::string strKeyName = gbk::Text(u8"键名");
  std::string strCharacterRadical = gbk::Text(u8"成字字根");
  std::string strSingleStroke = gbk::Text(u8"单笔画");
  std::string strPlus = gbk::Text(u8" ＋ ");
  std::string strIdentification = gbk::Text(u8"识别码");
  std::string strTimesFour = gbk::Text(u8"×4");
  std::string strShape = gbk::Text(u8"型");
  // The five strokes as a 成字字根's strokes are written, in zone order.
  std::string arrStrokes[5] = {gbk::Text(u8"一"), gbk::Text(u8"丨"), gbk::Text(u8"丿"), gbk::Text(u8"丶"),
                               gbk::Text(u8"乙")};
  std::string arrStrokeNames[5] = {gbk::Text(u8"横"), gbk::Text(u8"竖"), gbk::Text(u8"撇"), gbk::Text(u8"捺"),
                                   gbk::Text(u8"折")};
};

const Words& GetWords() {
  // Built on the first call and kept, so references to its strings stay valid while the program
  // runs.
  static const Words words;
  return words;
}

// The keys of each zone, position 1 to 5: 横 G F D S A ... 折 N B V C X.
constexpr std::string_view kZones[5] = {"gfdsa", "hjklm", "trewq", "yuiop", "nbvcx"};
// The key a stroke is typed with in a 成字字根's code.
constexpr char kStrokeKeys[5] = {'g', 'h', 't', 'y', 'n'};

char Upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }
char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// The parts are views into str and live no longer than its buffer. Empty parts are kept, so "a",
// two tabs and "b" give three fields and an empty field in the middle holds its place.
std::vector<std::string_view> Split(std::string_view str, char chPart) {
  std::vector<std::string_view> parts;
  std::size_t nFrom = 0;
  // The loop runs one step past the end so that the last part is pushed too; an empty str gives
  // one empty part.
  for (std::size_t i = 0; i <= str.size(); ++i) {
    if (i == str.size() || str[i] == chPart) {
      parts.push_back(str.substr(nFrom, i - nFrom));
      nFrom = i + 1;
    }
  }
  return parts;
}

// The zone (0 ... 4) of a stroke written as one of 一 丨 丿 丶 乙, or -1.
int StrokeZone(std::string_view gbkStroke) {
  for (int n = 0; n < 5; ++n)
    if (gbkStroke == GetWords().arrStrokes[n]) return n;
  return -1;
}

// Where radical n of nCount stands in the code: 0-3, or -1 when skipped.
int CodePosition(std::size_t n, std::size_t nCount) {
  // With six radicals the positions are 0, 1, 2, -1, -1, 3.
  if (nCount <= 4) return static_cast<int>(n);
  if (n < 3) return static_cast<int>(n);
  return n + 1 == nCount ? 3 : -1;
}

}  // namespace

bool ChaifenEntry::IsCoded(std::size_t n) const { return CodePosition(n, m_arrRadicals.size()) >= 0; }

char ChaifenEntry::IdentificationKey() const {
  const std::size_t nCount = m_arrRadicals.size();
  // The letter sits right after the radicals' keys: three radicals with code "xcag" give code[3],
  // 'g'. A code no longer than the radical count has no such letter.
  if (m_kind != ChaifenKind::kRadicals || nCount >= 4 || m_strCode.size() <= nCount) return 0;
  return m_strCode[nCount];
}

int ChaifenEntry::LastStrokeZone() const {
  const char chKey = IdentificationKey();
  if (chKey == 0) return 0;
  // The row of the key tells the stroke, its place in the row the structure; 'g' and 'f' both give
  // zone 1.
  for (int n = 0; n < 5; ++n)
    if (kZones[n].find(chKey) != std::string_view::npos) return n + 1;
  return 0;
}

// Expects a freshly made entry, because radicals and code letters are appended. On failure the
// entry is left half filled and strError says why.
bool CChaifenTable::ParseLine(std::string_view line, ChaifenEntry& entry, std::string& strError) {
  const Words& words = GetWords();
  const std::vector<std::string_view> fields = Split(line, '\t');
  if (fields.size() < 2 || fields.size() > 5) {
    strError = "expected 2 to 5 fields parted by tabs";
    return false;
  }
  if (fields[0].size() != 2 || !gbk::IsPair(static_cast<unsigned char>(fields[0][0]),
                                           static_cast<unsigned char>(fields[0][1]))) {
    strError = "the first field is not one character";
    return false;
  }
  entry.m_strChar = std::string(fields[0]);
  // Radicals, with the skipped ones in parentheses.
  std::vector<bool> arrSkipped;
  bool bInSkip = false;
  for (std::string_view token : Split(fields[1], ' ')) {
    if (token.empty()) continue;
    // The parenthesis may touch a radical or stand alone, so the token can be empty after it is
    // removed. In "(工 夂)" the first token opens the group and the second closes it, and both
    // radicals are marked as skipped.
    if (token.front() == '(') {
      // A second '(' inside a group stops the loop with bInSkip still set, which the test after
      // the loop reports as an error.
      if (bInSkip) break;
      bInSkip = true;
      token.remove_prefix(1);
    }
    bool bCloses = false;
    if (!token.empty() && token.back() == ')') {
      bCloses = true;
      token.remove_suffix(1);
    }
    if (!token.empty()) {
      entry.m_arrRadicals.emplace_back(token);
      arrSkipped.push_back(bInSkip);
    }
    if (bCloses) {
      if (!bInSkip) {
        strError = "')' without '('";
        return false;
      }
      bInSkip = false;
    }
  }
  const std::size_t nCount = entry.m_arrRadicals.size();
  if (nCount == 0 || bInSkip) {
    strError = nCount == 0 ? "no radicals" : "'(' without ')'";
    return false;
  }
  for (std::size_t n = 0; n < nCount; ++n) {
    // Skipped and coded must be opposites for each radical. Of five radicals only index 3 may be
    // in parentheses, and it has to be.
    if (arrSkipped[n] == entry.IsCoded(n)) {
      strError = "the radicals in parentheses must be those after the third and before the last";
      return false;
    }
  }
  // A missing or empty third field leaves the defaults: kind kRadicals and structure 0.
  const std::string_view kind = fields.size() > 2 ? fields[2] : std::string_view();
  if (kind == words.strLeftRight || kind == words.strTopBottom || kind == words.strMixed) {
    entry.m_nShape = kind == words.strLeftRight ? 1 : kind == words.strTopBottom ? 2 : 3;
  } else if (kind == words.strKeyName) {
    entry.m_kind = ChaifenKind::kKeyName;
  } else if (kind == words.strCharacterRadical) {
    entry.m_kind = ChaifenKind::kCharacterRadical;
  } else if (kind == words.strSingleStroke) {
    entry.m_kind = ChaifenKind::kSingleStroke;
  } else if (!kind.empty()) {
    strError = "unknown structure or kind";
    return false;
  }
  if (fields.size() > 3) entry.m_strStrokes = std::string(fields[3]);
  if (fields.size() > 4) {
    for (char c : fields[4]) {
      const char chKey = Lower(c);
      // Letters are lowered first, so either case is read; 'z' is refused along with digits and
      // other characters.
      if (chKey < 'a' || chKey > 'y') {
        strError = "the code is not letters";
        return false;
      }
      entry.m_strCode += chKey;
    }
  }
  return true;
}

bool CChaifenTable::Parse(std::string_view gbkText, std::string* pError) {
  m_arrEntries.clear();
  // One slot for each value Key can return, so no lookup needs a range check.
  m_arrIndex.assign(0x10000, -1);
  std::size_t nLine = 0;
  for (std::string_view line : Split(gbkText, '\n')) {
    // Skipped lines are counted as well, so the number in an error matches the line in the text.
    ++nLine;
    // Text with CRLF line ends leaves a '\r' here that would otherwise become part of the last
    // field.
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (line.empty() || line.front() == '#') continue;
    ChaifenEntry entry;
    std::string strError;
    if (!ParseLine(line, entry, strError)) {
      if (pError) *pError = "line " + std::to_string(nLine) + ": " + strError;
      return false;
    }
    std::int32_t& nIndex = m_arrIndex[Key(static_cast<unsigned char>(entry.m_strChar[0]),
                                          static_cast<unsigned char>(entry.m_strChar[1]))];
    if (nIndex >= 0) {
      if (pError) *pError = "line " + std::to_string(nLine) + ": the character again";
      return false;
    }
    // The size before push_back is the index the new entry is about to get.
    nIndex = static_cast<std::int32_t>(m_arrEntries.size());
    m_arrEntries.push_back(std::move(entry));
  }
  return true;
}

const ChaifenEntry* CChaifenTable::Find(unsigned char chLead, unsigned char chTrail) const {
  // Before the first Parse there is no index to read.
  if (m_arrIndex.empty()) return nullptr;
  const std::int32_t nIndex = m_arrIndex[Key(chLead, chTrail)];
  return nIndex < 0 ? nullptr : &m_arrEntries[static_cast<std::size_t>(nIndex)];
}

const ChaifenEntry* CChaifenTable::Find(std::string_view gbkChar) const {
  // Only the first two bytes are looked at, so longer text finds its first character.
  if (gbkChar.size() < 2) return nullptr;
  return Find(static_cast<unsigned char>(gbkChar[0]), static_cast<unsigned char>(gbkChar[1]));
}

std::string CChaifenTable::Spelling(const ChaifenEntry& entry) {
  const Words& words = GetWords();
  const std::string& code = entry.m_strCode;
  // Gives an empty string past the end of the code, so an entry with a short or empty code is
  // spelled without those keys.
  auto key = [&code](std::size_t n) { return n < code.size() ? std::string(1, Upper(code[n])) : std::string(); };
  const std::string strFirst = entry.m_arrRadicals.empty() ? std::string() : entry.m_arrRadicals[0];
  switch (entry.m_kind) {
    case ChaifenKind::kKeyName:
      return strFirst + key(0) + words.strTimesFour;
    case ChaifenKind::kSingleStroke:
      return strFirst + key(0) + words.strPlus + key(1) + " " + key(2) + " " + key(3);
    case ChaifenKind::kCharacterRadical: {
      std::string str = strFirst + key(0) + words.strPlus;
      std::size_t n = 0;
      // Walks whole two-byte strokes and ignores an odd last byte. A stroke that is none of the
      // five is printed without a key.
      for (std::size_t i = 0; i + 1 < entry.m_strStrokes.size(); i += 2) {
        const std::string_view stroke = std::string_view(entry.m_strStrokes).substr(i, 2);
        const int nZone = StrokeZone(stroke);
        if (n++ > 0) str += ' ';
        str += stroke;
        if (nZone >= 0) str += Upper(kStrokeKeys[nZone]);
      }
      return str;
    }
    case ChaifenKind::kRadicals:
      break;
  }
  std::string str;
  const std::size_t nCount = entry.m_arrRadicals.size();
  for (std::size_t n = 0; n < nCount; ++n) {
    const int nPosition = CodePosition(n, nCount);
    if (n > 0) str += ' ';
    // The group opens before the first skipped radical and closes after the last one. A skipped
    // radical is at index 3 or later and never the last, so both neighbours exist. With six
    // radicals '(' comes before index 3 and ')' after index 4.
    if (nPosition < 0 && CodePosition(n - 1, nCount) >= 0) str += '(';
    str += entry.m_arrRadicals[n];
    if (nPosition >= 0) str += key(static_cast<std::size_t>(nPosition));
    if (nPosition < 0 && CodePosition(n + 1, nCount) >= 0) str += ')';
  }
  if (const char chKey = entry.IdentificationKey()) str += words.strPlus + words.strIdentification + Upper(chKey);
  return str;
}

std::string CChaifenTable::ShapeName(int nShape) {
  const Words& words = GetWords();
  switch (nShape) {
    case 1: return words.strLeftRight + words.strShape;
    case 2: return words.strTopBottom + words.strShape;
    case 3: return words.strMixed + words.strShape;
    default: return {};
  }
}

std::string CChaifenTable::StrokeName(int nZone) {
  return nZone >= 1 && nZone <= 5 ? GetWords().arrStrokeNames[nZone - 1] : std::string();
}
