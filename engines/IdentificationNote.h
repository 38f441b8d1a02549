#pragma once
// The note the 识别码 drill shows beside the code hint: the last stroke and
// the shape that give a character's 识别码, read from the decomposition
// table. Texts are GBK.
#include <string>
#include <string_view>

class CChaifenTable;

namespace identification {

// "末笔横 左右型" for 贴 typed MHKG: the code the learner types is the
// character's full code and ends in its 识别码. Empty for a character of
// four radicals or more, a key name or 成字字根, a character the table lacks,
// or a code that stops before the 识别码 (结 typed by its simple code XF).
std::string Note(const CChaifenTable& table, std::string_view gbkChar, std::string_view code);

}  // namespace identification
