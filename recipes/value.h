// Reading another item's current value through the kernel.
#pragma once

#include <string_view>

#include "host/component.h"

namespace recipes {

// A new item reference, initialised with the name and kind.
host::Ptr<host::IItemRef> NewRef(std::string_view name, std::int32_t kind);

// The live variable of that name: new reference (kind 0), GetVariable. A null answer is a failure.
host::Ptr<host::IVariable> LiveVariable(const host::Ptr<host::IKernel>& kernel, std::string_view name);

// The current value of a variable: LiveVariable, then its Value.
host::Variant CurrentValue(const host::Ptr<host::IKernel>& kernel, std::string_view name);

// A validity condition: True where there is none, otherwise whether the controlling variable's
// current value equals 1.
host::Bool16 ValidityOf(const host::Ptr<host::IKernel>& kernel, std::string_view controlling);

}  // namespace recipes
