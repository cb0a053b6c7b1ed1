// Every request a host makes of the registered items, taken from the registries: the attribute
// request of each item of each kind and the validity request of each variable and method. The
// fault sweep, the thread test and the cost benchmark make them all.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "frame/registry.h"
#include "host/component.h"

namespace whole_device {

using host::Ptr;

struct ItemRequest {
    const char* kind;       // "variable", "command", ... as ddhost names the kinds
    const char* name;       // the item's name
    const char* hostClass;  // the host class of the object the host passes
    bool validity;          // the validity request rather than the attribute request, which makes host calls
    // Makes the request on `model` with `obj`, a fresh object of the host class.
    std::function<void(host::IDDDataModel& model, const Ptr<host::IKernel>&, const Ptr<host::IComponentModel>&,
                       const host::Object& obj)>
        make;

    [[nodiscard]] std::string What() const { return std::string(kind) + " " + name + (validity ? " (validity)" : ""); }
};

namespace detail {

template <class Obj, class Result>
using Member = Result (host::IDDDataModel::*)(Ptr<host::IKernel>, Ptr<host::IComponentModel>, std::string&, Ptr<Obj>&);

template <class Obj, class Result>
auto Maker(const char* name, Member<Obj, Result> member) {
    return [name, member](host::IDDDataModel& model, const Ptr<host::IKernel>& k, const Ptr<host::IComponentModel>& cm,
                          const host::Object& fresh) {
        Ptr<Obj> obj = host::As<Obj>(fresh);
        std::string n = name;
        (model.*member)(k, cm, n, obj);
    };
}

template <class Obj, class Rows>
void Add(std::vector<ItemRequest>& out, Rows rows, const char* kind, const char* hostClass,
         Member<Obj, Ptr<Obj>> compute, Member<Obj, host::Bool16> validity = nullptr) {
    for (const auto& row : rows) {
        out.push_back({kind, row.name, hostClass, false, Maker<Obj>(row.name, compute)});
        if (validity) out.push_back({kind, row.name, hostClass, true, Maker<Obj>(row.name, validity)});
    }
}

}  // namespace detail

// In the order of registration.
inline std::vector<ItemRequest> EveryItemRequest() {
    using D = host::IDDDataModel;
    std::vector<ItemRequest> out;
    detail::Add<host::IVariable>(out, frame::Variables(), "variable", "Variable", &D::ComputeVarAttrs,
                                 &D::ComputeVarValidity);
    detail::Add<host::ICommand>(out, frame::Commands(), "command", "Command", &D::ComputeCmdAttrs);
    detail::Add<host::ICollection>(out, frame::Collections(), "collection", "Collection", &D::ComputeCollectionAttrs);
    detail::Add<host::IMenu>(out, frame::Menus(), "menu", "Menu", &D::ComputeMenuAttrs);
    detail::Add<host::IEditDisplay>(out, frame::EditDisplays(), "edit_display", "EditDisplay",
                                    &D::ComputeEditDisplayAttrs);
    detail::Add<host::IMethod>(out, frame::Methods(), "method", "Method", &D::ComputeMethodAttrs,
                               &D::ComputeMethodValidity);
    detail::Add<host::IUnitRelation>(out, frame::UnitRelations(), "unit_relation", "UnitRelation",
                                     &D::ComputeUnitSpecifier);
    detail::Add<host::IRefreshRelation>(out, frame::RefreshRelations(), "refresh_relation", "RefreshRelation",
                                        &D::ComputeRefreshSpecifier);
    detail::Add<host::IItemArray>(out, frame::Arrays(), "array", "ItemArray", &D::ComputeArrayAttrs);
    return out;
}

// The eight Init members, in the order a host calls them.
using InitMember = void (host::IDDDataModel::*)(Ptr<host::IComponentModel>, Ptr<host::IItemRefList>,
                                                Ptr<host::IItemRefList>);
struct Init {
    const char* name;
    InitMember member;
};
inline constexpr Init kInits[] = {
    {"InitVariables", &host::IDDDataModel::InitVariables},       {"InitCommands", &host::IDDDataModel::InitCommands},
    {"InitCollections", &host::IDDDataModel::InitCollections},   {"InitMenus", &host::IDDDataModel::InitMenus},
    {"InitEditDisplays", &host::IDDDataModel::InitEditDisplays}, {"InitMethods", &host::IDDDataModel::InitMethods},
    {"InitRelations", &host::IDDDataModel::InitRelations},       {"InitArrays", &host::IDDDataModel::InitArrays},
};

// Every INDEX variable at 0, which selects an element of each item array, and every variable
// that controls a validity at 1: the values under which every reference expression resolves and
// every conditional item takes its other road. `set(name, value)` gives a value to the host.
inline void SetResolvingValues(const std::function<void(const std::string&, host::Variant)>& set) {
    for (const auto& row : frame::Variables()) {
        if (!row.desc) continue;
        if (row.desc->typeCode == host::kIndex) set(row.name, host::Variant::Integer(0));
        if (!row.desc->validity.empty()) set(std::string(row.desc->validity), host::Variant::Integer(1));
    }
    for (const auto& row : frame::Methods())
        if (*row.validity) set(row.validity, host::Variant::Integer(1));
}

}  // namespace whole_device
