/*
 * Turns the learner's figures into the short GBK strings of the analysis page, with no drawing and
 * no state beyond fixed labels. Labels are UTF-8 literals converted by gbk::Text, most of them
 * once, in function-local statics. WorstKeyLine is put together from KeyName, Percent and Presses,
 * while CodeCell and SplitLine send their codes through Upper so both read alike.
 */
#include "AnalysisText.h"

#include <cmath>
#include <cstdio>

#include "learner/LearnerDays.h"
#include "platform/gfx/CGbk.h"

namespace analysistext {

std::string KeyName(char chKey) {
  if (chKey == ' ') return gbk::Text(u8"空格");
  if (chKey == '\r') return gbk::Text(u8"回车");
  if (chKey >= 'a' && chKey <= 'z') return std::string(1, static_cast<char>(chKey - 'a' + 'A'));
  return std::string(1, chKey);
}

std::string Percent(double dRate) {
  char sz[16];
  // lround takes halves away from zero: 0.125 reads "13%", and 0.004 reads "0%" although there
  // were errors.
  std::snprintf(sz, sizeof sz, "%d%%", static_cast<int>(std::lround(dRate * 100)));
  return sz;
}

std::string Presses(std::int64_t nPresses) {
  static const std::string strTimes = gbk::Text(u8"次");
  return std::to_string(static_cast<long long>(nPresses)) + strTimes;
}

std::string WorstKeyLine(const CKeyStat& stat, bool bTime) {
  static const std::string strDot = gbk::Text(u8" · ");
  static const std::string strMs = gbk::Text(u8"毫秒");
  static const std::string strInstead = gbk::Text(u8"常打成 ");
  std::string str = KeyName(stat.m_chKey) + " " + Percent(stat.ErrorRate());
  str += strDot + Presses(stat.m_nPresses);
  if (bTime) str += strDot + std::to_string(static_cast<long long>(std::lround(stat.AverageMs()))) + strMs;
  // A zero character means no wrong key is on record, so the last part is dropped.
  if (stat.m_chTypedInstead != 0) str += strDot + strInstead + KeyName(stat.m_chTypedInstead);
  return str;
}

namespace {

// Codes are written in capitals on every screen, as on the keys.
std::string Upper(std::string str) {
  // For plain key codes only: the second byte of a GBK character can lie in a..z and would be
  // changed here. SplitLine therefore leaves the spelling as it is.
  for (char& c : str) c = c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
  return str;
}

}  // namespace

std::string CodeCell(const std::string& strCode, const std::string& strFullCode) {
  static const std::string strFull = gbk::Text(u8" · 全码 ");
  if (strFullCode.empty() || strFullCode == strCode) return Upper(strCode);
  return Upper(strCode) + strFull + Upper(strFullCode);
}

std::string SplitLine(const std::string& strSpelling, const std::vector<std::string>& arrTypedInstead) {
  static const std::string strTyped = gbk::Text(u8"打成 ");
  static const std::string strGap = gbk::Text(u8"　");
  std::string str = strSpelling;
  if (arrTypedInstead.empty()) return str;
  // The wide gap separates two parts, so an empty spelling gets none.
  if (!str.empty()) str += strGap;
  str += strTyped;
  for (std::size_t n = 0; n < arrTypedInstead.size(); ++n) {
    if (n > 0) str += ' ';
    str += Upper(arrTypedInstead[n]);
  }
  return str;
}

std::string MonthDay(std::int64_t nDay) {
  const CCivilDate date = CivilOfDay(nDay);
  return std::to_string(date.m_nMonth) + "/" + std::to_string(date.m_nDay);
}

}  // namespace analysistext
