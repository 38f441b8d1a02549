#pragma once
// dactyra --import: files taken into the learner's own texts without a
// window. One line for each file, on standard output when it was taken (in
// which encoding, under which title, for which course; for Wubi, what the
// report before practice will say) and on standard error when not (why).
#include <cstdio>
#include <string>
#include <vector>

class CCommonChars;
class CTextLibrary;

namespace import_texts {

// The Wubi code table (GBK) and the common list may be empty: the counts
// are then left out. 0 when every file was taken or was there already.
int Run(const std::vector<std::string>& arrFiles, CTextLibrary& library, const std::string& gbkCodeTable,
        const CCommonChars& common, std::FILE* pOut, std::FILE* pErr);

}  // namespace import_texts
