// How the course teaches the 识别码: the four-key lessons say when the
// fourth letter is one, with examples from their own drill, and the
// knowledge text's table works course characters out. Both are held to the
// decomposition table the build proved (wb/chaifen.kxt).
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "CGbk.h"
#include "WubiCourseFiles.h"
#include "content/WubiLessonTexts.h"
#include "engines/CChaifenTable.h"

using namespace wubicheck;

namespace {

const CChaifenTable& Chaifen() {
  static const CChaifenTable table = [] {
    CChaifenTable t;
    std::string strError;
    EXPECT_TRUE(t.Parse(Content("chaifen"), &strError)) << strError;
    return t;
  }();
  return table;
}

std::string Upper(std::string str) {
  for (char& c : str) c = static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
  return str;
}

std::string Lesson(int nLesson, int nExercise) {
  return Content("Wb" + std::to_string(nLesson) + std::to_string(nExercise));
}

// The characters practised anywhere in the course.
const std::set<std::string>& CourseChars() {
  static const std::set<std::string> chars = [] {
    std::set<std::string> set;
    for (int n = 1; n <= 20; ++n)
      for (int m = 2; m <= 5; ++m)
        for (const std::string& ch : PractisableChars(Lesson(n, m))) set.insert(ch);
    return set;
  }();
  return chars;
}

std::string Joined(const std::vector<std::string>& arrParts, const std::string& strBetween) {
  std::string str;
  for (const std::string& part : arrParts) str += (str.empty() ? "" : strBetween) + part;
  return str;
}

// The 区位 digits of a 识别码: the zone of the last stroke, then the shape.
std::string ZonePosition(const ChaifenEntry& entry) {
  return std::to_string(entry.LastStrokeZone()) + std::to_string(entry.m_nShape);
}

// How a lesson description works one example out, after the quoted character.
std::string ExampleClause(const ChaifenEntry& entry) {
  return Gbk("拆成") + Joined(entry.m_arrRadicals, Gbk("、")) + Gbk("，末笔") +
         CChaifenTable::StrokeName(entry.LastStrokeZone()) + Gbk("，") + CChaifenTable::ShapeName(entry.m_nShape) +
         Gbk("，识别码") + ZonePosition(entry) + Gbk("即") + Upper(std::string(1, entry.IdentificationKey())) +
         Gbk("，全码") + Upper(entry.m_strCode);
}

// Every quoted ideograph “X” of a text with the clause after it, up to the
// next ；or 。
std::vector<std::pair<std::string, std::string>> QuotedWithClause(const std::string& text) {
  std::vector<std::pair<std::string, std::string>> arr;
  const std::string open = Gbk("“");
  const std::string close = Gbk("”");
  for (std::size_t at = gbk::Find(text, open); at != std::string::npos; at = gbk::Find(text, open, at + 2)) {
    const std::string ch = text.substr(at + 2, 2);
    if (!IsIdeograph(ch) || text.compare(at + 4, 2, close) != 0) continue;
    const std::size_t from = at + 6;
    std::size_t to = std::min(gbk::Find(text, Gbk("；"), from), gbk::Find(text, Gbk("。"), from));
    arr.emplace_back(ch, text.substr(from, to == std::string::npos ? std::string::npos : to - from));
  }
  return arr;
}

// Full-width digits (０-９) as ASCII.
std::string AsciiDigits(const std::string& gbkText) {
  std::string out;
  for (std::size_t i = 0; i < gbkText.size(); ++i) {
    const auto b = static_cast<unsigned char>(gbkText[i]);
    const auto t = i + 1 < gbkText.size() ? static_cast<unsigned char>(gbkText[i + 1]) : 0;
    if (b == 0xA3 && t >= 0xB0 && t <= 0xB9) {
      out += static_cast<char>('0' + (t - 0xB0));
      ++i;
    } else {
      out += gbkText[i];
    }
  }
  return out;
}

}  // namespace

