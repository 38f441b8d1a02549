#include "RegisterPages.h"

#include <memory>

#include "CTutorApp.h"
#include "content/PageTypes.h"
#include "learner/CWubiDictionary.h"
#include "pages/CFreePracticeMenu.h"
#include "platform/core/CFileLocations.h"
#include "pages/CHelpViewer.h"
#include "pages/CLessonMenu.h"
#include "pages/CLessonPane.h"
#include "pages/CAdaptivePage.h"
#include "pages/CWeakPracticePage.h"
#include "results/CAnalysisView.h"
#include "results/CDisplayPage.h"
#include "results/CResultsView.h"
#include "results/CSettingsPage.h"
#include "shell/CPageCatalog.h"

namespace pages_setup {

namespace {

// An exercise page counts its exercises in the application's history, its
// Wubi typing lines look characters up in the code table the application
// read at start-up (and their coach in the 拆分 table, read when the first
// Wubi page opens), and its 实战练习 asks the application for the input
// method's table when one starts; fnMore gives a kind of page what else it
// needs.
template <class TPage>
void RegisterExercisePage(CPageCatalog& catalog, int nPageType, CTutorApp& app,
                          void (*fnMore)(TPage&, CTutorApp&) = nullptr) {
  catalog.Register(nPageType, [&app, fnMore](int nCourse) {
    auto pPage = std::make_unique<TPage>(nCourse);
    if (nCourse != 1) {
      pPage->GetSession().SetWubiCodeTable(app.GetWubiCodeTable());
      pPage->GetSession().SetWubiRankTable(app.GetWubiRankTable());
      pPage->GetSession().SetChaifenTable(app.GetChaifenTable());
      // The history tells the radical of each code letter typed by the same table.
      app.GetLearnerHistory().SetChaifenTable(app.GetChaifenTable());
      pPage->SetPhraseTableSource([&app] { return app.GetPhraseTable(); });
    }
    pPage->SetLearnerHistory(&app.GetLearnerHistory());
    if (fnMore != nullptr) fnMore(*pPage, app);
    return pPage;
  });
}

}  // namespace

// Each page class is added here as it is built. The factory gets the course mode (1 English, 0 Wubi) and returns a page not
// yet created; the switcher creates it and hands it the user file name.
void RegisterPages(CPageCatalog& catalog, CTutorApp& app) {
  catalog.Register(pagetypes::kLessonSelection, [](int nCourse) { return std::make_unique<CLessonPane>(nCourse); });
  RegisterExercisePage<CLessonMenu>(catalog, pagetypes::kLessonMenu, app);
  // The Wubi text is asked for when the page opens: the application reads it
  // at start-up, after the catalog is filled.
  catalog.Register(pagetypes::kKnowledge, [&app](int nCourse) {
    auto pPage = std::make_unique<CHelpViewer>(nCourse, nCourse == 1 ? std::string() : app.GetWubiKnowledgeText());
    if (nCourse != 1) {
      const std::string strWubiDir = CFileLocations::Join(app.GetFileLocations().GetContentDir(), "wb");
      pPage->SetLookupTables(CFileLocations::Join(strWubiDir, CWubiDictionary::kFileName), app.GetWubiCodeTable(),
                             app.GetChaifenTable());
    }
    return pPage;
  });
  catalog.Register(pagetypes::kResults, [](int nCourse) { return std::make_unique<CResultsView>(nCourse); });
  // Free practice lists the learner's own texts too.
  RegisterExercisePage<CFreePracticeMenu>(catalog, pagetypes::kFreePractice, app,
                                          [](CFreePracticeMenu& page, CTutorApp& tutor) {
                                            page.SetOwnTexts(tutor.GetOwnTextTools());
                                          });
  catalog.Register(pagetypes::kSettings, [](int nCourse) { return std::make_unique<CSettingsPage>(nCourse); });
  // 显示与辅助, reached from the settings page.
  catalog.Register(pagetypes::kDisplay, [](int nCourse) { return std::make_unique<CDisplayPage>(nCourse); });
  // The learning analysis, reached from the results table only.
  catalog.Register(pagetypes::kAnalysis, [&app](int nCourse) {
    auto pPage = std::make_unique<CAnalysisView>(nCourse);
    pPage->SetLearnerHistory(&app.GetLearnerHistory());
    if (nCourse != 1) {
      const std::string strWubiDir = CFileLocations::Join(app.GetFileLocations().GetContentDir(), "wb");
      pPage->SetWubiTables(app.GetWubiCodeTable(), CFileLocations::Join(strWubiDir, CWubiDictionary::kFileName));
      pPage->SetChaifenTable(app.GetChaifenTable());
    }
    return pPage;
  });
  // Weak-spot practice, started from the analysis page.
  RegisterExercisePage<CWeakPracticePage>(catalog, pagetypes::kWeakPractice, app);
  // The adaptive path, from the analysis page or free practice.
  RegisterExercisePage<CAdaptivePage>(catalog, pagetypes::kAdaptive, app, [](CAdaptivePage& page, CTutorApp& tutor) {
    if (page.GetCourse() != 1) page.SetChaifenTable(tutor.GetChaifenTable());
  });
}

}  // namespace pages_setup
