#pragma once
// The program's string table (GBK), sorted by number.
#include <string>
#include <utility>
#include <vector>

namespace resources::detail {

// nullptr when the table has no entry nId.
const std::string* FindString(int nId);
const std::vector<std::pair<int, std::string>>& AllStrings();

}  // namespace resources::detail
