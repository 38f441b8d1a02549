#pragma once
// The one place that tells the course panes which class serves each page
// type (1 lesson selection, 2 lesson exercise menu, 3 knowledge page,
// 4 results table, 6 free practice, 7 settings).
class CPageCatalog;
class CTutorApp;

namespace pages_setup {

void RegisterPages(CPageCatalog& catalog, CTutorApp& app);

}  // namespace pages_setup
