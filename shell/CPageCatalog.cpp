/*
 * Keeps page factories by type in a map, where a later registration replaces an earlier one, and
 * runs them on request.
 */
#include "CPageCatalog.h"

void CPageCatalog::Register(int nPageType, Factory factory) { m_arrFactories[nPageType] = std::move(factory); }

bool CPageCatalog::Has(int nPageType) const { return m_arrFactories.count(nPageType) != 0; }

std::unique_ptr<CContentPage> CPageCatalog::MakePage(int nPageType, int nCourse) const {
  auto it = m_arrFactories.find(nPageType);
  // Calling an empty std::function would throw, so it counts as unregistered.
  if (it == m_arrFactories.end() || !it->second) return nullptr;
  return it->second(nCourse);
}
