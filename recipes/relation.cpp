#include "recipes/relation.h"

#include "recipes/value.h"

namespace recipes {

using host::Need;

namespace {

// A new list put on the relation, then one new variable reference per name, each appended to
// the list as the relation hands it out at that moment.
template <class Obj>
void FillList(const Ptr<Obj>& obj, void (Obj::*set)(const Ptr<host::IReferenceList>&),
              Ptr<host::IReferenceList> (Obj::*get)(), std::span<const std::string_view> names) {
    (obj.get()->*set)(host::Create<host::IReferenceList>("ReferenceList"));
    for (auto name : names) {
        auto reference = NewRef(name, host::kVariableKind);
        Need((obj.get()->*get)(), "reference list of a relation")->Add(reference);
    }
}

}  // namespace

Ptr<host::IUnitRelation> ComputeUnitRelation(const UnitRelationDesc& d, const Ptr<host::IKernel>& kernel,
                                             const Ptr<host::IComponentModel>& model, Ptr<host::IUnitRelation>& obj) {
    Need(obj, "unit relation object to fill");
    if (auto unit = ReferenceFor(d.unit, UseSite::UnitVariable, kernel, model)) obj->SetUnitVariable(*unit);
    FillList(obj, &host::IUnitRelation::SetDependents, &host::IUnitRelation::Dependents, d.dependents);
    return obj;
}

Ptr<host::IRefreshRelation> ComputeRefreshRelation(const RefreshRelationDesc& d, Ptr<host::IRefreshRelation>& obj) {
    Need(obj, "refresh relation object to fill");
    FillList(obj, &host::IRefreshRelation::SetWatchItems, &host::IRefreshRelation::WatchItems, d.watchItems);
    FillList(obj, &host::IRefreshRelation::SetUpdateItems, &host::IRefreshRelation::UpdateItems, d.updateItems);
    return obj;
}

}  // namespace recipes
