#pragma once
// dactyra-content chaifen: the decomposition table (拆分表) on the command
// line, read from the content folder of the working directory.
//   chaifen CHAR...         the radicals, codes and structure of each character
//   chaifen --check [TABLE] the table against the key table, the full codes
//                           and the texts of the course, with its coverage
#include <ostream>
#include <string>
#include <vector>

namespace chaifen_command {

// Runs the command with its arguments (those after "chaifen"); returns the
// exit status: 0, 1 when a character has no entry or the check finds a fault,
// 2 for a wrong command line.
int Run(const std::vector<std::string>& arrArgs, std::ostream& out, std::ostream& err);

}  // namespace chaifen_command
