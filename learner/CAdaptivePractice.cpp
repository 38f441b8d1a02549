/*
 * Builds one exercise plan from the stored history. Make first smooths the samples into one
 * confidence per measure, then lets the path judge them, and that evaluation decides the text, the
 * state to keep and the title. The order of steps matters: NextUnlock reads the confidences, the
 * evaluation and the speed forecast out of the half-filled plan, so it runs after them. The store
 * is only read here; the new state goes back to the caller with a flag telling whether it differs.
 */
#include "CAdaptivePractice.h"

#include <algorithm>
#include <cmath>

#include "CLearnerStore.h"
#include "CPathTextMaker.h"
#include "CRhythmFigures.h"
#include "HistoryBounds.h"
#include "platform/gfx/CGbk.h"

std::vector<CConfidence> CAdaptivePractice::Confidences(const CLearnerStore& store, const std::string& strUser,
                                                        const CAdaptivePath& path) {
  // One model per measure at the same index, which is how the evaluation and NextUnlock look the
  // results up.
  std::vector<CConfidenceModel> arrModels(path.Measures().size());
  store.ForEachRecentSample(strUser, path.Course(), kRecentExercises, [&](const CItemSample& sample) {
    const std::size_t m = path.MeasureOf(sample.m_kind, sample.m_strItem);
    // MeasureOf answers Measures().size() for an item the path does not follow, so the bound drops
    // that sample. Fullness is tested before adding, so the last exercise taken counts whole: 120
    // presses and then 40 make 160, and older ones are skipped.
    if (m < arrModels.size() && !arrModels[m].IsFull()) {
      arrModels[m].Add(sample.m_nPresses, sample.m_nErrors, sample.m_nTotalMs);
    }
    return true;
  });
  std::vector<CConfidence> arrConfidence;
  arrConfidence.reserve(arrModels.size());
  for (const CConfidenceModel& model : arrModels) arrConfidence.push_back(model.Get());
  return arrConfidence;
}

CAdaptivePlan CAdaptivePractice::Make(const CLearnerStore& store, const std::string& strUser,
                                      const CAdaptivePath& path, std::span<const CPathWord> arrWords,
                                      std::int64_t nToday, std::optional<std::uint64_t> nSeed) {
  CAdaptivePlan plan;
  const int nCourse = path.Course();
  plan.m_nCourse = nCourse;
  const CPathState stored = store.GetPathState(strUser, nCourse);
  // Clamped before use, so the evaluation and both forecasts work from the same bounded target;
  // m_state keeps the number as it was stored.
  plan.m_nTarget = CAdaptivePath::ClampTarget(nCourse, stored.m_nTarget);
  plan.m_nTargetSpeed = nCourse == 1 ? plan.m_nTarget : CAdaptivePath::WubiCharsPerMinute(plan.m_nTarget);
  plan.m_arrConfidence = Confidences(store, strUser, path);
  plan.m_eval = path.Evaluate(plan.m_arrConfidence, plan.m_nTarget, stored);
  plan.m_state = stored;
  // The evaluation counts the starting items and the stored state does not: with 6 to start and 8
  // unlocked, 2 is kept.
  plan.m_state.m_nUnlocked = plan.m_eval.m_nUnlocked - path.StartCount();
  plan.m_bStateChanged = plan.m_state.m_nUnlocked != stored.m_nUnlocked;

  // Without a given seed, the same day and the same exercise count give the same text again.
  const std::uint64_t nTextSeed = nSeed ? *nSeed : SeedOf(nToday, store.CountExercises(strUser, nCourse, CHistoryRow::kPathExercise));
  if (nCourse == 1) {
    plan.m_strText = CPathTextMaker::English(path, plan.m_eval, arrWords, nTextSeed);
  } else {
    CPathTextMaker::CWubiText text = CPathTextMaker::Wubi(path, plan.m_eval, nTextSeed);
    plan.m_strText = std::move(text.m_strText);
    plan.m_strCodes = std::move(text.m_strCodes);
    plan.m_bWords = text.m_bWords;
  }

  // The forecast to the target speed, on the course's own exercises.
  const std::vector<CPracticeDay> arrDays = store.GetPracticeDays(strUser, nCourse);
  std::int64_t nTotalMs = 0;
  for (const CPracticeDay& day : arrDays) nTotalMs = historybounds::Count(nTotalMs + day.m_nTotalMs);
  plan.m_forecast = CSpeedForecast::Make(store.GetHistory(strUser, nCourse, CRhythmFigures::kForecastRows), nTotalMs, arrDays,
                                         plan.m_nTargetSpeed);
  plan.m_next = NextUnlock(path, plan);
  plan.m_strTitle = Title(path, plan);
  return plan;
}

