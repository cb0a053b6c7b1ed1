// Method attributes: the label, the help text and, for a few methods, a validity that follows a
// feature flag. One routine fills every method's IMethod object from its description.
#pragma once

#include <optional>
#include <string_view>

#include "host/component.h"

namespace recipes {

using host::Ptr;

struct MethodDesc {
    std::string_view label;                // English only; the abort and completion methods have ""
    std::optional<std::string_view> help;  // none: the routine makes no Help call
    std::string_view validity = {};        // the controlling variable; empty: no Validity call
};

// In this order and nothing else: where the method has a validity, Validity True, then the
// controlling variable's current value read through the kernel and Validity set to whether it
// equals 1; then Label; then Help where the method has one. Returns obj.
Ptr<host::IMethod> ComputeMethod(const MethodDesc& d, const Ptr<host::IKernel>& kernel, Ptr<host::IMethod>& obj);

// The attribute routine of one method, for the method registry.
template <const MethodDesc& D>
Ptr<host::IMethod> MethodRoutine(Ptr<host::IKernel> kernel, Ptr<host::IComponentModel>, Ptr<host::IMethod>& obj) {
    return ComputeMethod(D, kernel, obj);
}

}  // namespace recipes
