// The item-array description and the one routine that fills a host item array from it.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "host/component.h"
#include "recipes/reference.h"

namespace recipes {

using host::Ptr;

struct ElementDesc {
    std::int16_t index;                 // the DD index of the element, not its position in the list
    EntryItem target;                   // a named item, or the element that array[index variable] holds at the request
    std::string_view description = {};  // "" where the DD gives none; always put
    std::string_view help = {};         // likewise
};

struct ArrayDesc {
    std::string_view name;
    std::optional<std::string_view> label = {};  // put only where the array has one
    std::span<const ElementDesc> elements;
};

// Fills Obj from the description: the label where the array has one, then a new element list
// with every element made anew and appended in order. A computed element that resolves to nothing
// is reported and still added, with no reference put.
Ptr<host::IItemArray> ComputeArray(const ArrayDesc& d, const Ptr<host::IKernel>& kernel,
                                   const Ptr<host::IComponentModel>& model, Ptr<host::IItemArray>& obj);

// The attribute routine of one item array, for the array registry.
template <const ArrayDesc& D>
Ptr<host::IItemArray> ArrayRoutine(Ptr<host::IKernel> kernel, Ptr<host::IComponentModel> model,
                                   Ptr<host::IItemArray>& obj) {
    return ComputeArray(D, kernel, model, obj);
}

}  // namespace recipes
