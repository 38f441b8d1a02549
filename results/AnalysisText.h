#pragma once
// The texts of the analysis page, GBK, made from the learner's figures so
// that their wording can be checked without drawing them.
#include <cstdint>
#include <string>
#include <vector>

#include "learner/LearnerTypes.h"

namespace analysistext {

// The key as its cap reads: "E", "5", ";", "空格" for Space, "回车" for the
// Enter that ends a line.
std::string KeyName(char chKey);
// A rate of 0..1 as a whole percent: "12%".
std::string Percent(double dRate);
// How often a key or finger was pressed: "320次".
std::string Presses(std::int64_t nPresses);
// "E 12% · 320次 · 180毫秒 · 常打成 R": the error rate, the presses, the
// average time (left out for a narrow column when bTime is false); without
// the last part when the key was never typed wrongly.
std::string WorstKeyLine(const CKeyStat& stat, bool bTime = true);
// The code column of the mistake book: "x · 全码 xcag" where the tutor expects
// a simple code, the code alone where it is the full one (or the full one is unknown).
std::string CodeCell(const std::string& strCode, const std::string& strFullCode);
// The mistake book's second line of a character: its 拆分 and the codes
// typed instead, upper case ("纟X 又C 工A ＋ 识别码G　打成 C XCA"); either may be empty.
std::string SplitLine(const std::string& strSpelling, const std::vector<std::string>& arrTypedInstead);
// "3/18" for a day counted from 1970-01-01 (UTC).
std::string MonthDay(std::int64_t nDay);

}  // namespace analysistext
