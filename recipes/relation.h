// The descriptions of unit and refresh relations and the one routine of each kind.
#pragma once

#include <span>
#include <string_view>

#include "host/component.h"
#include "recipes/reference.h"

namespace recipes {

using host::Ptr;

// A unit relation: the variable whose value is the unit of its dependents.
struct UnitRelationDesc {
    std::string_view name;
    EntryItem unit;  // a variable by name, or array[index variable].MEMBER that must be a variable
    std::span<const std::string_view> dependents;  // variables, in the DD's order
};

// A refresh relation: two lists of variables.
struct RefreshRelationDesc {
    std::string_view name;
    std::span<const std::string_view> watchItems;
    std::span<const std::string_view> updateItems;
};

// Fills Obj from the description: the unit variable first, then a new dependents list, filled
// in order, on every path. A computed unit variable that does not resolve to a variable is
// reported and put as an empty reference, so the relation never keeps the unit of an earlier
// request.
Ptr<host::IUnitRelation> ComputeUnitRelation(const UnitRelationDesc& d, const Ptr<host::IKernel>& kernel,
                                             const Ptr<host::IComponentModel>& model, Ptr<host::IUnitRelation>& obj);

// Fills Obj from the description: a new WatchItems list, filled, and only then a new UpdateItems
// list, filled. Nothing is looked up.
Ptr<host::IRefreshRelation> ComputeRefreshRelation(const RefreshRelationDesc& d, Ptr<host::IRefreshRelation>& obj);

// The attribute routines of one relation, for the relation registries.
template <const UnitRelationDesc& D>
Ptr<host::IUnitRelation> UnitRelationRoutine(Ptr<host::IKernel> kernel, Ptr<host::IComponentModel> model,
                                             Ptr<host::IUnitRelation>& obj) {
    return ComputeUnitRelation(D, kernel, model, obj);
}
template <const RefreshRelationDesc& D>
Ptr<host::IRefreshRelation> RefreshRelationRoutine(Ptr<host::IKernel>, Ptr<host::IComponentModel>,
                                                   Ptr<host::IRefreshRelation>& obj) {
    return ComputeRefreshRelation(D, obj);
}

}  // namespace recipes
