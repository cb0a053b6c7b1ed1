// The record description and the one routine that fills a host record (a DD collection) from it.
#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "host/component.h"
#include "recipes/reference.h"

namespace recipes {

using host::Ptr;

struct MemberDesc {
    std::string_view name;              // as the DD gives it, in upper case
    EntryItem target;                   // a named item, or an element (or a member of one) chosen at the request
    std::string_view description = {};  // "" where the record gives none; always put
    std::string_view help = {};         // likewise
};

struct CollectionDesc {
    std::string_view name;
    std::optional<std::string_view> label = {};  // put only where the record has one
    std::optional<std::string_view> help = {};   // likewise
    std::span<const MemberDesc> members;
};

// Fills Obj from the description: the label and help where the record has them, then a new
// member list with every member made anew, in order. A computed member that resolves to nothing
// is reported and still added, with no reference put.
Ptr<host::ICollection> ComputeCollection(const CollectionDesc& d, const Ptr<host::IKernel>& kernel,
                                         const Ptr<host::IComponentModel>& model, Ptr<host::ICollection>& obj);

// The attribute routine of one record, for the record registry.
template <const CollectionDesc& D>
Ptr<host::ICollection> CollectionRoutine(Ptr<host::IKernel> kernel, Ptr<host::IComponentModel> model,
                                         Ptr<host::ICollection>& obj) {
    return ComputeCollection(D, kernel, model, obj);
}

}  // namespace recipes
