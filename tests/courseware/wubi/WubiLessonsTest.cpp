// The twenty lessons and the eighteen articles: every Chinese character is
// coded, each lesson keeps to its class of characters, the key drills keep
// to the lesson's keys, and the texts have their lengths.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>

#include "CGbk.h"
#include "WubiCourseFiles.h"

using namespace wubicheck;

namespace {

const char* const kZones[5] = {"gfdsa", "hjklm", "trewq", "yuiop", "nbvcx"};

// Key-name characters and 成字字根 of each zone, as the lessons 1-5 teach them.
const char* const kZoneRadicals[5] = {
    "王五戋一土士二干十寸雨大犬三古石厂木丁西工戈七廿艹匚",
    "目上止卜丨日曰早虫刂口川田甲四车力皿囗山由贝几冂",
    "禾竹丿彳攵夂白手扌斤月彡乃用豕人亻八金钅勹儿夕犭",
    "言讠文方广亠丶立辛冫六门疒水氵小火米灬之冖宀廴辶礻衤",
    "已巳己乙尸心忄羽子耳了也凵阝卩孑女刀九臼彐又巴马厶纟弓匕幺",
};

std::string Lesson(int nLesson, int nExercise) {
  return Content("Wb" + std::to_string(nLesson) + std::to_string(nExercise));
}

bool InSet(const std::string& ch, const std::string& strUtf8Set) {
  return gbk::Find(Gbk(strUtf8Set.c_str()), ch) != std::string::npos;
}

std::string ZoneGroup(int nGroup) {
  switch (nGroup) {
    case 0: return std::string(kZones[0]) + kZones[1];
    case 1: return std::string(kZones[2]) + kZones[3];
    case 2: return kZones[4];
    default: return std::string(kZones[0]) + kZones[1] + kZones[2] + kZones[3] + kZones[4];
  }
}

// Whether a character with this table code belongs to the lesson.
bool BelongsToLesson(int nLesson, const std::string& ch, const std::string& code) {
  if (nLesson <= 5) {
    return InSet(ch, kZoneRadicals[nLesson - 1]) &&
           std::string(kZones[nLesson - 1]).find(code[0]) != std::string::npos;
  }
  if (nLesson == 6) {
    for (int z = 0; z < 5; ++z)
      if (BelongsToLesson(z + 1, ch, code)) return true;
    return false;
  }
  if (nLesson == 7) return code.size() == 1;
  if (nLesson <= 19) {
    std::size_t nLength = nLesson <= 11 ? 2 : nLesson <= 15 ? 3 : 4;
    int nGroup = (nLesson - 8) % 4;
    return code.size() == nLength && ZoneGroup(nGroup).find(code[0]) != std::string::npos;
  }
  return true;  // lesson 20: any coded character
}

// The practised characters of a text with their codes; reports uncoded ideographs.
std::vector<std::pair<std::string, std::string>> CodedChars(const std::string& text, const std::string& where) {
  std::vector<std::pair<std::string, std::string>> arr;
  for (const std::string& ch : PractisableChars(text)) {
    auto it = Table().m_mapCodes.find(ch);
    if (it != Table().m_mapCodes.end())
      arr.emplace_back(ch, it->second);
    else
      EXPECT_FALSE(IsIdeograph(ch)) << where << ": " << gbk::ToUtf8(ch) << " has no code";
  }
  return arr;
}

}  // namespace

TEST(WubiLessons, TextsPractiseOnlyTheLessonsCharacters) {
  for (int n = 1; n <= 20; ++n) {
    std::size_t arrCount[6] = {};
    for (int m = 2; m <= 5; ++m) {
      const std::string where = "Wb" + std::to_string(n) + std::to_string(m);
      auto chars = CodedChars(Lesson(n, m), where);
      arrCount[m] = chars.size();
      for (const auto& [ch, code] : chars)
        EXPECT_TRUE(BelongsToLesson(n, ch, code)) << where << ": " << gbk::ToUtf8(ch) << " " << code;
      // Half length where the class has few common characters.
      EXPECT_GE(chars.size(), 75u) << where;
    }
    // Guided practice and sentences are the short ones; skill practice and the test the long ones.
    EXPECT_LE(std::max(arrCount[2], arrCount[3]), std::min(arrCount[4], arrCount[5])) << "lesson " << n;
  }
}

TEST(WubiLessons, LessonsOneToFiveCoverTheirZonesCommonRadicals) {
  for (int z = 0; z < 5; ++z) {
    std::set<std::string> seen;
    for (int m = 2; m <= 5; ++m)
      for (const auto& [ch, code] : CodedChars(Lesson(z + 1, m), "zone")) seen.insert(ch);
    std::string radicals = Gbk(kZoneRadicals[z]);
    for (std::size_t i = 0; i < radicals.size(); i += 2) {
      const std::string ch = radicals.substr(i, 2);
      EXPECT_EQ(seen.count(ch), CommonChars().count(ch)) << "lesson " << z + 1 << ": " << gbk::ToUtf8(ch);
    }
  }
}

TEST(WubiLessons, KeyDrillsUseTheLessonsKeys) {
  for (int n = 1; n <= 20; ++n) {
    const std::string drill = Lesson(n, 1);
    const std::string where = "Wb" + std::to_string(n) + "1";
    ASSERT_FALSE(drill.empty()) << where;
    EXPECT_EQ(drill.find_first_not_of("abcdefghijklmnopqrstuvwxyz \r\n"), std::string::npos) << where;
    EXPECT_EQ(drill.substr(drill.size() - 2), "\r\n") << where;
    for (std::size_t i = drill.find('\n'); i != std::string::npos; i = drill.find('\n', i + 1))
      EXPECT_EQ(drill[i - 1], '\r') << where;
    if (n <= 6) {
      std::string keys = n == 6 ? ZoneGroup(3) : kZones[n - 1];
      EXPECT_EQ(drill.find_first_not_of(keys + " \r\n"), std::string::npos) << where;
      continue;
    }
    // From lesson 7 on the drill types the codes of the lesson's characters.
    std::set<std::string> codes;
    for (int m = 2; m <= 5; ++m)
      for (const auto& [ch, code] : CodedChars(Lesson(n, m), where)) codes.insert(code);
    std::string word;
    for (char c : drill) {
      if (c >= 'a' && c <= 'z') {
        word += c;
      } else if (!word.empty()) {
        EXPECT_TRUE(codes.count(word)) << where << ": " << word;
        word.clear();
      }
    }
  }
}

TEST(WubiArticles, EveryArticleIsCodedAndOfPracticeLength) {
  for (int k : {0, 1, 2, 3, 4, 6, 7, 8, 9, 10, 11, 12, 13, 14, 16, 17, 18, 19}) {
    const std::string name = "Text" + std::to_string(k);
    auto chars = CodedChars(Content(name), name);
    EXPECT_GE(chars.size(), 600u) << name;
    EXPECT_LE(chars.size(), 1500u) << name;
  }
  EXPECT_EQ(Manifest().count("Text5"), 0u);
  EXPECT_EQ(Manifest().count("Text15"), 0u);
}
