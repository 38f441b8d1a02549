#include "DialogTemplates.h"

#include <map>

#include "resources/CResourceRegistry.h"

namespace dialogtemplates {

const DialogTemplate& Find(int nId) {
  if (const DialogTemplate* pTemplate = resources::FindDialog(nId)) return *pTemplate;
  static std::map<int, DialogTemplate> s_arrEmpty;
  DialogTemplate& empty = s_arrEmpty[nId];
  empty.m_nResourceId = nId;
  return empty;
}

}  // namespace dialogtemplates
