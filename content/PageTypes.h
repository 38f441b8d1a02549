#pragma once
// The page types: which page a course pane shows, as the user record stores
// them (the next start opens the stored page). The analysis page and
// weak-spot practice are never stored: a start that finds them opens no
// page, and the record keeps the types every version reads.
namespace pagetypes {

constexpr int kLessonSelection = 1;
constexpr int kLessonMenu = 2;
constexpr int kKnowledge = 3;
constexpr int kResults = 4;
constexpr int kFreePractice = 6;
constexpr int kSettings = 7;
// Reached from the results table only.
constexpr int kAnalysis = 8;
// Started from the analysis page; it ends back there.
constexpr int kWeakPractice = 9;
// 显示与辅助, reached from the settings page only; the record keeps the
// settings page.
constexpr int kDisplay = 10;
// The adaptive path, started from the analysis page or free practice; it
// ends back on the page it came from.
constexpr int kAdaptive = 11;

}  // namespace pagetypes
