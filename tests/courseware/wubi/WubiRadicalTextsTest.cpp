// What the course's texts say about radicals, against the radical chart of
// the key table and the decomposition table: the lesson descriptions and the
// knowledge text. The texts keep to a few regular forms, which are read here:
//   "G键：王龶戋五一；"      a key's radicals, all of them, in the chart's order
//   "丿、⺁、彡在31、32、33"  radicals on the keys of those zone codes
//   "车、力在L键"            radicals on a key
//   "“青头”是龶"            a verse's words stand for radicals of its key
//   "“占”拆成⺊和口"         a character's radicals in the decomposition table
#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "CGbk.h"
#include "WubiCourseFiles.h"
#include "content/WubiLessonTexts.h"
#include "engines/CChaifenTable.h"
#include "engines/CKeyTable.h"
#include "engines/CRadicalLayout.h"

using namespace wubicheck;

namespace {

bool IsPrivate(char32_t c) { return c >= 0xE000 && c <= 0xF8FF; }
bool IsLetterKey(char32_t c) { return c >= U'A' && c <= U'Y'; }
bool IsDigit(char32_t c) { return c >= U'0' && c <= U'9'; }

// For messages: UTF-8, with the private radicals as their code points,
// which a terminal has no glyph for.
std::string Utf8(const std::u32string& str) {
  std::string out;
  for (char32_t c : str) {
    if (IsPrivate(c)) {
      char buf[12];
      std::snprintf(buf, sizeof buf, "U+%04X", static_cast<unsigned>(c));
      out += buf;
    } else if (c < 0x80) {
      out += static_cast<char>(c);
    } else if (c < 0x800) {
      out += static_cast<char>(0xC0 | (c >> 6));
      out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
      out += static_cast<char>(0xE0 | (c >> 12));
      out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (c & 0x3F));
    }
  }
  return out;
}

// The chart as the key table gives it: each radical's key, each key's
// radicals, verse and zone code, in UTF-32.
struct Chart {
  std::map<char32_t, char> m_mapKeyOf;           // radical -> 'A' ... 'Y'
  std::map<char, std::u32string> m_mapRadicals;  // key -> its radicals in order
  std::map<char, std::u32string> m_mapVerse;
  std::map<std::u32string, char> m_mapCodeKey;   // "11" -> 'G'
  std::string m_strKeys;                         // the keys in the table's order
};

const Chart& TheChart() {
  static const Chart chart = [] {
    CKeyTable table;
    table.Parse(Content("wb_e"));
    CRadicalLayout layout;
    layout.Parse(table);
    Chart c;
    for (const RadicalKey& key : layout.GetKeys()) {
      const char chKey = static_cast<char>(key.m_chLetter - 'a' + 'A');
      c.m_strKeys += chKey;
      for (const std::string& radical : key.m_arrRadicals) {
        const std::u32string one = gbk::ToUtf32(radical);
        EXPECT_EQ(one.size(), 1u) << gbk::ToUtf8(radical);
        c.m_mapKeyOf[one[0]] = chKey;
        c.m_mapRadicals[chKey] += one;
      }
      c.m_mapVerse[chKey] = gbk::ToUtf32(key.m_strVerse);
      c.m_mapCodeKey[gbk::ToUtf32(key.m_strCode)] = chKey;
    }
    return c;
  }();
  return chart;
}

const CChaifenTable& TheChaifenTable() {
  static const CChaifenTable table = [] {
    CChaifenTable t;
    std::string strError;
    EXPECT_TRUE(t.Parse(Content("chaifen"), &strError)) << strError;
    return t;
  }();
  return table;
}

std::u32string U(const char* szUtf8) { return gbk::ToUtf32(Gbk(szUtf8)); }

// Where a statement's list or right side ends.
bool EndsStatement(char32_t c) {
  return c == U'，' || c == U'；' || c == U'。' || c == U'：' || c == U'\n' || c == U'\r';
}

// The text with every parenthesised part (full-width brackets) left out.
std::u32string WithoutAsides(const std::u32string& str) {
  std::u32string out;
  int nDepth = 0;
  for (char32_t c : str) {
    if (c == U'（') ++nDepth;
    else if (c == U'）') nDepth -= nDepth > 0;
    else if (nDepth == 0) out += c;
  }
  return out;
}

struct KeyList {
  char m_chKey;
  std::u32string m_strRadicals;
};

