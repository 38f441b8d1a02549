#pragma once
// The English fingering course: English look, items ending with the change
// to the Wubi course (command 162), user file "<key>.kxen".
#include "CCoursePane.h"

class CEnglishPane : public CCoursePane {
 public:
  CEnglishPane();
};
