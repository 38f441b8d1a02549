/*
 * Words an adaptive plan as a fixed set of GBK lines, one per row of the page. Lines calls one
 * helper for each part, and all of them read the same path and plan without changing them. Two
 * kinds of index run through the code: items count along the path in unlocking order, while
 * measures index both the plan's confidences and the path's names and targets. The Chinese
 * literals are UTF-8 and go through gbk::Text before they are joined.
 */
#include "AdaptiveText.h"

#include <cmath>

#include "CAdaptiveLayout.h"
#include "learner/ForecastText.h"
#include "platform/gfx/CGbk.h"

namespace adaptivetext {

namespace {

constexpr int kListedItems = 24;     // English: the unlocked keys named
constexpr std::size_t kShortListed = 6;

std::string Name(const CAdaptivePath& path, const std::string& strName) {
  return CAdaptivePractice::DisplayName(path, strName);
}

std::string Unlocked(const CAdaptivePath& path, const CPathEvaluation& eval) {
  // The unlocked items are the first m_nUnlocked of the path, so comparing an index with that
  // count tells whether an item is unlocked.
  const std::vector<CPathItem>& arrItems = path.Items();
  std::string strLine = gbk::Text(u8"已解锁 ") + std::to_string(eval.m_nUnlocked) + "/" + std::to_string(arrItems.size());
  if (path.Course() == 1) {
    strLine += gbk::Text(u8"：");
    for (int i = 0; i < eval.m_nUnlocked && i < kListedItems; ++i) {
      strLine += (i > 0 ? " " : "") + Name(path, arrItems[static_cast<std::size_t>(i)].m_strName);
    }
    if (eval.m_nUnlocked > kListedItems) strLine += gbk::Text(u8" …");
    return strLine;
  }
  // Wubi: how far each tier has come.
  struct CTier {
    PathTier m_tier;
    const char8_t* m_pszName;
    int m_nDone = 0;
    int m_nAll = 0;
  };
  CTier arrTiers[] = {{PathTier::kRadicals, u8"字根"}, {PathTier::kOneKey, u8"一级简码"}, {PathTier::kTwoKey, u8"二级简码"},
                      {PathTier::kWords, u8"词组"}};
  for (std::size_t i = 0; i < arrItems.size(); ++i) {
    for (CTier& tier : arrTiers) {
      if (arrItems[i].m_tier != tier.m_tier) continue;
      ++tier.m_nAll;
      if (static_cast<int>(i) < eval.m_nUnlocked) ++tier.m_nDone;
    }
  }
  for (const CTier& tier : arrTiers) {
    // A tier with no items on this path is left out rather than shown as 0/0.
    if (tier.m_nAll == 0) continue;
    strLine += gbk::Text(u8" · ") + gbk::Text(tier.m_pszName) + " ";
    // Words are shown as a whole, unlocked as soon as one of them is; the other tiers show a count
    // such as 20/25.
    strLine += tier.m_tier == PathTier::kWords
                   ? gbk::Text(tier.m_nDone > 0 ? u8"已解锁" : u8"未解锁")
                   : std::to_string(tier.m_nDone) + "/" + std::to_string(tier.m_nAll);
  }
  return strLine;
}

std::string Ms(double dMs) { return std::to_string(std::lround(dMs)) + gbk::Text(u8"毫秒"); }

std::string Focus(const CAdaptivePath& path, const CAdaptivePlan& plan) {
  const CPathEvaluation& eval = plan.m_eval;
  // Without a focus the measure index is not used, so this must come before the lookups below.
  if (!eval.m_bHasFocus) return gbk::Text(u8"还没有可以练的");
  const std::size_t m = eval.m_nFocusMeasure;
  const CConfidence& conf = plan.m_arrConfidence[m];
  std::string strLine = gbk::Text(u8"重点：") + Name(path, path.MeasureName(m));
  if (!conf.HasPresses()) {
    strLine += gbk::Text(u8" · 还没练过");
  } else {
    strLine += gbk::Text(u8" · ") + Ms(conf.m_dMs) + gbk::Text(u8" · 错 ") +
               std::to_string(std::lround(conf.m_dErrorRate * 100)) + "%" + gbk::Text(u8" · 近 ") +
               std::to_string(conf.m_nPresses) + gbk::Text(u8" 次");
  }
  std::string strNew;
  // Names what this evaluation added: with 6 unlocked before and 8 now, the items at indexes 6 and
  // 7. Each name brings a leading space, and the first space is dropped when the names are joined
  // to the line.
  for (int i = eval.m_nUnlockedBefore; i < eval.m_nUnlocked; ++i) {
    strNew += " " + Name(path, path.Items()[static_cast<std::size_t>(i)].m_strName);
  }
  if (!strNew.empty()) strLine += gbk::Text(u8"　　新解锁：") + strNew.substr(1);
  return strLine;
}

std::string Next(const CAdaptivePath& path, const CAdaptivePlan& plan) {
  const CPathEvaluation& eval = plan.m_eval;
  const CUnlockForecast& next = plan.m_next;
  // These two states return before the next item is looked up. With everything unlocked,
  // m_nUnlocked equals the number of items and would index past the end of the path.
  switch (next.m_state) {
    case CUnlockForecast::State::kNothingLeft: return gbk::Text(u8"全部解锁了：每次练习都练最弱的一项。");
    case CUnlockForecast::State::kNow:
      return gbk::Text(u8"这次解锁了新的一项：先把它练熟，其余的也要保持在目标以内。");
    case CUnlockForecast::State::kTooThin:
    case CUnlockForecast::State::kMinutes: break;
  }
  std::string strLine = gbk::Text(u8"下一个：") + Name(path, path.Items()[static_cast<std::size_t>(eval.m_nUnlocked)].m_strName) +
                        gbk::Text(u8" · 已解锁的都达到目标就解锁 · ");
  if (next.m_state == CUnlockForecast::State::kTooThin) return strLine + forecasttext::TooThinSentence();
  // Rounded up, and at least 1, so the learner is never told 0 minutes: 12.1 gives 13 and 0 gives
  // 1.
  const long nMinutes = std::max(1L, std::lround(std::ceil(next.m_dMinutes)));
  strLine += gbk::Text(u8"约再练 ") + std::to_string(nMinutes) + gbk::Text(u8" 分钟");
  // A negative number of days means there is no estimate in days, and the minutes then stand
  // alone.
  if (next.m_dDays >= 0) {
    const long nDays = std::max(1L, std::lround(std::ceil(next.m_dDays)));
    strLine += gbk::Text(u8"（约 ") + std::to_string(nDays) + gbk::Text(u8" 天）");
  }
  return strLine;
}

std::string Shorts(const CAdaptivePath& path, const CAdaptivePlan& plan) {
  const std::vector<std::size_t>& arrBlocking = plan.m_next.m_arrBlocking;
  if (arrBlocking.empty()) return {};
  std::string strLine = gbk::Text(u8"还没达到目标：");
  for (std::size_t i = 0; i < arrBlocking.size() && i < kShortListed; ++i) {
    strLine += (i > 0 ? gbk::Text(u8" · ") : std::string()) + ShortOf(path, plan, arrBlocking[i]);
  }
  // The number is the total, not the remainder: with 9 blocking measures, six are named and the
  // line ends with 9.
  if (arrBlocking.size() > kShortListed) {
    strLine += gbk::Text(u8" 等 ") + std::to_string(arrBlocking.size()) + gbk::Text(u8" 项");
  }
  return strLine;
}

}  // namespace

std::string ShortOf(const CAdaptivePath& path, const CAdaptivePlan& plan, std::size_t nMeasure) {
  const CConfidence& conf = plan.m_arrConfidence[nMeasure];
  const CConfidenceTarget target = path.TargetOf(nMeasure, plan.m_nTarget);
  std::string strItem = Name(path, path.MeasureName(nMeasure)) + " ";
  // The first shortfall found is the one told: presses, then errors, then time. An error rate
  // equal to the limit still counts as short. The time is the fallback and is not checked against
  // the target, so callers should pass a measure that is known to be short.
  if (conf.m_nPresses < target.m_nLeastPresses) {
    return strItem + std::to_string(conf.m_nPresses) + "/" + std::to_string(target.m_nLeastPresses) + gbk::Text(u8"次");
  }
  if (conf.m_dErrorRate >= target.m_dMaxErrorRate) {
    return strItem + gbk::Text(u8"错") + std::to_string(std::lround(conf.m_dErrorRate * 100)) + "%";
  }
  return strItem + Ms(conf.m_dMs);
}

std::vector<std::string> Lines(const CAdaptivePath& path, const CAdaptivePlan& plan) {
  std::vector<std::string> arrLines(CAdaptiveLayout::kLines);
  arrLines[0] = Unlocked(path, plan.m_eval);
  arrLines[1] = Focus(path, plan);
  arrLines[2] = CAdaptivePractice::TargetLine(path.Course(), plan.m_nTarget);
  arrLines[3] = Next(path, plan);
  arrLines[4] = Shorts(path, plan);
  const std::string strUnit = gbk::Text(path.Course() == 1 ? u8"个/分" : u8"字/分");
  arrLines[5] = gbk::Text(u8"到目标速度：") + forecasttext::ForecastSentence(plan.m_forecast, strUnit);
  arrLines[6] = gbk::Text(path.Course() == 1 ? u8"按 Enter 开始练习，Esc 返回。练习的词只用已解锁的键。"
                                             : u8"按 Enter 开始练习，Esc 返回。练习的字只用已解锁的字根。");
  return arrLines;
}

}  // namespace adaptivetext