// Every "G键：..." up to "；", "。" or the line's end.
std::vector<KeyList> KeyLists(const std::u32string& text) {
  std::vector<KeyList> arr;
  for (std::size_t i = 0; i + 2 < text.size(); ++i) {
    if (!IsLetterKey(text[i]) || text[i + 1] != U'键' || text[i + 2] != U'：') continue;
    std::size_t end = i + 3;
    while (end < text.size() && text[end] != U'；' && text[end] != U'。' && text[end] != U'\r' && text[end] != U'\n')
      ++end;
    arr.push_back({static_cast<char>(text[i]), text.substr(i + 3, end - i - 3)});
  }
  return arr;
}

struct Placement {
  char32_t m_chRadical;
  char m_chKey;
  std::u32string m_strStatement;
};

// Each radical of the chart that a statement puts on a key: "A、B在11、12"
// (the codes in order, or one code for all) and "A、B在L键". An item is
// the last character before the statement's key after its aside and quotes
// are left out ("例如“五”在G键" is 五); items that are not radicals, such
// as one-key characters ("“有”在E键"), are not about the chart.
std::vector<Placement> Placements(const std::u32string& text, std::vector<std::string>& arrUnread) {
  const Chart& chart = TheChart();
  std::vector<Placement> arr;
  for (std::size_t i = 1; i + 2 < text.size(); ++i) {
    if (text[i] != U'在') continue;
    std::vector<char> arrKeys;
    if (IsLetterKey(text[i + 1]) && text[i + 2] == U'键') {
      arrKeys.push_back(static_cast<char>(text[i + 1]));
    } else {
      for (std::size_t j = i + 1; j + 1 < text.size() && IsDigit(text[j]) && IsDigit(text[j + 1]); j += 3) {
        auto it = chart.m_mapCodeKey.find(text.substr(j, 2));
        arrKeys.push_back(it == chart.m_mapCodeKey.end() ? '?' : it->second);
        if (j + 2 >= text.size() || text[j + 2] != U'、') break;
      }
    }
    if (arrKeys.empty()) continue;
    // A statement inside an aside starts at its bracket.
    std::size_t from = i;
    for (int nDepth = 0; from > 0; --from) {
      const char32_t c = text[from - 1];
      if (c == U'）') ++nDepth;
      if (c == U'（' && nDepth-- == 0) break;
      if (nDepth == 0 && EndsStatement(c)) break;
    }
    const std::u32string strLeft = text.substr(from, i - from);
    std::vector<std::u32string> arrItems(1);
    for (char32_t c : WithoutAsides(strLeft)) {
      if (c == U'、') arrItems.emplace_back();
      else if (c != U'“' && c != U'”') arrItems.back() += c;
    }
    // "丨也在H键上": the 也 is the sentence's, not a radical.
    for (std::u32string& item : arrItems)
      if (item.size() > 1 && (item.back() == U'也' || item.back() == U'都')) item.pop_back();
    if (arrKeys.size() != 1 && arrKeys.size() != arrItems.size()) {
      arrUnread.push_back(Utf8(strLeft) + "在...: " + std::to_string(arrItems.size()) + " radicals, " +
                          std::to_string(arrKeys.size()) + " codes");
      continue;
    }
    for (std::size_t n = 0; n < arrItems.size(); ++n) {
      if (arrItems[n].empty() || !chart.m_mapKeyOf.count(arrItems[n].back())) continue;
      arr.push_back({arrItems[n].back(), arrKeys[arrKeys.size() == 1 ? 0 : n], strLeft});
    }
  }
  return arr;
}

// Each radical of the chart named in "“words”是..." where the words are
// part of exactly one key's verse: they are that key's.
std::vector<Placement> VerseReadings(const std::u32string& text) {
  const Chart& chart = TheChart();
  std::vector<Placement> arr;
  for (std::size_t open = text.find(U'“'); open != std::u32string::npos; open = text.find(U'“', open + 1)) {
    const std::size_t close = text.find(U'”', open);
    if (close == std::u32string::npos || close + 1 >= text.size() || text[close + 1] != U'是') continue;
    const std::u32string words = text.substr(open + 1, close - open - 1);
    std::vector<char> arrKeys;
    for (const auto& [chKey, verse] : chart.m_mapVerse)
      if (verse.find(words) != std::u32string::npos) arrKeys.push_back(chKey);
    if (arrKeys.size() != 1) continue;
    std::size_t end = close + 2;
    for (int nDepth = 0; end < text.size() && (nDepth > 0 || !EndsStatement(text[end])); ++end) {
      if (text[end] == U'（') ++nDepth;
      if (text[end] == U'）') --nDepth;
    }
    const std::u32string strRight = WithoutAsides(text.substr(close + 2, end - close - 2));
    for (char32_t c : strRight)
      if (chart.m_mapKeyOf.count(c)) arr.push_back({c, arrKeys[0], words});
  }
  return arr;
}

