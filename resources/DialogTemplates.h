#pragma once
// The program's four dialog templates.
#include <vector>

#include "../platform/dialogs/DialogTemplate.h"

namespace resources::detail {

const std::vector<DialogTemplate>& AllDialogs();

}  // namespace resources::detail
