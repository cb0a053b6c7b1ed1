#include "recipes/method.h"

#include <string>

#include "recipes/value.h"

namespace recipes {

Ptr<host::IMethod> ComputeMethod(const MethodDesc& d, const Ptr<host::IKernel>& kernel, Ptr<host::IMethod>& obj) {
    if (!d.validity.empty()) {
        // True first: a host that cannot hand out the controlling variable leaves the method valid.
        obj->SetValidity(host::kTrue);
        obj->SetValidity(ValidityOf(kernel, d.validity));
    }
    obj->SetLabel(std::string(d.label));
    if (d.help) obj->SetHelp(std::string(*d.help));
    return obj;
}

}  // namespace recipes
