#pragma once
// Why a Wubi code was typed wrong, as a Wubi teacher beside the learner
// would say it: from the character, the code the exercise judges (its
// shortest), the letters typed and the character's 拆分, which letter went
// wrong and what kind of fault that is (a radical on another key, the
// radicals out of order, the 识别码 left out or wrong, a full code typed
// where the simple code is judged or the reverse ...), with the one short
// line the learner reads ("第2码：又在C，打成了D"). No screen and no state:
// a value in, a value out.
#include <string>
#include <string_view>

#include "CChaifenTable.h"

enum class CodeFault {
  kNone,                    // typed as judged
  kWrongRadicalKey,         // 第2码：又在C，打成了D
  kWrongStrokeKey,          // a 成字字根's stroke, a 单笔画's L: 第2码：首笔一在G，打成了H
  kRadicalOrder,            // the radicals' keys out of writing order
  kMissingIdentification,   // 少了识别码G：末笔一，左右型
  kWrongIdentification,     // 识别码是G，打成了F：末笔一，左右型
  kFullForShort,            // the full code begun where the simple code is judged
  kShortForFull,            // stopped after a few letters where more are judged
  kWrongShortKey,           // the key of a 一级简码 that is none of its radicals'
  kUpperCase,               // the right letter in upper case: Caps Lock is on
  kWrongKey,                // a wrong letter of a character without a 拆分
};

struct CCodeDiagnosis {
  CodeFault m_fault = CodeFault::kNone;
  int m_nPosition = -1;    // the letter of the judged code where it went wrong, from 0; -1 for none
  char m_chExpected = 0;   // that letter, upper case; 0 for none
  char m_chTyped = 0;      // what was typed there, upper case ('_' a space); 0 when nothing was
  std::string m_strPart;   // GBK: the radical or stroke that letter stands for, if any
  std::string m_strLine;   // GBK: the line the learner reads; empty for kNone

  bool operator==(const CCodeDiagnosis&) const = default;
};

// One character as it was typed.
struct CCodeAttempt {
  std::string_view m_strChar;    // GBK, two bytes
  std::string_view m_strJudged;  // the code the exercise judges, lower case
  // The letters typed for it, as the typing line keeps them: a space as
  // '_' (after a letter it ends the code, as an input method's Space
  // would), Enter as '\r', anything else that prints nothing as '?'.
  std::string_view m_strTyped;
  // The character before it and its judged code, when it was typed just
  // before: letters of its full code typed past its simple code spill
  // into this one. Empty when there is none.
  std::string_view m_strPreviousChar;
  std::string_view m_strPreviousJudged;
};

class CCodeDiagnoser {
 public:
  // pTable: the 拆分 of the characters (not owned); null or a character
  // missing from it gives only the letters' faults.
  explicit CCodeDiagnoser(const CChaifenTable* pTable) : m_pTable(pTable) {}

  CCodeDiagnosis Diagnose(const CCodeAttempt& attempt) const;
  CCodeDiagnosis Diagnose(std::string_view strChar, std::string_view strJudged, std::string_view strTyped) const {
    return Diagnose(CCodeAttempt{strChar, strJudged, strTyped, {}, {}});
  }

  // A code as the learner reads it: upper case.
  static std::string Upper(std::string_view strCode);

 private:
  const ChaifenEntry* Find(std::string_view strChar) const {
    return m_pTable == nullptr ? nullptr : m_pTable->Find(strChar);
  }
  // The previous character's full code spilt into this one.
  bool SpiltFromPrevious(const CCodeAttempt& attempt, std::string_view strTyped, CCodeDiagnosis& out) const;

  const CChaifenTable* m_pTable;
};
