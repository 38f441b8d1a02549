/*
 * Keeps the program's texts as UTF-8 literals and hands them out as GBK strings by number. Both
 * public functions read one shared converted table, which the first call to either builds through
 * gbk::Text. Conversion keeps the order of the source rows, and the lookup's bisection depends on
 * that order.
 */
#include "StringTable.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "../platform/gfx/CGbk.h"

namespace resources::detail {

namespace {

struct StringRow {
  int m_nId;
  std::u8string_view m_strUtf8;
};

// The English lessons' common description; 214 keeps a copy the program never shows.
constexpr std::u8string_view kDescription =
    u8"本课练习包含5个小练习:\n\n1: 基础指法练习一：熟悉每个键的位置 \n\n2：基础指法练习二：进一步熟悉每个键的位置\n\n3：短句练习：提高打字速度\n\n4：技巧练习：提高打字速度；\n\n5小游戏：提高打字熟练度； \n\n\n##  双击本栏，或点击右下角的按钮即可进行练习";

// Rows must stay in ascending order of number with no duplicates: nothing sorts them later, and a
// row out of place could be missed by FindString. Gaps are fine, as between 103 and 214.
constexpr std::array kRows{
      StringRow{103, u8"打开文件错误"},
      StringRow{214, kDescription},
      StringRow{215, kDescription},
      StringRow{216, u8"Lesson 1: A S J K 键练习"},
      StringRow{217, u8"Lesson 2: D F L ; 键练习"},
      StringRow{218, u8"Lesson 3: E A  键练习"},
      StringRow{219, u8"Lesson 4: R U 键练习"},
      StringRow{220, u8"Lesson 5: T Y  键练习"},
      StringRow{221, u8"Lesson 6: G H  键练习"},
      StringRow{222, u8"Lesson 7: B N 键练习"},
      StringRow{223, u8"Lesson 8: V M 键练习"},
      StringRow{224, u8"Lesson 9: C , 键练习"},
      StringRow{225, u8"Lesson 10: X . 键练习"},
      StringRow{226, u8"Lesson 11: Z /  键练习"},
      StringRow{227, u8"Lesson 12: W O 键练习"},
      StringRow{228, u8"Lesson 13: Q P 键练习"},
      StringRow{229, u8"Lesson 14: [  ] 键练习"},
      StringRow{230, u8"Lesson 15: ;  '  键练习"},
      StringRow{231, u8"Lesson 16: \\ Enter 键练习"},
      StringRow{232, u8"Lesson 17: 0--9 键练习"},
      StringRow{233, u8"Lesson 18: ` - =  键练习"},
      StringRow{234, u8"Lesson 19: A---Z  键练习"},
      StringRow{235, u8"Lesson 20: 所有键练习"},
};

// The table converted once, on first use.
const std::vector<std::pair<int, std::string>>& GbkRows() {
  // A local static is initialised once even if threads race here, and the vector never changes
  // afterwards, so pointers into it stay valid until static destruction at exit.
  static const std::vector<std::pair<int, std::string>> rows = [] {
    std::vector<std::pair<int, std::string>> out;
    for (const StringRow& row : kRows) out.emplace_back(row.m_nId, gbk::Text(row.m_strUtf8));
    return out;
  }();
  return rows;
}

}  // namespace

const std::string* FindString(int nId) {
  const auto& rows = GbkRows();
  const auto it = std::lower_bound(rows.begin(), rows.end(), nId, [](const auto& row, int n) { return row.first < n; });
  // lower_bound gives the first row not below nId, so a gap needs the equality test: 150 lands on
  // 214 and yields nullptr, while 300 reaches end(), which must be ruled out before dereferencing.
  return it != rows.end() && it->first == nId ? &it->second : nullptr;
}

const std::vector<std::pair<int, std::string>>& AllStrings() { return GbkRows(); }

}  // namespace resources::detail
