#pragma once
// The adaptive paths as the content folder gives them: the English one from
// its built-in order, the Wubi one from the key table's radical chart, the
// 拆分 table, the course's common characters and the two-character word
// sets. The page and dactyra-progress make their paths here, so both go the
// same way.
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "CAdaptivePath.h"

class CChaifenTable;

namespace pathcontent {

// The English path's words (PathWords.h).
std::span<const CPathWord> EnglishWords();

// The Wubi path; the 拆分 table is read from the content folder unless one
// is given. Nothing when a file cannot be read, with the reason in strError.
std::optional<CAdaptivePath> WubiPath(const CChaifenTable* pChaifen, std::string& strError);

// The two-character words of 词组练习's word sets, once each, in their order.
std::vector<std::string> TwoCharacterWords(const std::vector<std::string>& arrSetTexts);

}  // namespace pathcontent
