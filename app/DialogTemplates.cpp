/*
 * Copies the registered template, or returns a blank one that still carries the number asked for.
 */
#include "DialogTemplates.h"

#include "resources/CResourceRegistry.h"

namespace dialogtemplates {

DialogTemplate Find(int nId) {
  if (const DialogTemplate* pTemplate = resources::FindDialog(nId)) return *pTemplate;
  DialogTemplate empty;
  empty.m_nResourceId = nId;
  return empty;
}

}  // namespace dialogtemplates
