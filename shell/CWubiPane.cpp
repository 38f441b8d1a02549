/*
 * Hands CCoursePane six GBK menu texts and the Wubi settings.
 */
#include "CWubiPane.h"

#include "Commands.h"
#include "platform/gfx/CGbk.h"

namespace {

const std::array<std::string, CCoursePane::kItemCount>& WubiItems() {
  // The sixth text names the course that commands::kToEnglish leads to; change the two together.
  static const std::array<std::string, CCoursePane::kItemCount> arrItems = {
      gbk::Text(u8"五笔知识"), gbk::Text(u8"五笔练习"), gbk::Text(u8"自由练习"),
      gbk::Text(u8"练习成绩"), gbk::Text(u8"修改参数"), gbk::Text(u8"进入指法练习")};
  return arrItems;
}

}  // namespace

CWubiPane::CWubiPane() : CCoursePane(/*nStyle=*/0, /*nCourse=*/0, commands::kToEnglish, WubiItems()) {}
