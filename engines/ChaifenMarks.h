#pragma once
// The keys and radicals of a character's 拆分 on the radical keyboard: each
// radical its code types marked on its key, and the keys of what follows
// the radicals (a 识别码, a 成字字根's strokes, a single stroke's L) marked
// as keys. The radical keyboard and the chart draw what this gives.
#include "CChaifenTable.h"
#include "CRadicalLayout.h"
#include "CRadicalMarks.h"

namespace chaifen_marks {

CRadicalMarks Of(const ChaifenEntry& entry, const CRadicalLayout& layout);

}  // namespace chaifen_marks
