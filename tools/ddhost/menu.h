// ddhost menu: the menu tree under one menu, as a person reads it.
#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "ddhost/items.h"

namespace ddhost {

// Prints the tree under `root`, a registered menu or edit display, as an indented outline, one
// entry a line: the entry's label in `lang` where its item has one, its name, kind and
// qualifiers, and a variable's current value where the host holds one; an entry whose reference
// named nothing gives the expression and why in place of the item. Then come the lines that the
// requests wrote to the error log, each such reference explained after the lines it wrote. A
// menu or edit display reached a second time is shown once and then only referred to, so no
// tree can loop. Every item is computed through the component as a host computes it;
// conditional entries follow the values the host holds. Returns the items whose request
// failed, with the failure.
std::vector<std::pair<std::string, host::Failure>> PrintMenuTree(std::ostream& out, memhost::Host& h,
                                                                 const host::Ptr<host::IDDDataModel>& model,
                                                                 const Registered& root, const std::string& lang);

}  // namespace ddhost
