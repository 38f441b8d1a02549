#include "ChaifenMarks.h"

#include <algorithm>

namespace chaifen_marks {

namespace {

// Marks the radical on the key of its letter, or the key alone where the
// chart does not show it there.
void MarkRadical(CRadicalMarks& marks, const CRadicalLayout& layout, char chLetter, const std::string& strRadical) {
  const RadicalKey* pKey = layout.Find(chLetter);
  if (pKey != nullptr) {
    const auto it = std::find(pKey->m_arrRadicals.begin(), pKey->m_arrRadicals.end(), strRadical);
    if (it != pKey->m_arrRadicals.end()) {
      marks.MarkRadical(chLetter, static_cast<std::size_t>(it - pKey->m_arrRadicals.begin()));
      return;
    }
  }
  marks.MarkKey(chLetter);
}

}  // namespace

CRadicalMarks Of(const ChaifenEntry& entry, const CRadicalLayout& layout) {
  CRadicalMarks marks;
  const std::string& strCode = entry.m_strCode;
  if (strCode.empty() || entry.m_arrRadicals.empty()) return marks;
  if (entry.m_kind != ChaifenKind::kRadicals) {
    // One radical, its key first; the rest of the code is strokes or its key again.
    MarkRadical(marks, layout, strCode[0], entry.m_arrRadicals.front());
    for (std::size_t n = 1; n < strCode.size(); ++n) marks.MarkKey(strCode[n]);
    return marks;
  }
  std::size_t nLetter = 0;
  for (std::size_t n = 0; n < entry.m_arrRadicals.size() && nLetter < strCode.size(); ++n) {
    if (entry.IsCoded(n)) MarkRadical(marks, layout, strCode[nLetter++], entry.m_arrRadicals[n]);
  }
  if (const char chKey = entry.IdentificationKey()) marks.MarkKey(chKey);
  return marks;
}

}  // namespace chaifen_marks
