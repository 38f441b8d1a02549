#pragma once
// The dialog template of a resource number, or an empty one of that number
// when the resources lack it (the dialog then opens bare instead of the
// program stopping).
#include "platform/dialogs/DialogTemplate.h"

namespace dialogtemplates {

DialogTemplate Find(int nId);

}  // namespace dialogtemplates
