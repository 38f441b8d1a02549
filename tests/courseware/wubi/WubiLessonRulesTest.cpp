// What the lessons practise against what their descriptions teach: the
// coding rule of the radical lessons, common and simplified characters only,
// and short lessons said to be short.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "CGbk.h"
#include "WubiCourseFiles.h"
#include "content/WubiLessonTexts.h"

using namespace wubicheck;

namespace {

// The full code each key-name character and 成字字根 gets by the rule the
// radical lessons teach: a key name is its key four times; a 成字字根 is its
// key, then its first, second and last strokes (横 g, 竖 h, 撇 t, 捺 y,
// 折 n), two strokes giving three letters; a single stroke is its key twice
// and then l l. Written from the characters' strokes, not from the table.
const char* const kRuleCodes =
    "王gggg 五gghg 戋gggt 一ggll 土ffff 士fghg 二fgg 干fggh 十fgh 寸fghy 雨fghy "
    "大dddd 犬dgty 三dggg 古dghg 石dgtg 厂dgt 木ssss 丁sgh 西sghg "
    "工aaaa 戈agnt 弋agny 七agn 廿aghg 艹aghh 廾agth 匚agn "
    "目hhhh 上hhgg 止hhhg 卜hhy 丨hhll 日jjjj 曰jhng 早jhnh 虫jhny 刂jhh 口kkkk 川kthh "
    "田llll 甲lhnh 四lhng 车lgnh 力ltn 皿lhng 囗lhng 山mmmm 由mhng 贝mhny 几mtn 冂mhn "
    "禾tttt 竹ttgh 丿ttll 彳ttth 攵ttgy 夂ttny 白rrrr 手rtgh 扌rghg 斤rtth "
    "月eeee 彡ettt 乃etn 用etnh 豕egty 人wwww 亻wth 八wty 金qqqq 钅qtgn 勹qtn 儿qtn 夕qtny "
    "言yyyy 讠yyn 文yygy 方yygn 广yygt 亠yyg 丶yyll 立uuuu 辛uygh 冫uyg 丬uygh 六uygy 门uyhn 疒uygg "
    "水iiii 氵iyyg 小ihty 火oooo 米oyty 灬oyyy 之pppp 冖pyn 宀pyyn 廴pny 辶pyny "
    "已nnnn 巳nngn 己nngn 乙nnll 尸nngt 心nyny 忄nyhy 羽nnyg 子bbbb 耳bghg 了bnh 也bnhn "
    "凵bnh 阝bnh 卩bnh 孑bnhg 女vvvv 刀vnt 九vtn 臼vthg 彐vngg 巛vnnn 又cccc 巴cnhn 马cnng 厶cny "
    "纟xxxx 弓xngn 匕xtn 幺xnny";

std::map<std::string, std::string> RuleCodes() {
  std::map<std::string, std::string> map;
  std::istringstream entries(kRuleCodes);
  for (std::string entry; entries >> entry;) {
    std::string gbkEntry = Gbk(entry.c_str());
    map[gbkEntry.substr(0, 2)] = gbkEntry.substr(2);
  }
  return map;
}

std::string Lesson(int nLesson, int nExercise) {
  return Content("Wb" + std::to_string(nLesson) + std::to_string(nExercise));
}

std::string Upper(std::string str) {
  for (char& c : str) c = static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
  return str;
}

// Whether the description names the character with this code ("王GGG"),
// the code not running on into more letters.
bool NamesWithCode(const std::string& strDesc, const std::string& ch, const std::string& strCode) {
  const std::string strNamed = ch + Upper(strCode);
  for (std::size_t at = gbk::Find(strDesc, strNamed); at != std::string::npos;
       at = gbk::Find(strDesc, strNamed, at + 2)) {
    std::size_t end = at + strNamed.size();
    if (end == strDesc.size() || strDesc[end] < 'A' || strDesc[end] > 'Z') return true;
  }
  return false;
}

// The dictionary's full code of every character: its longest code.
std::map<std::string, std::string> FullCodes() {
  std::map<std::string, std::string> map;
  for (const DictionaryEntry& entry : WubiDictionary()) {
    if (entry.m_strCode[0] == 'z') continue;
    std::string& strFull = map[entry.m_strChar];
    if (entry.m_strCode.size() > strFull.size()) strFull = entry.m_strCode;
  }
  return map;
}

}  // namespace

