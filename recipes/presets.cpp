#include "recipes/presets.h"

namespace recipes {

void ResetClassFlags(host::Ptr<host::IKernel>, host::Ptr<host::IComponentModel>, host::Ptr<host::IClassFlags>& flags) {
    for (std::int32_t i = 0; i < host::kClassFlagCount; ++i) flags->SetFlag(i, host::kFalse);
}

void ResetHandling(host::Ptr<host::IKernel>, host::Ptr<host::IComponentModel>, host::Ptr<host::IVariable>& obj) {
    obj->SetHandling(host::kWrite, host::kFalse);
    obj->SetHandling(host::kRead, host::kFalse);
}

}  // namespace recipes
