/*
 * Looks a character up and joins its last-stroke and shape names into one GBK string.
 */
#include "IdentificationNote.h"

#include "CChaifenTable.h"
#include "platform/gfx/CGbk.h"

namespace identification {

std::string Note(const CChaifenTable& table, std::string_view gbkChar, std::string_view code) {
  const ChaifenEntry* pEntry = table.Find(gbkChar);
  // The null test must stay first, since the other two read through pEntry.
  if (pEntry == nullptr || pEntry->IdentificationKey() == 0 || code != pEntry->m_strCode) return {};
  static const std::string strLastStroke = gbk::Text(u8"末笔");
  return strLastStroke + CChaifenTable::StrokeName(pEntry->LastStrokeZone()) + " " +
         CChaifenTable::ShapeName(pEntry->m_nShape);
}

}  // namespace identification
