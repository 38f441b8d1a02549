#pragma once
// Titles and descriptions of the twenty Wubi lessons, shown on the lesson
// selection page. The English course takes its titles from the string table.
#include <string>

namespace wubitexts {

// nIndex is the 0-based lesson index (lesson 1 is 0). Both return GBK bytes;
// an index outside 0..19 gives an empty string.
const std::string& WubiLessonTitle(int nIndex);

// The description uses "\n" line breaks and ends with the paragraph that
// tells the learner how to start the lesson. Lessons 3-5 hold radicals in the
// GBK user-defined area (lead byte 0xAE).
const std::string& WubiLessonDescription(int nIndex);

}  // namespace wubitexts