struct Split {
  char32_t m_chChar;
  std::u32string m_strRadicals;
};

// Every "“占”拆成⺊和口" (or "应拆成"): the radicals, one character each,
// parted by "、" or "和".
std::vector<Split> Splits(const std::u32string& text) {
  std::vector<Split> arr;
  for (std::size_t i = 0; i + 4 < text.size(); ++i) {
    if (text[i] != U'“' || text[i + 2] != U'”') continue;
    std::size_t at = i + 3;
    if (text[at] == U'应') ++at;
    if (at + 2 >= text.size() || text[at] != U'拆' || text[at + 1] != U'成') continue;
    Split split{text[i + 1], {}};
    for (std::size_t j = at + 2; j < text.size(); j += 2) {
      split.m_strRadicals += text[j];
      if (j + 1 >= text.size() || (text[j + 1] != U'、' && text[j + 1] != U'和')) break;
    }
    arr.push_back(split);
  }
  return arr;
}

std::u32string KnowledgeText() { return gbk::ToUtf32(Content("Wbkxtell")); }
std::u32string Description(int nLesson) { return gbk::ToUtf32(wubitexts::WubiLessonDescription(nLesson - 1)); }

// Every text of the course that teaches radicals, by name.
std::map<std::string, std::u32string> Texts() {
  std::map<std::string, std::u32string> map{{"Wbkxtell", KnowledgeText()}};
  for (int n = 1; n <= 20; ++n) map["lesson " + std::to_string(n)] = Description(n);
  return map;
}

}  // namespace

TEST(WubiRadicalTexts, ZoneLessonsListEveryRadicalOfTheirKeysAsTheChartHasThem) {
  const Chart& chart = TheChart();
  ASSERT_EQ(chart.m_strKeys, "GFDSAHJKLMTREWQYUIOPNBVCX");
  for (int n = 1; n <= 5; ++n) {
    const std::string strZone = chart.m_strKeys.substr(static_cast<std::size_t>(n - 1) * 5, 5);
    std::string strListed;
    for (const KeyList& list : KeyLists(Description(n))) {
      strListed += list.m_chKey;
      EXPECT_EQ(Utf8(list.m_strRadicals), Utf8(chart.m_mapRadicals.at(list.m_chKey)))
          << "lesson " << n << ", " << list.m_chKey;
    }
    EXPECT_EQ(strListed, strZone) << "lesson " << n;
  }
  for (int n = 6; n <= 20; ++n) EXPECT_TRUE(KeyLists(Description(n)).empty()) << "lesson " << n;
}

TEST(WubiRadicalTexts, KnowledgeTextListsEveryKeysRadicalsAsTheChartHasThem) {
  const Chart& chart = TheChart();
  std::string strListed;
  for (const KeyList& list : KeyLists(KnowledgeText())) {
    strListed += list.m_chKey;
    EXPECT_EQ(Utf8(list.m_strRadicals), Utf8(chart.m_mapRadicals.at(list.m_chKey))) << list.m_chKey;
  }
  EXPECT_EQ(strListed, chart.m_strKeys);
}

TEST(WubiRadicalTexts, PrivateRadicalsOfAZoneLessonAreOnItsKeys) {
  // The explanations after the lists ("革字底是...") name only the lesson's
  // own radicals, and every private one is drawn by the program.
  const Chart& chart = TheChart();
  for (int n = 1; n <= 5; ++n) {
    const std::string strZone = chart.m_strKeys.substr(static_cast<std::size_t>(n - 1) * 5, 5);
    for (char32_t c : Description(n)) {
      if (!IsPrivate(c)) continue;
      auto it = chart.m_mapKeyOf.find(c);
      ASSERT_NE(it, chart.m_mapKeyOf.end()) << "lesson " << n << ": " << Utf8(std::u32string(1, c)) << " is no radical";
      EXPECT_NE(strZone.find(it->second), std::string::npos)
          << "lesson " << n << ": " << Utf8(std::u32string(1, c)) << " is on " << it->second;
    }
  }
  for (int n = 6; n <= 20; ++n)
    for (char32_t c : Description(n)) EXPECT_FALSE(IsPrivate(c)) << "lesson " << n;
}

