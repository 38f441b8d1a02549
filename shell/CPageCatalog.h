#pragma once
// Which page class serves each page type. The application registers one
// factory per type it has a page for; the switcher asks the catalog for a new
// page. A type nobody registered makes no page, so the pane simply shows
// nothing there.
#include <functional>
#include <map>
#include <memory>

#include "CContentPage.h"

class CPageCatalog {
 public:
  // nCourse: 1 English, 0 Wubi.
  using Factory = std::function<std::unique_ptr<CContentPage>(int nCourse)>;

  void Register(int nPageType, Factory factory);
  bool Has(int nPageType) const;
  // A new, not yet created page; nullptr when the type has no page class.
  std::unique_ptr<CContentPage> MakePage(int nPageType, int nCourse) const;

 private:
  std::map<int, Factory> m_arrFactories;
};
