#include "RegisterPages.h"

#include "CTutorApp.h"
#include "shell/CPageCatalog.h"

namespace pages_setup {

// Each page class is added here as it is built, for example:
//   catalog.Register(3, [&app](int nCourse) {
//     return std::make_unique<CHelpViewer>(nCourse, app.GetWubiKnowledgeText());
//   });
// The factory gets the course mode (1 English, 0 Wubi) and returns a page not
// yet created; the switcher creates it and hands it the user file name.
void RegisterPages(CPageCatalog& catalog, CTutorApp& app) {
  (void)catalog;
  (void)app;
}

}  // namespace pages_setup
