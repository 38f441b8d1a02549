#pragma once
// The forecast of the days of practice to a target speed as one sentence
// (GBK), for the analysis page's goal view and the adaptive path's page.
#include <string>

#include "CSpeedForecast.h"

namespace forecasttext {

// The forecast as a sentence, speeds in strUnit ("个/分", "字/分").
std::string ForecastSentence(const CForecast& forecast, const std::string& strUnit);
// The sentence for a history too thin to forecast from.
const std::string& TooThinSentence();

}  // namespace forecasttext
