#pragma once
// Checks entries of the decomposition table against the radical chart and
// a character's full code, as far as the program's own files allow: each
// radical on its key, the keys the code takes, the 识别码 against the
// structure, a 成字字根's strokes, a 键名 and a 单笔画. (That the 识别码 is the
// one of the character's last stroke is proved at build time, against the
// stroke dictionary the program does not ship.) Texts are GBK.
#include <map>
#include <string>
#include <string_view>

#include "CChaifenTable.h"

class CRadicalLayout;

class CChaifenCheck {
 public:
  explicit CChaifenCheck(const CRadicalLayout& layout);

  // What is wrong with entry given the character's full code (lower case),
  // in one line; empty when nothing is.
  std::string Check(const ChaifenEntry& entry, std::string_view strFullCode) const;

 private:
  std::map<std::string, char> m_mapKeys;  // radical -> its key letter
};
