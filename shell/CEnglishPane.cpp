/*
 * Hands CCoursePane six GBK menu texts and the English settings.
 */
#include "CEnglishPane.h"

#include "Commands.h"
#include "platform/gfx/CGbk.h"

namespace {

const std::array<std::string, CCoursePane::kItemCount>& EnglishItems() {
  // Built on the first call, so the texts exist whenever a pane's constructor asks for them.
  static const std::array<std::string, CCoursePane::kItemCount> arrItems = {
      gbk::Text(u8"基础知识"), gbk::Text(u8"指法练习"), gbk::Text(u8"自由练习"),
      gbk::Text(u8"练习成绩"), gbk::Text(u8"修改参数"), gbk::Text(u8"进入五笔练习")};
  return arrItems;
}

}  // namespace

CEnglishPane::CEnglishPane() : CCoursePane(/*nStyle=*/1, /*nCourse=*/1, commands::kToWubi, EnglishItems()) {}
