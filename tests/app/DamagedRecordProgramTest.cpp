// Records holding values the program never writes (a damaged or hand-edited
// file): every field at an extreme, then every page and exercise of both
// courses. The program must run through it (the sanitizer build stops at
// any overflow or bad index) and leave whole records behind.
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <string>

#include "CProgramRun.h"

namespace {

std::string ClickLesson(int n) { return "click 60 " + std::to_string(148 + 20 * n) + "\nwait 600\n"; }
std::string ClickEntry(int n) { return "click 919 " + std::to_string(600 + 20 * n) + "\nwait 600\n"; }
std::string ClickFreePractice(int n) { return "click 924 " + std::to_string(618 + 20 * n) + "\nwait 600\n"; }
// The settings page's up and down buttons of the minutes and both sizes.
std::string ClickSettings() {
  std::string str;
  for (int y : {245, 305, 365}) {
    for (int x : {225, 257}) str += "click " + std::to_string(50 + x) + " " + std::to_string(134 + y) + "\nwait 100\n";
  }
  return str;
}

const std::string kPractise = "type asdf jkl the\ntext 中国\nwait 6000\nkey BACK\nwait 61000\nkey RETURN\nwait 600\n";

class DamagedRecord : public CProgramRun, public ::testing::WithParamInterface<std::int32_t> {
 protected:
  // Knowledge, results, settings, free practice with each of its entries,
  // the lesson list, and each entry of a lesson's exercise menu.
  static std::string EveryPageOfOneCourse() {
    std::string str = ClickItem(0) + ClickItem(3) + ClickItem(4) + ClickSettings() + ClickItem(2);
    for (int n = 0; n < 4; ++n) str += ClickFreePractice(n) + kPractise;
    str += ClickItem(1) + ClickLesson(19) + ClickLesson(0) + "click 974 718\nwait 600\n" + kPractise;
    for (int n = 0; n < 7; ++n) str += ClickEntry(n) + kPractise;
    return str;
  }
};

TEST_P(DamagedRecord, EveryPageAndExerciseRunsOnExtremeValues) {
  const std::int32_t nValue = GetParam();
  for (const char* pszFile : {"Li.kxen", "Li.kxwb"}) {
    WriteRecord(pszFile, [nValue](CUserSettings& r) {
      for (std::int32_t& n : r.m_nResult) n = nValue;
      for (std::int32_t* p : {&r.m_nPracticeMinutes, &r.m_nLesson, &r.m_nExercise, &r.m_nPageType, &r.m_bMenuSound,
                              &r.m_bPracticeSound, &r.m_bGameSound, &r.m_nTypingFontSize, &r.m_nGameFontSize})
        *p = nValue;
    });
  }
  ASSERT_EQ(Run(EveryPageOfOneCourse() + ClickItem(5) + EveryPageOfOneCourse() + "shot end.bmp\n"), 0)
      << ReadFile("output.txt");
  EXPECT_TRUE(Exists("end.bmp")) << "the script ran to its end";
  for (const char* pszFile : {"Li.kxen", "Li.kxwb"}) EXPECT_EQ(ReadFile(pszFile).size(), 876u) << pszFile;
}

INSTANTIATE_TEST_SUITE_P(Values, DamagedRecord, ::testing::Values(INT_MAX, INT_MIN, -1, 0, 22),
                         [](const auto& info) {
                           const std::int32_t n = info.param;
                           return n == INT_MAX ? std::string("Largest") : n == INT_MIN ? std::string("Smallest")
                                  : n < 0 ? "Minus" + std::to_string(-n) : "Value" + std::to_string(n);
                         });

}  // namespace