TEST(WubiLessonRules, RadicalLessonsTypeTheRuleCodeOrTheSimpleCodeTheyName) {
  // Lessons 1-6 teach the rule; the tutor asks for the table's code. Each
  // practised character's code is the rule's full code, or the description
  // names the character with the code it is typed with.
  const std::map<std::string, std::string> rule = RuleCodes();
  for (int n = 1; n <= 6; ++n) {
    const std::string& desc = wubitexts::WubiLessonDescription(n - 1);
    std::set<std::string> seen;
    for (int m = 2; m <= 5; ++m) {
      for (const std::string& ch : PractisableChars(Lesson(n, m))) {
        if (!seen.insert(ch).second) continue;
        auto itRule = rule.find(ch);
        ASSERT_NE(itRule, rule.end()) << "lesson " << n << " practises " << gbk::ToUtf8(ch)
                                      << ", not a key name or 成字字根";
        const std::string& code = Table().m_mapCodes.at(ch);
        if (code == itRule->second) continue;
        EXPECT_EQ(itRule->second.rfind(code, 0), 0u) << gbk::ToUtf8(ch) << ": " << code << " is no simple code of "
                                                     << itRule->second;
        EXPECT_TRUE(NamesWithCode(desc, ch, code)) << "lesson " << n << " types " << gbk::ToUtf8(ch) << " as "
                                                   << code << " without saying so";
      }
    }
    EXPECT_GE(seen.size(), n == 6 ? 25u : 10u) << "lesson " << n;
  }
}

TEST(WubiLessonRules, SimpleCodedRadicalsComeBackInTheCodeLessons) {
  // The radical lessons say those typed by a simple code are practised again
  // in lessons 7-15.
  std::set<std::string> later;
  for (int n = 7; n <= 15; ++n)
    for (int m = 2; m <= 5; ++m)
      for (const std::string& ch : PractisableChars(Lesson(n, m))) later.insert(ch);
  const std::map<std::string, std::string> rule = RuleCodes();
  for (int n = 1; n <= 5; ++n) {
    for (const std::string& ch : PractisableChars(Lesson(n, 3))) {
      auto it = rule.find(ch);
      if (it != rule.end() && Table().m_mapCodes.at(ch) != it->second) {
        EXPECT_TRUE(later.count(ch)) << gbk::ToUtf8(ch) << " of lesson " << n;
      }
    }
  }
}

TEST(WubiLessonRules, RuleCodesAgreeWithTheDictionarysFullCodes) {
  // The facts above against the dictionary: the full code of each character
  // is the one the rule gives.
  const std::map<std::string, std::string> full = FullCodes();
  for (const auto& [ch, code] : RuleCodes()) {
    auto it = full.find(ch);
    ASSERT_NE(it, full.end()) << gbk::ToUtf8(ch);
    EXPECT_EQ(it->second, code) << gbk::ToUtf8(ch);
  }
}

TEST(WubiLessonRules, CodeLessonsTypeTheFirstLettersOfTheFullCode) {
  // Simple codes are the first two or three letters of the full code; a
  // character of three letters without a simple code types its whole code.
  const std::map<std::string, std::string> full = FullCodes();
  for (int n = 8; n <= 19; ++n) {
    for (int m = 2; m <= 5; ++m) {
      for (const std::string& ch : PractisableChars(Lesson(n, m))) {
        const std::string& code = Table().m_mapCodes.at(ch);
        EXPECT_EQ(full.at(ch).rfind(code, 0), 0u) << "Wb" << n << m << ": " << gbk::ToUtf8(ch) << " " << code;
      }
    }
  }
}