TEST(WubiRadicalTexts, RadicalsPutOnAKeyOrZoneCodeAreOnIt) {
  const Chart& chart = TheChart();
  std::size_t nKnowledge = 0;
  for (const auto& [strName, text] : Texts()) {
    std::vector<std::string> arrUnread;
    const std::vector<Placement> arr = Placements(text, arrUnread);
    for (const std::string& strUnread : arrUnread) ADD_FAILURE() << strName << ": cannot read " << strUnread;
    for (const Placement& p : arr) {
      EXPECT_EQ(chart.m_mapKeyOf.at(p.m_chRadical), p.m_chKey)
          << strName << ": " << Utf8(std::u32string(1, p.m_chRadical)) << " in \"" << Utf8(p.m_strStatement) << "\"";
    }
    if (strName == "Wbkxtell") nKnowledge = arr.size();
  }
  // The single strokes, the key names' second strokes and the exceptions.
  EXPECT_GE(nKnowledge, 25u);
}

TEST(WubiRadicalTexts, VerseWordsStandForRadicalsOfTheirKey) {
  const Chart& chart = TheChart();
  std::map<std::string, std::size_t> mapCount;
  for (const auto& [strName, text] : Texts()) {
    for (const Placement& p : VerseReadings(text)) {
      ++mapCount[strName];
      EXPECT_EQ(chart.m_mapKeyOf.at(p.m_chRadical), p.m_chKey)
          << strName << ": \"" << Utf8(p.m_strStatement) << "\" is of " << p.m_chKey << ", "
          << Utf8(std::u32string(1, p.m_chRadical)) << " is not";
    }
  }
  // Each zone lesson explains some of its verses, the knowledge text most.
  for (int n = 1; n <= 5; ++n) EXPECT_GE(mapCount["lesson " + std::to_string(n)], 4u) << n;
  EXPECT_GE(mapCount["Wbkxtell"], 40u);
}

TEST(WubiRadicalTexts, SplitsNamedInTheTextsAreTheDecompositionTables) {
  const CChaifenTable& table = TheChaifenTable();
  std::size_t nSplits = 0;
  for (const auto& [strName, text] : Texts()) {
    for (const Split& split : Splits(text)) {
      ++nSplits;
      const std::string strChar = Utf8(std::u32string(1, split.m_chChar));
      const ChaifenEntry* pEntry = table.Find(Gbk(strChar.c_str()));
      ASSERT_NE(pEntry, nullptr) << strName << ": " << strChar;
      std::u32string strTable;
      for (const std::string& radical : pEntry->m_arrRadicals) strTable += gbk::ToUtf32(radical);
      EXPECT_EQ(Utf8(split.m_strRadicals), Utf8(strTable)) << strName << ": " << strChar;
    }
  }
  EXPECT_GE(nSplits, 10u);
}

TEST(WubiRadicalTexts, TheReadersFindWhatTheFormsSay) {
  // The readers on small texts, so that a text that drifts from the forms
  // fails above rather than being skipped. 八 is on W, 几 on M, 〢 on J.
  const std::vector<KeyList> lists = KeyLists(U("说明。W键：人亻八；M键：山由\n"));
  ASSERT_EQ(lists.size(), 2u);
  EXPECT_EQ(lists[0].m_chKey, 'W');
  EXPECT_EQ(Utf8(lists[0].m_strRadicals), "人亻八");
  EXPECT_EQ(Utf8(lists[1].m_strRadicals), "山由");

  std::vector<std::string> arrUnread;
  std::vector<Placement> arr =
      Placements(U("例如：一、二、三在11、12、13，例如“五”在G键上，几（撇起笔）在M键，“有”在E键（丨也在H键上）。"),
                 arrUnread);
  EXPECT_TRUE(arrUnread.empty());
  std::string strPlaced;
  for (const Placement& p : arr) strPlaced += Utf8(std::u32string(1, p.m_chRadical)) + p.m_chKey + " ";
  EXPECT_EQ(strPlaced, "一G 二F 三D 五G 几M 丨H ");
  Placements(U("一、二在11、12、13。"), arrUnread);
  EXPECT_EQ(arrUnread.size(), 1u);

  arr = VerseReadings(U("“两竖”是〢和刂（非、进），“右框”是匚（开口朝右），“码”是石。"));
  strPlaced.clear();
  for (const Placement& p : arr) strPlaced += Utf8(std::u32string(1, p.m_chRadical)) + p.m_chKey + " ";
  EXPECT_EQ(strPlaced, "〢J 刂J 匚A ");

  const std::vector<Split> splits = Splits(U("“天”拆成一和大是相连的，而拆成二和人；“世”应拆成廿和乙。"));
  ASSERT_EQ(splits.size(), 2u);
  EXPECT_EQ(Utf8(splits[0].m_strRadicals), "一大");
  EXPECT_EQ(Utf8(splits[1].m_strRadicals), "廿乙");
}
