#pragma once
// The lines of figures on the adaptive path's page (GBK), made from its
// plan so that their wording can be checked without drawing: what is
// unlocked, the focus, the target, the next unlock and how far it is, what
// is still short of the target, the forecast to the target speed, and how
// to go on.
#include <string>
#include <vector>

#include "learner/CAdaptivePractice.h"

namespace adaptivetext {

// CAdaptiveLayout::kLines lines.
std::vector<std::string> Lines(const CAdaptivePath& path, const CAdaptivePlan& plan);
// One measure short of its target, by what it lacks: "E 12/20次", "E 错8%", "E 420毫秒".
std::string ShortOf(const CAdaptivePath& path, const CAdaptivePlan& plan, std::size_t nMeasure);

}  // namespace adaptivetext