CUnlockForecast CAdaptivePractice::NextUnlock(const CAdaptivePath& path, const CAdaptivePlan& plan) {
  CUnlockForecast next;
  const CPathEvaluation& eval = plan.m_eval;
  // Tested before completeness, so the step that unlocks the last item still reports kNow.
  if (eval.m_nUnlocked > eval.m_nUnlockedBefore) {
    next.m_state = CUnlockForecast::State::kNow;
    return next;
  }
  if (eval.IsComplete(path.Items().size())) {
    next.m_state = CUnlockForecast::State::kNothingLeft;
    return next;
  }
  // What each measure short of its target still wants: presses typed at
  // all, presses typed right until its smoothed error rate is under the
  // target, and a speed that the course's own curve says takes so many
  // more minutes of practice to reach.
  std::vector<bool> arrSeen(path.Measures().size(), false);
  double dPressMinutes = 0;
  double dSpeedRatio = 1;
  std::vector<std::pair<double, std::size_t>> arrBlocking;
  for (int i = 0; i < eval.m_nUnlocked; ++i) {
    for (const std::size_t m : path.Items()[static_cast<std::size_t>(i)].m_arrMeasures) {
      // A measure shared by several items is counted once, or its minutes would be added twice.
      if (!eval.m_arrPractisable[m] || arrSeen[m]) continue;
      arrSeen[m] = true;
      const CConfidenceTarget target = path.TargetOf(m, plan.m_nTarget);
      const CConfidence& conf = plan.m_arrConfidence[m];
      if (target.IsMet(conf)) continue;
      arrBlocking.emplace_back(target.Level(conf), m);
      double dPresses = static_cast<double>(std::max<std::int64_t>(0, target.m_nLeastPresses - conf.m_nPresses));
      // Each right press shrinks the smoothed rate by 2^(-1/25), so falling from 0.10 to 0.05
      // takes 25 presses. One more is added because IsMet wants the rate strictly below the limit.
      // The larger count is taken, not the sum, since the same presses also fill up the least
      // number.
      if (conf.m_dErrorRate >= target.m_dMaxErrorRate && conf.HasPresses()) {
        dPresses = std::max(dPresses, std::ceil(CConfidenceModel::kHalfLife *
                                                std::log2(conf.m_dErrorRate / target.m_dMaxErrorRate)) + 1);
      }
      // A measure never typed has a time of 0, so the target time stands in for it.
      const double dMs = std::max(conf.m_dMs, target.m_dMs);
      // Dividing by the focus share counts the rest of the text too: 26 presses at 600 ms come to
      // 0.52 minutes. Presses add up over the measures, while for speed only the worst ratio is
      // kept.
      dPressMinutes += dPresses * dMs / kFocusShare / 60000.0;
      if (conf.HasPresses() && conf.m_dMs > target.m_dMs) dSpeedRatio = std::max(dSpeedRatio, conf.m_dMs / target.m_dMs);
    }
  }
  // Weakest level first; equal levels fall back to the path's order of measures.
  std::sort(arrBlocking.begin(), arrBlocking.end());
  for (const auto& [dLevel, m] : arrBlocking) next.m_arrBlocking.push_back(m);
  double dSpeedMinutes = 0;
  if (dSpeedRatio > 1) {
    // Speed grows as minutes^b: a factor r wants r^(1/b) times the practice so far.
    const CForecast& fit = plan.m_forecast;
    // A nearly flat curve would make 1/b explode. Written as a negated test, it also turns away
    // NaN. The blocking list is already filled at this return.
    if (!fit.HasCurve() || !(fit.m_dExponent > 0.01)) return next;  // kTooThin
    // With a ratio of 1.2, an exponent of 0.25 and 100 minutes so far, 1.2^4 is 2.07, so about 107
    // more minutes.
    dSpeedMinutes = fit.m_dMinutesNow * (std::pow(dSpeedRatio, 1 / fit.m_dExponent) - 1);
  }
  next.m_state = CUnlockForecast::State::kMinutes;
  // The larger of the two, because the same practice serves both needs.
  next.m_dMinutes = std::max(dPressMinutes, dSpeedMinutes);
  if (plan.m_forecast.m_dPaceMinutes > 0) next.m_dDays = next.m_dMinutes / plan.m_forecast.m_dPaceMinutes;
  return next;
}

std::string CAdaptivePractice::DisplayName(const CAdaptivePath& path, const std::string& strName) {
  // Only a single lowercase letter is raised; marks, digits and Wubi names pass unchanged.
  if (path.Course() == 1 && strName.size() == 1 && strName[0] >= 'a' && strName[0] <= 'z') {
    return std::string(1, static_cast<char>(strName[0] - 'a' + 'A'));
  }
  if (strName == "Shift") return gbk::Text(u8"大写");
  return strName;
}

std::string CAdaptivePractice::TargetLine(int nCourse, int nTarget) {
  if (nCourse == 1) {
    return gbk::Text(u8"目标：") + std::to_string(nTarget) + gbk::Text(u8" 个/分，错误率 5% 以下");
  }
  // Rounds to tenths of a second in whole numbers: 650 ms gives 7 and prints 0.7, 649 gives 0.6.
  // The characters a minute still come from the unrounded target.
  const int nTenths = (nTarget + 50) / 100;
  return gbk::Text(u8"目标：每个字根 ") + std::to_string(nTenths / 10) + "." + std::to_string(nTenths % 10) +
         gbk::Text(u8" 秒（约 ") + std::to_string(CAdaptivePath::WubiCharsPerMinute(nTarget)) +
         gbk::Text(u8" 字/分），错误率 5% 以下");
}

std::string CAdaptivePractice::Title(const CAdaptivePath& path, const CAdaptivePlan& plan) {
  const CPathEvaluation& eval = plan.m_eval;
  std::string strTitle = gbk::Text(u8"自适应练习");
  if (eval.m_bHasFocus) {
    strTitle += gbk::Text(u8" · 重点：") + DisplayName(path, path.MeasureName(eval.m_nFocusMeasure));
  }
  std::string strNew;
  // The items between the two counts are those this evaluation unlocked; when the counts are equal
  // the title leaves that part out.
  for (int i = eval.m_nUnlockedBefore; i < eval.m_nUnlocked; ++i) {
    if (!strNew.empty()) strNew += ' ';
    strNew += DisplayName(path, path.Items()[static_cast<std::size_t>(i)].m_strName);
  }
  if (!strNew.empty()) strTitle += gbk::Text(u8" · 新解锁：") + strNew;
  strTitle += gbk::Text(u8" · 已解锁 ") + std::to_string(eval.m_nUnlocked) + "/" + std::to_string(path.Items().size());
  return strTitle;
}
