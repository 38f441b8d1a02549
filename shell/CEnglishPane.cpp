#include "CEnglishPane.h"

#include "platform/gfx/CGbk.h"

namespace {

const std::array<std::string, CCoursePane::kItemCount>& EnglishItems() {
  static const std::array<std::string, CCoursePane::kItemCount> arrItems = {
      gbk::Text("基础知识"), gbk::Text("指法练习"), gbk::Text("自由练习"),
      gbk::Text("练习成绩"), gbk::Text("修改参数"), gbk::Text("进入五笔练习")};
  return arrItems;
}

}  // namespace

CEnglishPane::CEnglishPane() : CCoursePane(/*nStyle=*/1, /*nCourse=*/1, kToWubi, EnglishItems()) {}
