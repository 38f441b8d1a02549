/*
 * Puts a speed forecast into one GBK sentence: three of its states return from the switch, and
 * kDays alone goes on to build the text from pace, days and range.
 */
#include "ForecastText.h"

#include <algorithm>
#include <cmath>

#include "platform/gfx/CGbk.h"

namespace forecasttext {

const std::string& TooThinSentence() {
  static const std::string str = gbk::Text(u8"还需要更多练习才能估计");
  return str;
}

std::string ForecastSentence(const CForecast& forecast, const std::string& strUnit) {
  const std::string strTarget = std::to_string(forecast.m_nTarget) + " " + strUnit;
  switch (forecast.m_state) {
    case CForecast::State::kTooThin: return TooThinSentence();
    case CForecast::State::kReached:
      return gbk::Text(u8"已经达到目标速度 ") + strTarget + gbk::Text(u8"，可以把目标定高一些。");
    case CForecast::State::kNotRising:
      return gbk::Text(u8"最近的速度没有明显提高，还估计不出要练多久才能达到 ") + strTarget + gbk::Text(u8"。");
    case CForecast::State::kDays: break;
  }
  // At least 1, so a pace of 0.3 minutes, which rounds to 0, still reads as 1 minute.
  const long nPace = std::max(1L, std::lround(forecast.m_dPaceMinutes));
  std::string strRange;
  // The open end is a marker, not a number of days, so it is tested before the bounds are
  // compared. Equal bounds leave the range empty.
  if (forecast.m_nDaysHigh == CForecast::kOpenEnded) {
    strRange = gbk::Text(u8"（至少 ") + std::to_string(forecast.m_nDaysLow) + gbk::Text(u8" 天）");
  } else if (forecast.m_nDaysHigh > forecast.m_nDaysLow) {
    strRange = gbk::Text(u8"（") + std::to_string(forecast.m_nDaysLow) + "-" + std::to_string(forecast.m_nDaysHigh) +
               gbk::Text(u8" 天）");
  }
  return gbk::Text(u8"照现在每天约 ") + std::to_string(nPace) + gbk::Text(u8" 分钟的练习，大约再练 ") +
         std::to_string(forecast.m_nDays) + gbk::Text(u8" 天") + strRange + gbk::Text(u8"能达到 ") + strTarget +
         gbk::Text(u8"。");
}

}  // namespace forecasttext
