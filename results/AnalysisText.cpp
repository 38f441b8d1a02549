#include "AnalysisText.h"

#include <cmath>
#include <cstdio>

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
  std::snprintf(sz, sizeof sz, "%d%%", static_cast<int>(std::lround(dRate * 100)));
  return sz;
}

std::string WorstKeyLine(const CKeyStat& stat) {
  static const std::string strDot = gbk::Text(u8" · ");
  static const std::string strMs = gbk::Text(u8"毫秒");
  static const std::string strInstead = gbk::Text(u8"常打成 ");
  std::string str = KeyName(stat.m_chKey) + " " + Percent(stat.ErrorRate());
  str += strDot + std::to_string(static_cast<long long>(std::lround(stat.AverageMs()))) + strMs;
  if (stat.m_chTypedInstead != 0) str += strDot + strInstead + KeyName(stat.m_chTypedInstead);
  return str;
}

std::string CodeCell(const std::string& strCode, const std::string& strFullCode) {
  static const std::string strFull = gbk::Text(u8" · 全码 ");
  if (strFullCode.empty() || strFullCode == strCode) return strCode;
  return strCode + strFull + strFullCode;
}

std::string MonthDay(std::int64_t nDay) {
  // Civil date from a day number (Howard Hinnant's days_from_civil, inverted).
  const std::int64_t z = nDay + 719468;
  const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const std::int64_t doe = z - era * 146097;
  const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const std::int64_t mp = (5 * doy + 2) / 153;
  const std::int64_t d = doy - (153 * mp + 2) / 5 + 1;
  const std::int64_t m = mp < 10 ? mp + 3 : mp - 9;
  return std::to_string(m) + "/" + std::to_string(d);
}

}  // namespace analysistext
