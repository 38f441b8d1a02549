#include "RegisterPages.h"

#include <memory>

#include "CTutorApp.h"
#include "learner/CWubiDictionary.h"
#include "pages/CFreePracticeMenu.h"
#include "platform/core/CFileLocations.h"
#include "pages/CHelpViewer.h"
#include "pages/CLessonMenu.h"
#include "pages/CLessonPane.h"
#include "pages/CWeakPracticePage.h"
#include "results/CAnalysisView.h"
#include "results/CResultsView.h"
#include "results/CSettingsPage.h"
#include "shell/CPageCatalog.h"

namespace pages_setup {

namespace {

// An exercise page counts its exercises in the application's history, and
// its Wubi typing lines look characters up in the code table the
// application read at start-up.
template <class TPage>
void RegisterExercisePage(CPageCatalog& catalog, int nPageType, CTutorApp& app) {
  catalog.Register(nPageType, [&app](int nCourse) {
    auto pPage = std::make_unique<TPage>(nCourse);
    if (nCourse != 1) pPage->GetSession().SetWubiCodeTable(app.GetWubiCodeTable());
    pPage->SetLearnerHistory(&app.GetLearnerHistory());
    return pPage;
  });
}

}  // namespace

// Each page class is added here as it is built. The factory gets the course mode (1 English, 0 Wubi) and returns a page not
// yet created; the switcher creates it and hands it the user file name.
void RegisterPages(CPageCatalog& catalog, CTutorApp& app) {
  catalog.Register(1, [](int nCourse) { return std::make_unique<CLessonPane>(nCourse); });
  RegisterExercisePage<CLessonMenu>(catalog, 2, app);
  // The Wubi text is asked for when the page opens: the application reads it
  // at start-up, after the catalog is filled.
  catalog.Register(3, [&app](int nCourse) {
    return std::make_unique<CHelpViewer>(nCourse, nCourse == 1 ? std::string() : app.GetWubiKnowledgeText());
  });
  catalog.Register(4, [](int nCourse) { return std::make_unique<CResultsView>(nCourse); });
  RegisterExercisePage<CFreePracticeMenu>(catalog, 6, app);
  catalog.Register(7, [](int nCourse) { return std::make_unique<CSettingsPage>(nCourse); });
  // The learning analysis, reached from the results table only.
  catalog.Register(8, [&app](int nCourse) {
    auto pPage = std::make_unique<CAnalysisView>(nCourse);
    pPage->SetLearnerHistory(&app.GetLearnerHistory());
    if (nCourse != 1) {
      const std::string strWubiDir = CFileLocations::Join(app.GetFileLocations().GetContentDir(), "wb");
      pPage->SetWubiTables(app.GetWubiCodeTable(), CFileLocations::Join(strWubiDir, CWubiDictionary::kFileName));
    }
    return pPage;
  });
  // Weak-spot practice, started from the analysis page.
  RegisterExercisePage<CWeakPracticePage>(catalog, 9, app);
}

}  // namespace pages_setup
