// The radical chart against the complete Wubi 86 radical set: every radical
// on its key, none twice, none anywhere else. The set below is written from
// the 25 verses, apart from the key table, so that a radical dropped from or
// moved in wb_e.txt is caught here.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "content/ContentKey.h"
#include "engines/CKeyTable.h"
#include "engines/CRadicalLayout.h"
#include "platform/core/CFileSystem.h"
#include "platform/gfx/CGbk.h"

namespace {

// Shapes GBK has no character for are the program's private-use radicals:
//   E178 竹字头  E179 𠂉  E17A 看字头  E17B 衣字底  E17C 祭字头  E17D 鱼字头
//   E17E 氏无七  E17F 兴字头  E180 小字头 ⺌  E181 业字头  E182 心字底
//   E183 㔾  E184 母无心  E185 青字头 龶  E186 革字底  E187 羊字底
//   E188 ⺶  E189 𠂇  E18A 龰  E18B ⺊  E18C 具字上  E18D 骨字头  E18E ⺁
//   E18F ⺧  E190 䒑  E191 ⺍  E192 隹字右  E193 ㇏  E194 コ  E195 マ
//   E196 礻衤 without their dots  E197 ⺈  E198 高字头  E199 皮字头
//   E19A 犭 without its last 丿  E19B 虍 without ⺊
struct KeySet {
  char m_chKey;
  const char8_t* m_szVerse;
  std::vector<std::u8string_view> m_arrRadicals;  // the key name first
};

const std::vector<KeySet>& Standard86() {
  static const std::vector<KeySet> sets = {
      {'g', u8"王旁青头戋（兼）五一", {u8"王", u8"\uE185", u8"戋", u8"五", u8"一"}},
      {'f', u8"土士二干十寸雨", {u8"土", u8"士", u8"二", u8"干", u8"十", u8"寸", u8"雨", u8"\uE186"}},
      {'d', u8"大犬三羊古石厂",
       {u8"大", u8"犬", u8"三", u8"\uE187", u8"\uE188", u8"古", u8"石", u8"厂", u8"丆", u8"\uE189", u8"镸"}},
      {'s', u8"木丁西", {u8"木", u8"丁", u8"西", u8"覀"}},
      {'a', u8"工戈草头右框七", {u8"工", u8"戈", u8"弋", u8"艹", u8"廿", u8"廾", u8"匚", u8"七", u8"\uE19B"}},
      {'h', u8"目具上止卜虎皮",
       {u8"目", u8"\uE18C", u8"上", u8"止", u8"\uE18A", u8"卜", u8"\uE18B", u8"\uE199", u8"丨"}},
      {'j', u8"日早两竖与虫依", {u8"日", u8"曰", u8"早", u8"刂", u8"〢", u8"虫"}},
      {'k', u8"口与川，字根稀", {u8"口", u8"川"}},
      {'l', u8"田甲方框四车力", {u8"田", u8"甲", u8"囗", u8"四", u8"罒", u8"车", u8"力", u8"皿"}},
      {'m', u8"山由贝，下框几", {u8"山", u8"由", u8"贝", u8"冂", u8"几", u8"\uE18D"}},
      {'t', u8"禾竹一撇双人立，反文条头共三一",
       {u8"禾", u8"\uE178", u8"丿", u8"彳", u8"攵", u8"夂", u8"\uE179"}},
      {'r', u8"白手看头三二斤", {u8"白", u8"手", u8"扌", u8"\uE17A", u8"斤", u8"\uE18E", u8"\uE18F"}},
      {'e', u8"月彡（衫）乃用家衣底", {u8"月", u8"彡", u8"乃", u8"用", u8"爫", u8"豕", u8"\uE17B"}},
      {'w', u8"人和八，三四里", {u8"人", u8"亻", u8"八", u8"癶", u8"\uE17C"}},
      {'q', u8"金勺缺点无尾鱼，犬旁留叉儿一点夕，氏无七（妻）",
       {u8"金", u8"钅", u8"勹", u8"\uE17D", u8"\uE19A", u8"乂", u8"儿", u8"夕", u8"\uE197", u8"\uE17E"}},
      {'y', u8"言文方广在四一，高头一捺谁人去",
       {u8"言", u8"讠", u8"文", u8"方", u8"广", u8"丶", u8"亠", u8"\uE198", u8"\uE193", u8"\uE192"}},
      {'u', u8"立辛两点六门疒",
       {u8"立", u8"辛", u8"冫", u8"丷", u8"\uE190", u8"丬", u8"六", u8"门", u8"疒"}},
      {'i', u8"水旁兴头小倒立", {u8"水", u8"氵", u8"氺", u8"\uE17F", u8"\uE191", u8"\uE180", u8"小"}},
      {'o', u8"火业头，四点米", {u8"火", u8"\uE181", u8"灬", u8"米"}},
      {'p', u8"之字军盖建道底，摘礻（示）衤（衣）", {u8"之", u8"冖", u8"宀", u8"廴", u8"辶", u8"\uE196"}},
      {'n', u8"已半巳满不出己，左框折尸心和羽",
       {u8"已", u8"巳", u8"己", u8"\uE194", u8"乙", u8"尸", u8"心", u8"忄", u8"\uE182", u8"羽"}},
      {'b', u8"子耳了也框向上",
       {u8"子", u8"孑", u8"耳", u8"了", u8"也", u8"凵", u8"阝", u8"卩", u8"\uE183", u8"巜"}},
      {'v', u8"女刀九臼山朝西", {u8"女", u8"刀", u8"九", u8"臼", u8"彐", u8"巛"}},
      {'c', u8"又巴马，丢矢矣", {u8"又", u8"巴", u8"马", u8"厶", u8"\uE195"}},
      {'x', u8"慈母无心弓和匕，幼无力", {u8"纟", u8"弓", u8"匕", u8"幺", u8"\uE184"}},
  };
  return sets;
}

std::string G(std::u8string_view utf8) { return gbk::Text(utf8); }

CRadicalLayout BuiltLayout() {
  filesystem_paths::SetContentDir(DACTYRA_RUN_DIR);
  CKeyTable table;
  table.Parse(content::ReadContentText(".\\wb\\wb_e.kxt"));
  CRadicalLayout layout;
  layout.Parse(table);
  return layout;
}

TEST(RadicalSet, EveryRadicalOfTheStandardSetIsOnItsKeyOnceAndNowhereElse) {
  const CRadicalLayout layout = BuiltLayout();
  ASSERT_EQ(Standard86().size(), 25u);
  std::map<std::string, char> mapHome;  // radical -> the key it belongs on
  for (const KeySet& set : Standard86())
    for (std::u8string_view radical : set.m_arrRadicals)
      ASSERT_TRUE(mapHome.emplace(G(radical), set.m_chKey).second) << "fixture lists a radical twice";

  std::set<std::string> setSeen;
  for (const RadicalKey& key : layout.GetKeys()) {
    for (const std::string& radical : key.m_arrRadicals) {
      const std::string strName = gbk::ToUtf8(radical);
      EXPECT_EQ(CRadicalLayout::Characters(radical).size(), 1u) << strName << " is a word, not a shape";
      EXPECT_TRUE(setSeen.insert(radical).second) << strName << " is on the chart twice";
      const auto it = mapHome.find(radical);
      if (it == mapHome.end()) {
        ADD_FAILURE() << strName << " on " << key.m_chLetter << " is not a radical of the standard set";
        continue;
      }
      EXPECT_EQ(key.m_chLetter, it->second) << strName << " belongs on " << it->second;
    }
  }
  for (const auto& [radical, chKey] : mapHome)
    EXPECT_TRUE(setSeen.count(radical)) << gbk::ToUtf8(radical) << " is missing from " << chKey;
}

TEST(RadicalSet, EachKeyStartsWithItsKeyNameAndKeepsTheVerseOrder) {
  const CRadicalLayout layout = BuiltLayout();
  for (const KeySet& set : Standard86()) {
    const RadicalKey* pKey = layout.Find(set.m_chKey);
    ASSERT_NE(pKey, nullptr) << set.m_chKey;
    std::vector<std::string> arrExpected;
    for (std::u8string_view radical : set.m_arrRadicals) arrExpected.push_back(G(radical));
    EXPECT_EQ(pKey->m_arrRadicals, arrExpected) << set.m_chKey;
  }
}

TEST(RadicalSet, TheKeyTableKeepsEachVerse) {
  filesystem_paths::SetContentDir(DACTYRA_RUN_DIR);
  CKeyTable table;
  table.Parse(content::ReadContentText(".\\wb\\wb_e.kxt"));
  for (const KeySet& set : Standard86()) {
    bool bFound = false;
    for (std::size_t n = 0; n < table.GetKeys().size(); ++n) {
      if (table.GetKeys()[n] != std::string(1, set.m_chKey)) continue;
      bFound = gbk::Find(table.GetDescriptions()[n], G(u8"口诀：") + G(set.m_szVerse)) != std::string::npos;
    }
    EXPECT_TRUE(bFound) << set.m_chKey;
  }
}

}  // namespace