TEST(WubiLessonRules, ThePoolIsTheNationalListsFirstLevelInGb2312) {
  // 3,500 characters, of which 啰 and 瞭 are not in GB2312.
  ASSERT_EQ(CommonChars().size(), 3498u);
  const std::vector<std::string> arrPool = LessonPool();
  EXPECT_EQ(std::set<std::string>(arrPool.begin(), arrPool.end()), CommonChars());
  EXPECT_EQ(arrPool.size(), CommonChars().size()) << "the pool repeats a character";
  // Everyday words the pinyin weights once left out, and 覆 (cover), which
  // traditional text also writes for 复 in 反覆.
  for (const char* ch : {"垃", "圾", "筷", "饺", "乒", "乓", "皿", "匕", "臼", "覆", "乾", "藉"})
    EXPECT_TRUE(CommonChars().count(Gbk(ch))) << ch;
  // Chat interjections, Cantonese, given names, chemistry.
  for (const char* ch : {"嗯", "咯", "呗", "睇", "嬲", "婕", "婷", "琪", "酶", "苯"})
    EXPECT_FALSE(CommonChars().count(Gbk(ch))) << ch;
  // The most used come first.
  ASSERT_GE(arrPool.size(), 10u);
  EXPECT_EQ(arrPool[0], Gbk("的"));
}

TEST(WubiLessonRules, LessonsPractiseOnlyCommonSimplifiedCharacters) {
  // Forms OpenCC always turns into another character.
  for (const char* form : {"後", "菸", "摺", "醣", "捱"}) EXPECT_TRUE(VariantForms().count(Gbk(form))) << form;
  // Characters of their own that traditional text also writes for another
  // one: 覆 for 复, 乾 for 干, 藉 for 借, 於 for 于, 麽 for 么.
  for (const char* simple : {"后", "于", "干", "借", "么", "征", "折", "烟", "的", "经", "覆", "乾", "藉", "於", "麽"})
    EXPECT_FALSE(VariantForms().count(Gbk(simple))) << simple;
  for (const std::string& ch : CommonChars())
    EXPECT_FALSE(VariantForms().count(ch)) << gbk::ToUtf8(ch) << " of the national list is a variant form";
  for (int n = 1; n <= 20; ++n) {
    for (int m = 2; m <= 5; ++m) {
      for (const std::string& ch : PractisableChars(Lesson(n, m))) {
        if (!IsIdeograph(ch)) continue;
        EXPECT_TRUE(IsGb2312Hanzi(ch)) << "Wb" << n << m << ": " << gbk::ToUtf8(ch);
        EXPECT_FALSE(VariantForms().count(ch)) << "Wb" << n << m << ": " << gbk::ToUtf8(ch) << " is a variant form";
        EXPECT_TRUE(CommonChars().count(ch)) << "Wb" << n << m << ": " << gbk::ToUtf8(ch) << " is not common";
      }
    }
  }
}

TEST(WubiLessonRules, ArticlesKeepToTheCommonCharactersButForTheNamesOfAMyth) {
  // 嫦娥 and 后羿 of the Mid-Autumn story keep their names; 嫦 and 羿 are
  // on the national list's second level.
  const std::set<std::string> names = {Gbk("嫦"), Gbk("羿")};
  for (int k : {0, 1, 2, 3, 4, 6, 7, 8, 9, 10, 11, 12, 13, 14, 16, 17, 18, 19}) {
    const std::string name = "Text" + std::to_string(k);
    for (const std::string& ch : PractisableChars(Content(name))) {
      if (!IsIdeograph(ch) || CommonChars().count(ch)) continue;
      EXPECT_TRUE(names.count(ch)) << name << ": " << gbk::ToUtf8(ch);
      auto it = NationalList().find(ch);
      EXPECT_TRUE(it != NationalList().end() && it->second <= 6500) << name << ": " << gbk::ToUtf8(ch);
    }
  }
}

TEST(WubiLessonRules, ShortLessonsSaySo) {
  // A lesson with too few common characters of its class is shorter, and
  // its description says which lessons are.
  for (int n = 8; n <= 19; ++n) {
    const bool bShort = PractisableChars(Lesson(n, 2)).size() < 150;
    const std::string& desc = wubitexts::WubiLessonDescription(n - 1);
    for (int named = 8; named <= 19; ++named) {
      const std::string said = Gbk(("第" + std::to_string(named) + "课短一些").c_str());
      const bool bSaid = gbk::Find(desc, said) != std::string::npos;
      const bool bNamedShort = PractisableChars(Lesson(named, 2)).size() < 150;
      if (bSaid) {
        EXPECT_TRUE(bNamedShort) << "lesson " << n << " calls lesson " << named << " short";
      }
      if (named == n && bShort) {
        EXPECT_TRUE(bSaid) << "lesson " << n << " is short without saying so";
      }
    }
  }
}
