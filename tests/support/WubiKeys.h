#pragma once
// The keys a script types through a Wubi lesson text: every character right
// up to the first of one character, which gets as many wrong letters as its
// code has, then (if asked) the character after it right again. Whole-program
// tests use it to put a character into the mistake book.
#include <string>
#include <vector>

#include "content/ContentKey.h"
#include "engines/CWubiCodeTable.h"
#include "engines/CWubiTypingEngine.h"
#include "platform/core/CFileSystem.h"

struct CWubiKeys {
  std::string m_strKeys;   // for a script's "type"
  std::string m_strCode;   // the code the table gives the character; empty if the text lacks it
  int m_nBefore = 0;       // coded characters typed right before it
};

inline CWubiKeys WubiKeysMistyping(const std::string& strRunDir, const std::string& strContentFile,
                                   const std::string& gbkChar, bool bTypeNext) {
  filesystem_paths::SetContentDir(strRunDir);
  const CWubiCodeTable table(content::ReadContentText(".\\wb\\wb.kxt"));
  const std::string strText = content::ReadContentText(strContentFile);
  CWubiKeys keys;
  std::vector<std::string> arrCodes;
  std::size_t nFrom = 0;
  std::size_t nAt = 0;
  while (CWubiTypingEngine::NextCodedChar(strText, nFrom, table, arrCodes, nAt)) {
    nFrom = nAt + 2;
    if (strText.compare(nAt, 2, gbkChar) != 0) {
      keys.m_strKeys += arrCodes.back();
      ++keys.m_nBefore;
      continue;
    }
    keys.m_strCode = arrCodes.back();
    keys.m_strKeys += std::string(keys.m_strCode.size(), keys.m_strCode[0] == 'y' ? 'z' : 'y');
    break;
  }
  if (!keys.m_strCode.empty() && bTypeNext && CWubiTypingEngine::NextCodedChar(strText, nFrom, table, arrCodes, nAt)) {
    keys.m_strKeys += arrCodes.back();
  }
  return keys;
}
