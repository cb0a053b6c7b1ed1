// The two presets that every variable routine runs before it states its own class and handling.
#pragma once

#include "host/component.h"

namespace recipes {

// Sets all 13 class flags False, indices ascending.
void ResetClassFlags(host::Ptr<host::IKernel> k, host::Ptr<host::IComponentModel> m,
                     host::Ptr<host::IClassFlags>& flags);
// Sets the write flag, then the read flag, False.
void ResetHandling(host::Ptr<host::IKernel> k, host::Ptr<host::IComponentModel> m, host::Ptr<host::IVariable>& obj);

}  // namespace recipes
