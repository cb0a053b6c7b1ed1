// The item tables: every row has a routine of its own, no routine serves two names, every
// validity condition names a variable, and every name the component registers reaches its own
// routine, which fills the host's object.
#include "frame/registry.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>
#include <string_view>

#include "frame/dd_data_model.h"
#include "memhost/host.h"

namespace {

using host::Ptr;

// Every row of a table has a routine, and no routine serves two names.
template <class R, class F>
void ExpectOwnRoutines(std::span<const R> rows, F routineOf, const char* what) {
    std::set<const void*> seen;
    for (const auto& r : rows) {
        const void* routine = routineOf(r);
        EXPECT_NE(routine, nullptr) << what << ": \"" << r.name << "\" has no routine";
        EXPECT_TRUE(seen.insert(routine).second) << what << ": the routine of \"" << r.name << "\" serves another name";
    }
}

template <class Obj>
void ExpectOwnRoutines(std::span<const frame::Row<Obj>> rows, const char* what) {
    ExpectOwnRoutines(
        rows, [](const frame::Row<Obj>& r) { return reinterpret_cast<const void*>(r.routine); }, what);
}

TEST(Registry, EachItemHasARoutineOfItsOwn) {
    ExpectOwnRoutines(frame::Commands(), "commands");
    ExpectOwnRoutines(frame::Menus(), "menus");
    ExpectOwnRoutines(frame::EditDisplays(), "edit displays");
    ExpectOwnRoutines(frame::UnitRelations(), "unit relations");
    ExpectOwnRoutines(frame::RefreshRelations(), "refresh relations");
    ExpectOwnRoutines(frame::Arrays(), "item arrays");
    ExpectOwnRoutines(frame::Collections(), "collections");
    ExpectOwnRoutines(
        frame::Methods(), [](const frame::MethodRow& r) { return reinterpret_cast<const void*>(r.attrs); },
        "method attributes");
    ExpectOwnRoutines(
        frame::Methods(), [](const frame::MethodRow& r) { return reinterpret_cast<const void*>(r.body); },
        "method bodies");
    ExpectOwnRoutines(
        frame::Variables(), [](const frame::VariableRow& r) { return static_cast<const void*>(r.desc); }, "variables");
}

TEST(Registry, AVariableRowDescribesTheVariableOfItsName) {
    for (const auto& r : frame::Variables()) {
        ASSERT_NE(r.desc, nullptr) << r.name;
        EXPECT_EQ(r.desc->name, std::string_view(r.name));
    }
}

TEST(Registry, EveryValidityConditionNamesAVariable) {
    std::set<std::string_view> variables;
    for (const auto& r : frame::Variables()) variables.insert(r.name);
    for (const auto& m : frame::Methods())
        if (*m.validity) {
            EXPECT_TRUE(variables.contains(m.validity)) << m.name << ": " << m.validity;
        }
    for (const auto& r : frame::Variables())
        if (!r.desc->validity.empty()) {
            EXPECT_TRUE(variables.contains(r.desc->validity)) << r.name;
        }
}

// One request of the Compute member of a kind, on a fresh host object of the kind's class; gives
// the object as the transcript names it.
template <class Obj, class Iface>
std::string Compute(memhost::Host& h, host::IDDDataModel& model,
                    Ptr<Iface> (host::IDDDataModel::*member)(Ptr<host::IKernel>, Ptr<host::IComponentModel>,
                                                             std::string&, Ptr<Iface>&),
                    const char* hostClass, std::string& name) {
    Ptr<Iface> obj = h.New<Obj>(hostClass);
    const std::string tag = memhost::Arg(obj);
    (model.*member)(h.Kernel(), h.ComponentModel(), name, obj);
    return tag;
}

// Every item the component registers, asked for by its name through the Compute member of its
// kind on a fresh host object, gets attributes put on that object: no name is left to a routine
// that does nothing. (Method bodies run against a method context; their tests are elsewhere.)
TEST(Registry, EveryRegisteredNameReachesARoutineThatFillsItsObject) {
    memhost::Host h;
    auto model = std::make_shared<frame::DDDataModel>();
    h.SetModel(model);
    h.RegisterAll();
    using D = host::IDDDataModel;
    const std::map<std::int32_t, std::function<std::string(std::string&)>> compute = {
        {host::kVariableKind,
         [&](std::string& n) { return Compute<memhost::Variable>(h, *model, &D::ComputeVarAttrs, "Variable", n); }},
        {host::kCommandKind,
         [&](std::string& n) { return Compute<memhost::Command>(h, *model, &D::ComputeCmdAttrs, "Command", n); }},
        {host::kMenuKind,
         [&](std::string& n) { return Compute<memhost::Menu>(h, *model, &D::ComputeMenuAttrs, "Menu", n); }},
        {host::kEditDisplayKind,
         [&](std::string& n) {
             return Compute<memhost::EditDisplay>(h, *model, &D::ComputeEditDisplayAttrs, "EditDisplay", n);
         }},
        {host::kMethodKind,
         [&](std::string& n) { return Compute<memhost::Method>(h, *model, &D::ComputeMethodAttrs, "Method", n); }},
        {host::kRefreshRelationKind,
         [&](std::string& n) {
             return Compute<memhost::RefreshRelation>(h, *model, &D::ComputeRefreshSpecifier, "RefreshRelation", n);
         }},
        {host::kUnitRelationKind,
         [&](std::string& n) {
             return Compute<memhost::UnitRelation>(h, *model, &D::ComputeUnitSpecifier, "UnitRelation", n);
         }},
        {host::kItemArrayKind,
         [&](std::string& n) { return Compute<memhost::ItemArray>(h, *model, &D::ComputeArrayAttrs, "ItemArray", n); }},
        {host::kCollectionKind,
         [&](std::string& n) {
             return Compute<memhost::Collection>(h, *model, &D::ComputeCollectionAttrs, "Collection", n);
         }},
    };
    std::map<std::int32_t, int> perKind;
    for (const auto& item : h.Items().items) {
        const auto reference = item->Reference();
        std::string name = reference->Name();
        const auto kind = reference->Kind();
        ASSERT_TRUE(compute.contains(kind)) << name << ": kind " << kind;
        h.Log().Clear();
        const std::string obj = compute.at(kind)(name);
        int onObj = 0;
        for (const auto& call : h.Log().Calls()) onObj += call.object == obj;
        EXPECT_GT(onObj, 0) << name << " (kind " << kind << "): its routine put nothing on the object";
        ++perKind[kind];
    }
    const std::map<std::int32_t, int> expected = {
        {host::kVariableKind, 209},   {host::kCommandKind, 87},   {host::kMenuKind, 67},
        {host::kEditDisplayKind, 1},  {host::kMethodKind, 25},    {host::kRefreshRelationKind, 3},
        {host::kUnitRelationKind, 5}, {host::kItemArrayKind, 10}, {host::kCollectionKind, 14},
    };
    EXPECT_EQ(perKind, expected);
}

}  // namespace
