#include "recipes/variable.h"

#include "recipes/value.h"

namespace recipes {

Ptr<host::IVariable> ComputeVariable(const VarDesc&, const Kernel&, const Model&, Ptr<host::IVariable>& obj) {
    return obj;
}

host::Bool16 VariableValidity(const VarDesc& d, const Kernel& kernel) { return ValidityOf(kernel, d.validity); }

}  // namespace recipes
