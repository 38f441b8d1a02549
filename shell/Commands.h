#pragma once
// The commands the program's windows post to one another (a command whose
// handler destroys its sender is posted, never sent). A control that posts
// its own identifier to its parent (a button, a list, a key of the
// on-screen keyboard) keeps that number with the page that gives it.
namespace commands {

// The menu bar to its course pane: an item was chosen (the bar's identifier).
constexpr int kMenuItemChosen = 153;

// A course pane to the main window: change to the other course.
constexpr int kToWubi = 162;
constexpr int kToEnglish = 161;

// A page to its course pane: show another page.
constexpr int kOpenKnowledge = 137;
constexpr int kOpenLessonMenu = 138;
constexpr int kOpenLessonSelection = 151;
constexpr int kShowAnalysis = 170;
constexpr int kShowResults = 171;
constexpr int kShowWeakPractice = 172;
constexpr int kShowDisplay = 173;
constexpr int kShowSettings = 174;
// The adaptive path, from the analysis page or free practice; and back to
// whichever of them opened it.
constexpr int kShowAdaptive = 176;
constexpr int kLeaveAdaptive = 177;

// Any lesson list to its page: a lesson was double-clicked.
constexpr int kLessonDoubleClicked = 135;

// A typing line or the game to itself: the text or the game is over.
constexpr int kTextDone = 148;
// The key drill, a typing line, the countdown or the game to the page that
// owns the session: the exercise is complete.
constexpr int kExerciseDone = 149;

}  // namespace commands
