#include "recipes/value.h"

#include <string>

namespace recipes {

host::Ptr<host::IItemRef> NewRef(std::string_view name, std::int32_t kind) {
    auto ref = host::Create<host::IItemRef>("ItemRef");
    ref->Init(std::string(name), kind);
    return ref;
}

host::Ptr<host::IVariable> LiveVariable(const host::Ptr<host::IKernel>& kernel, std::string_view name) {
    host::Need(kernel, "kernel");
    auto ref = NewRef(name, host::kVariableKind);
    return host::Need(kernel->GetVariable(ref), "variable from the kernel");
}

host::Variant CurrentValue(const host::Ptr<host::IKernel>& kernel, std::string_view name) {
    return LiveVariable(kernel, name)->Value();
}

host::Bool16 ValidityOf(const host::Ptr<host::IKernel>& kernel, std::string_view controlling) {
    if (controlling.empty()) return host::kTrue;
    return host::ToBool16(CurrentValue(kernel, controlling).Is(1));
}

}  // namespace recipes
