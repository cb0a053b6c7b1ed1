// The item tables: one routine per name, no routine serving two names, and every validity
// condition naming a variable.
#include "frame/registry.h"

#include <gtest/gtest.h>

#include <set>
#include <string_view>

namespace {

// Among the built rows of a table, no routine serves two names.
template <class R, class F>
void ExpectOwnRoutines(std::span<const R> rows, F routineOf, const void* placeholder, const char* what) {
    std::set<const void*> seen;
    for (const auto& r : rows) {
        const void* routine = routineOf(r);
        if (routine == placeholder) continue;
        EXPECT_TRUE(seen.insert(routine).second) << what << ": the routine of \"" << r.name << "\" serves another name";
    }
}

template <class Obj>
void ExpectOwnRoutines(std::span<const frame::Row<Obj>> rows, const char* what) {
    ExpectOwnRoutines(
        rows, [](const frame::Row<Obj>& r) { return reinterpret_cast<const void*>(r.routine); },
        reinterpret_cast<const void*>(&frame::Unbuilt<Obj>), what);
}

TEST(Registry, EachBuiltItemHasARoutineOfItsOwn) {
    ExpectOwnRoutines(frame::Commands(), "commands");
    ExpectOwnRoutines(frame::Menus(), "menus");
    ExpectOwnRoutines(frame::EditDisplays(), "edit displays");
    ExpectOwnRoutines(frame::UnitRelations(), "unit relations");
    ExpectOwnRoutines(frame::RefreshRelations(), "refresh relations");
    ExpectOwnRoutines(frame::Arrays(), "item arrays");
    ExpectOwnRoutines(frame::Collections(), "collections");
    ExpectOwnRoutines(
        frame::Methods(), [](const frame::MethodRow& r) { return reinterpret_cast<const void*>(r.attrs); },
        reinterpret_cast<const void*>(&frame::Unbuilt<host::IMethod>), "method attributes");
    ExpectOwnRoutines(
        frame::Methods(), [](const frame::MethodRow& r) { return reinterpret_cast<const void*>(r.body); },
        reinterpret_cast<const void*>(&frame::UnbuiltBody), "method bodies");
    ExpectOwnRoutines(
        frame::Variables(), [](const frame::VariableRow& r) { return static_cast<const void*>(r.desc); }, nullptr,
        "variables");
}

TEST(Registry, AVariableRowDescribesTheVariableOfItsName) {
    for (const auto& r : frame::Variables())
        if (r.desc) {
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
        if (r.desc && !r.desc->validity.empty()) {
            EXPECT_TRUE(variables.contains(r.desc->validity)) << r.name;
        }
}

}  // namespace
