/*
 * Gathers the word lists and tables that the learning paths are built from. English words come
 * straight from a compiled-in array, while WubiPath reads and parses content files, passes the
 * word sets through TwoCharacterWords and hands everything to CAdaptivePath::Wubi. Read faults and
 * empty tables end as an empty result with a message.
 */
#include "CPathContent.h"

#include <set>

#include "PathWords.h"
#include "WubiPracticeChars.h"
#include "content/ContentKey.h"
#include "engines/CChaifenTable.h"
#include "engines/CKeyTable.h"
#include "engines/CRadicalLayout.h"
#include "platform/core/CFileFault.h"

namespace pathcontent {

namespace {

constexpr const char* kKeyTableFile = ".\\wb\\wb_e.kxt";
constexpr const char* kChaifenFile = ".\\wb\\chaifen.kxt";
constexpr const char* kTwoCharacterSets[] = {".\\wb\\Cz21.kxt", ".\\wb\\Cz22.kxt", ".\\wb\\Cz23.kxt", ".\\wb\\Cz24.kxt"};

}  // namespace

std::span<const CPathWord> EnglishWords() { return {kPathWords, kPathWordCount}; }

// The set only detects repeats; the vector keeps the order of first appearance across all texts.
std::vector<std::string> TwoCharacterWords(const std::vector<std::string>& arrSetTexts) {
  std::vector<std::string> arrWords;
  std::set<std::string> seen;
  for (const std::string& strText : arrSetTexts) {
    std::size_t i = 0;
    while (i < strText.size()) {
      const std::size_t nEnd = strText.find_first_of(" \r\n\t", i);
      const std::string strWord = strText.substr(i, nEnd == std::string::npos ? std::string::npos : nEnd - i);
      i = nEnd == std::string::npos ? strText.size() : nEnd + 1;
      // Two double-byte characters make four bytes, with lead bytes at 0 and 2. The second bytes
      // go unchecked, since in GBK they may be below 0x81.
      const bool bTwo = strWord.size() == 4 && static_cast<unsigned char>(strWord[0]) >= 0x81 &&
                        static_cast<unsigned char>(strWord[2]) >= 0x81;
      if (bTwo && seen.insert(strWord).second) arrWords.push_back(strWord);
    }
  }
  return arrWords;
}

std::optional<CAdaptivePath> WubiPath(const CChaifenTable* pChaifen, std::string& strError) {
  CKeyTable keys;
  CChaifenTable chaifen;
  std::vector<std::string> arrSets;
  try {
    keys.Parse(content::ReadContentText(kKeyTableFile));
    if (pChaifen == nullptr) {
      if (!chaifen.Parse(content::ReadContentText(kChaifenFile), &strError)) return std::nullopt;
      pChaifen = &chaifen;
    }
    for (const char* pszSet : kTwoCharacterSets) arrSets.push_back(content::ReadContentText(pszSet));
  } catch (const CFileFault& fault) {
    strError = fault.Message();
    return std::nullopt;
  }
  CRadicalLayout layout;
  layout.Parse(keys);
  // Files can be readable and still yield no entries, so this is checked separately from the read
  // faults.
  if (layout.GetKeys().empty() || pChaifen->GetEntries().empty()) {
    strError = "the Wubi key table or 拆分 table holds nothing";
    return std::nullopt;
  }
  return CAdaptivePath::Wubi(layout, *pChaifen, {kWubiPracticeChars, kWubiPracticeCharCount}, TwoCharacterWords(arrSets));
}

}  // namespace pathcontent