TEST(WubiIdentification, FourKeyLessonsNameTheIdentificationCodeWithExamplesFromTheirDrill) {
  for (int n = 16; n <= 19; ++n) {
    const std::string& desc = wubitexts::WubiLessonDescription(n - 1);
    // The lesson speaks of four letters, so it names the 识别码 too.
    ASSERT_NE(gbk::Find(desc, Gbk("四码")), std::string::npos) << n;
    EXPECT_NE(gbk::Find(desc, Gbk("末笔识别码")), std::string::npos) << n;
    const std::vector<std::string> drillChars = PractisableChars(Lesson(n, 2));
    const std::set<std::string> drill(drillChars.begin(), drillChars.end());
    int nExamples = 0;
    for (const auto& [ch, clause] : QuotedWithClause(desc)) {
      if (gbk::Find(clause, Gbk("识别码")) == std::string::npos) continue;
      ++nExamples;
      EXPECT_TRUE(drill.count(ch)) << "lesson " << n << ": " << gbk::ToUtf8(ch) << " is not in its guided practice";
      const ChaifenEntry* pEntry = Chaifen().Find(ch);
      ASSERT_NE(pEntry, nullptr) << gbk::ToUtf8(ch);
      EXPECT_LT(pEntry->m_arrRadicals.size(), 4u) << gbk::ToUtf8(ch);
      EXPECT_EQ(Table().m_mapCodes.at(ch), pEntry->m_strCode) << gbk::ToUtf8(ch) << " is typed with a simple code";
      EXPECT_EQ(gbk::ToUtf8(clause), gbk::ToUtf8(ExampleClause(*pEntry))) << "lesson " << n;
    }
    EXPECT_GE(nExamples, 2) << "lesson " << n;
  }
}

TEST(WubiIdentification, KnowledgeTextWorksCourseCharactersOutInATable) {
  // The table of the 识别码 section: a header, then one row a character,
  // its columns parted by full-width spaces: the character, its radicals,
  // last stroke and zone, shape and position, the 区位 and the full code
  // with a dot before the 识别码.
  const std::string text = Content("Wbkxtell");
  const std::string header = Gbk("字　字根　　　　末笔　字型　　区位　全码\r\n");
  const std::size_t at = gbk::Find(text, header);
  ASSERT_NE(at, std::string::npos);
  EXPECT_GT(at, gbk::Find(text, Gbk("九、末笔字型交叉识别码")));
  std::set<int> zones;
  std::set<int> shapes;
  std::size_t nRows = 0;
  for (std::size_t from = at + header.size();; ++nRows) {
    const std::size_t end = text.find("\r\n", from);
    ASSERT_NE(end, std::string::npos);
    const std::string row = text.substr(from, end - from);
    from = end + 2;
    std::vector<std::string> cells;
    for (std::size_t i = 0; i < row.size();) {
      std::size_t next = gbk::Find(row, Gbk("　"), i);
      if (next == std::string::npos) next = row.size();
      if (next > i) cells.push_back(row.substr(i, next - i));
      i = next + 2;
    }
    if (cells.size() < 6) break;  // the paragraph after the table
    const std::string& ch = cells[0];
    SCOPED_TRACE(gbk::ToUtf8(row));
    EXPECT_TRUE(CourseChars().count(ch)) << "not practised in the course";
    const ChaifenEntry* pEntry = Chaifen().Find(ch);
    ASSERT_NE(pEntry, nullptr);
    ASSERT_EQ(pEntry->m_kind, ChaifenKind::kRadicals);
    ASSERT_GT(pEntry->m_nShape, 0);
    const std::size_t nRadicals = pEntry->m_arrRadicals.size();
    ASSERT_EQ(cells.size(), nRadicals + 5);
    EXPECT_EQ(std::vector<std::string>(cells.begin() + 1, cells.begin() + 1 + nRadicals), pEntry->m_arrRadicals);
    const int nZone = pEntry->LastStrokeZone();
    EXPECT_EQ(AsciiDigits(cells[nRadicals + 1]), CChaifenTable::StrokeName(nZone) + std::to_string(nZone));
    std::string strShape = CChaifenTable::ShapeName(pEntry->m_nShape);
    strShape.resize(strShape.size() - 2);  // without 型
    EXPECT_EQ(AsciiDigits(cells[nRadicals + 2]), strShape + std::to_string(pEntry->m_nShape));
    EXPECT_EQ(AsciiDigits(cells[nRadicals + 3]), ZonePosition(*pEntry));
    const std::string code = Upper(pEntry->m_strCode);
    EXPECT_EQ(cells[nRadicals + 4], code.substr(0, nRadicals) + Gbk("·") + code.substr(nRadicals));
    zones.insert(nZone);
    shapes.insert(pEntry->m_nShape);
  }
  // Every last stroke and every shape is worked out at least once.
  EXPECT_EQ(zones.size(), 5u);
  EXPECT_EQ(shapes.size(), 3u);
  EXPECT_GE(nRows, 10u);
}
