#pragma once
// The settings of a user record as the program may use them. The record
// keeps whatever the file held; a value the settings page could never have
// stored (a hand-edited or damaged file) reads as that setting's default, so
// no sum, size or index is ever made from it. Values in range are kept
// exactly as they are.
#include "CUserSettings.h"

namespace recordbounds {

constexpr int kMinMinutes = 1;
constexpr int kMaxMinutes = 30;
constexpr int kDefaultMinutes = 5;
constexpr int kMinFontSize = 19;
constexpr int kMaxTypingFontSize = 41;
constexpr int kMaxGameFontSize = 33;
constexpr int kDefaultFontSize = 30;

int PracticeMinutes(const CUserSettings& record);
int TypingFontSize(const CUserSettings& record);
int GameFontSize(const CUserSettings& record);
// The exercise the exercise menu resumes at; out of range, the first one.
int Exercise(const CUserSettings& record);
// The lesson it resumes at: a lesson past the course's end is kept (it
// records nothing and leads to the next one), one below 1 is lesson 1.
int Lesson(const CUserSettings& record);
// The lesson after nLesson, stopping at the largest number a record holds.
int NextLesson(int nLesson);

}  // namespace recordbounds
