#include "recipes/item_array.h"

#include <string>

namespace recipes {

using host::Need;

Ptr<host::IItemArray> ComputeArray(const ArrayDesc& d, const Ptr<host::IKernel>& kernel,
                                   const Ptr<host::IComponentModel>& model, Ptr<host::IItemArray>& obj) {
    Need(obj, "item array object to fill");
    if (d.label) obj->SetLabel(std::string(*d.label));
    obj->SetElements(host::Create<host::IElementList>("ElementList"));
    for (const auto& e : d.elements) {
        auto element = host::Create<host::IArrayElement>("ArrayElement");
        element->SetIndex(e.index);
        if (auto reference = ReferenceFor(e.target, UseSite::ArrayElement, kernel, model))
            element->SetReference(*reference);
        element->SetDescription(std::string(e.description));
        element->SetHelp(std::string(e.help));
        Need(obj->Elements(), "element list of an item array")->Add(element, 0, 0);
    }
    return obj;
}

}  // namespace recipes
