#pragma once
// The Wubi course: Wubi look, pages made in Wubi mode, items ending with the
// change to the English course (command 161), user file "<key>.kxwb".
#include "CCoursePane.h"

class CWubiPane : public CCoursePane {
 public:
  CWubiPane();
};
