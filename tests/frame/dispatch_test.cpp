// Dispatch: a request reaches the routine of the item that bears its name, exactly, in the
// kind's own table; any other name leaves Obj as it came and makes no host call.
#include "frame/dispatch.h"

#include <gtest/gtest.h>

#include <functional>

#include "frame_fixture.h"

namespace {
using frametest::Frame;
using host::Ptr;

// ---- the one dispatch recipe, over a table of the test's own -------------------------------

struct Seen {
    // Names of the routines that ran, in call order; a case passes only when it holds exactly one
    // name, or none for a name with no row.
    std::vector<std::string> ran;
    // Compared with the address of the test's own Ptr, so a routine that got a copy of Obj instead
    // of the reference would fail the check.
    const void* obj = nullptr;     // the address of the Obj variable the routine got
    const void* kernel = nullptr;  // the kernel and the model it got
    const void* model = nullptr;
    bool fail = false;
};
// Shared by every routine, because a table row holds a plain function with no state of its own;
// each case resets it before dispatching.
Seen g_seen;

// A routine that records its call and answers with an object of its own, so that a test sees
// the dispatcher store the routine's result in Obj.
template <int N>
Ptr<host::IVariable> Routine(frame::Kernel k, frame::Model m, Ptr<host::IVariable>& obj) {
    g_seen.ran.push_back("R" + std::to_string(N));
    g_seen.obj = &obj;
    g_seen.kernel = k.get();
    g_seen.model = m.get();
    // The label is set before the possible throw, so the failing-routine test can show that the
    // routine worked on the caller's object even though Obj is not replaced.
    obj->SetLabel("touched by R" + std::to_string(N));
    if (g_seen.fail) throw host::Failure(host::kFail, "routine failed");
    // A fresh Variable, never the incoming one, so the test can tell the dispatcher stored the
    // routine's result in Obj.
    return host::Create<host::IVariable>("Variable");
}

// "device_variable_code_1" comes before "device_variable_code" and "read_pv" before its longer
// neighbour, so a prefix match would pick the wrong row; the two "twice" rows show the first match
// wins.
const frame::Row<host::IVariable> kTable[] = {
    {"device_variable_code_1", Routine<1>},
    {"device_variable_code", Routine<2>},
    {"read_pv", Routine<3>},
    {"read_pv_current_and_percent_range", Routine<4>},
    {"model_numbers_hh_menu", Routine<5>},
    {"model_numbers_hh_menu_ro", Routine<6>},
    {"twice", Routine<7>},
    {"twice", Routine<8>},
};

TEST(DispatchRecipe, AWholeNameMatchesExactlyAndTheFirstMatchWins) {
    struct Case {
        std::string name;
        const char* routine;  // "" for none
    };
    // Near misses by one letter, case, a leading or trailing space, the empty name, and "read_pv"
    // followed by an embedded NUL (length 8) must all match nothing.
    const Case cases[] = {
        {"device_variable_code", "R2"},
        {"device_variable_code_1", "R1"},
        {"read_pv", "R3"},
        {"read_pv_current_and_percent_range", "R4"},
        {"model_numbers_hh_menu", "R5"},
        {"model_numbers_hh_menu_ro", "R6"},
        {"twice", "R7"},
        {"read_pv_current", ""},
        {"device_variable_cod", ""},
        {"Read_pv", ""},
        {"READ_PV", ""},
        {"read_pv ", ""},
        {" read_pv", ""},
        {"", ""},
        {std::string("read_pv\0", 8), ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("\"" + c.name + "\"");
        Frame f;
        g_seen = {};
        auto obj = f.h.New<memhost::Variable>("Variable");
        Ptr<host::IVariable> var = obj;
        // Dispatch takes Name by reference; a copy lets the test check afterwards that it was left
        // unchanged.
        std::string name = c.name;
        const auto result = frame::DispatchRows<host::IVariable>(kTable, f.k, f.cm, name, var);
        EXPECT_EQ(name, c.name);
        // An empty routine string is false here, selecting the no-match branch.
        if (*c.routine) {
            ASSERT_EQ(g_seen.ran, std::vector<std::string>{c.routine});
            EXPECT_EQ(g_seen.obj, &var) << "the routine works on the caller's own Obj";
            EXPECT_EQ(g_seen.kernel, f.k.get());
            EXPECT_EQ(g_seen.model, f.cm.get());
            // var started as obj, so inequality proves the dispatcher stored the routine's result
            // in it.
            EXPECT_NE(var, obj) << "the routine's result replaces Obj";
            EXPECT_EQ(result, var);
        } else {
            EXPECT_TRUE(g_seen.ran.empty());
            EXPECT_EQ(var, obj);
            EXPECT_EQ(result, obj);
            // An unmatched name must not even reach the host, so the transcript stays empty.
            EXPECT_TRUE(f.h.Log().Lines().empty());
        }
    }
}

TEST(DispatchRecipe, AFailingRoutineEndsTheRequestAndObjKeepsWhatItGot) {
    Frame f;
    g_seen = {};
    g_seen.fail = true;
    auto obj = f.h.New<memhost::Variable>("Variable");
    Ptr<host::IVariable> var = obj;
    std::string name = "read_pv";
    EXPECT_THROW(frame::DispatchRows<host::IVariable>(kTable, f.k, f.cm, name, var), host::Failure);
    // The routine threw before returning, so the dispatcher never stored a result in Obj.
    EXPECT_EQ(var, obj) << "Obj is not replaced";
    EXPECT_EQ(obj->label, "touched by R3");
}

// A method body that records which variables it was handed.
struct BodySeen {
    std::vector<std::string> ran;
    const void *name = nullptr, *obj = nullptr, *inAbort = nullptr;
    // The value of InAbort at entry, kept separately from its address so the test can check both.
    host::Bool16 inAbortValue = 0;
};
BodySeen g_body;

template <int N>
void Body(frame::Kernel, frame::Model, std::string& name, Ptr<host::IDDItem>& obj, host::Bool16& inAbort) {
    g_body.ran.push_back("B" + std::to_string(N));
    g_body.name = &name;
    g_body.obj = &obj;
    g_body.inAbort = &inAbort;
    g_body.inAbortValue = inAbort;
}

// Returns Obj unchanged, so these rows add no attribute work of their own to what the body test
// observes.
Ptr<host::IMethod> NoAttributes(frame::Kernel, frame::Model, Ptr<host::IMethod>& obj) {
    return obj;
}

const frame::MethodRow kMethods[] = {
    {"method_cancelled", NoAttributes, Body<1>, ""},
    {"zero_trim", NoAttributes, Body<2>, ""},
};

TEST(DispatchRecipe, AMethodBodyWorksOnTheCallersOwnNameObjAndInAbort) {
    Frame f;
    auto method = f.h.New<memhost::Method>("Method");
    Ptr<host::IDDItem> obj = method;
    // Both InAbort values are run to show the body receives the value the caller set, not a fixed
    // one.
    for (const host::Bool16 abort : {host::kFalse, host::kTrue}) {
        g_body = {};
        std::string name = "zero_trim";
        host::Bool16 inAbort = abort;
        frame::RunMethodBody(kMethods, f.k, f.cm, name, obj, inAbort);
        EXPECT_EQ(g_body.ran, std::vector<std::string>{"B2"});
        EXPECT_EQ(g_body.name, &name) << "not a copy of Name";
        EXPECT_EQ(g_body.obj, &obj);
        EXPECT_EQ(g_body.inAbort, &inAbort);
        EXPECT_EQ(g_body.inAbortValue, abort);
    }
    // Names differing from "zero_trim" only by case or a space, plus the empty name and another
    // kind's item name, must run no body.
    for (const char* other : {"Zero_trim", "zero_trim ", "", "pressure_value"}) {
        g_body = {};
        std::string name = other;
        host::Bool16 inAbort = host::kFalse;
        frame::RunMethodBody(kMethods, f.k, f.cm, name, obj, inAbort);
        EXPECT_TRUE(g_body.ran.empty()) << other;
    }
    // Neither the matching nor the non-matching runs may make a host call.
    EXPECT_TRUE(f.h.Log().Lines().empty());
}

// ---- the data model's members over the system's own tables -----------------------------------

// Calls one Compute member with a fresh host object of its kind and the given name, and checks
// that Obj came back as it went in, Name unchanged, and that no host call was made.
template <class I>
using Member = Ptr<I> (host::IDDDataModel::*)(Ptr<host::IKernel>, Ptr<host::IComponentModel>, std::string&, Ptr<I>&);

// Each name gets a fresh Frame and host object, so one name's run cannot affect the next.
template <class I>
void ExpectUntouched(Member<I> member, const char* hostClass, const std::vector<std::string>& names) {
    for (const auto& n : names) {
        SCOPED_TRACE(std::string(hostClass) + " \"" + n + "\"");
        Frame f;
        auto made = f.h.New<memhost::HostObject>(hostClass);
        // The host class must implement the interface I; ASSERT stops this name if the cast fails.
        Ptr<I> obj = std::dynamic_pointer_cast<I>(made);
        ASSERT_NE(obj, nullptr);
        // A snapshot of the object's whole state, compared after the call to show the member
        // changed nothing on it.
        const auto before = made->ToJson();
        std::string name = n;
        // Calls the member through a pointer-to-member, so one helper covers every Compute member
        // of IDDDataModel.
        const auto result = (f.model.get()->*member)(f.k, f.cm, name, obj);
        EXPECT_EQ(result, std::dynamic_pointer_cast<I>(made));
        EXPECT_EQ(obj, result);
        EXPECT_EQ(name, n);
        EXPECT_EQ(made->ToJson(), before);
        EXPECT_TRUE(f.h.Log().Lines().empty());
    }
}

TEST(Dispatch, ANameOfNoItemOfTheKindLeavesObjAsItCame) {
    using D = host::IDDDataModel;
    // Besides near misses, the list holds names of items of other kinds (a method, a menu, a
    // collection), which this member must ignore.
    ExpectUntouched<host::IVariable>(&D::ComputeVarAttrs, "Variable",
                                     {"LoopCurrent", "pressure_value ", "", std::string("pressure_value\0", 15),
                                      "read_pv", "devPressure", "rerange", "zero_trim", "dynamic_variables"});
    ExpectUntouched<host::IVariable>(&D::ComputeVarType, "Variable", {"LoopCurrent", "read_pv"});
    ExpectUntouched<host::ICommand>(&D::ComputeCmdAttrs, "Command",
                                    {"READ_PV", "read_pv ", "", "read_pv_current", "pressure_value", "root_menu"});
    ExpectUntouched<host::IMenu>(&D::ComputeMenuAttrs, "Menu",
                                 {"__KVQ__process_variables", "__KVQ__status_display", "rerange", "Root_menu"});
    ExpectUntouched<host::IEditDisplay>(&D::ComputeEditDisplayAttrs, "EditDisplay", {"root_menu", "Rerange", ""});
    ExpectUntouched<host::IMethod>(&D::ComputeMethodAttrs, "Method", {"root_menu", "Zero_trim", "zero_trim "});
    ExpectUntouched<host::IRefreshRelation>(&D::ComputeRefreshSpecifier, "RefreshRelation",
                                            {"scaled_units_refresh", "pv_units_relation"});
    ExpectUntouched<host::IUnitRelation>(&D::ComputeUnitSpecifier, "UnitRelation",
                                         {"pv_mapping_tf_refresh", "scaled_units_string_refresh"});
    ExpectUntouched<host::IItemArray>(&D::ComputeArrayAttrs, "ItemArray", {"scaled_point_1", "primary_variable"});
    ExpectUntouched<host::ICollection>(&D::ComputeCollectionAttrs, "Collection",
                                       {"scaled_data_points", "devpressure", "DevPressure", "dynamic_variables"});
}

TEST(Dispatch, WriteAsOneSpecifierReturnsObjForEveryName) {
    std::vector<std::string> names = {"", "anything"};
    {
        Frame f;
        f.RegisterAll();
        // This frame registers all items only to collect their names; the checks below use fresh,
        // unregistered frames.
        for (const auto& item : f.h.Items().items) names.push_back(f.Read(item).name);
    }
    // The two fixed names plus the 421 registered items; a different item count fails here before
    // any check runs.
    ASSERT_EQ(names.size(), 2 + 421u);
    ExpectUntouched<host::IWriteAsOneRelation>(&host::IDDDataModel::ComputeWriteAsOneSpecifier, "WriteAsOneRelation",
                                               names);
}

TEST(Dispatch, ExecuteMethodBodyWithANameOfNoMethodRunsNothing) {
    for (const char* n : {"Zero_trim", "zero_trim ", "", "pressure_value", "root_menu"}) {
        SCOPED_TRACE(n);
        Frame f;
        auto method = f.h.New<memhost::Method>("Method");
        Ptr<host::IDDItem> obj = method;
        std::string name = n;
        host::Bool16 inAbort = host::kFalse;
        f.model->ExecuteMethodBody(f.k, f.cm, name, obj, inAbort);
        EXPECT_EQ(obj, method);
        EXPECT_EQ(name, n);
        EXPECT_EQ(inAbort, host::kFalse);
        EXPECT_TRUE(f.h.Log().Lines().empty());
    }
}

TEST(Dispatch, ComputeVarTypeMakesTheSameHostCallsAsComputeVarAttrs) {
    for (const char* n : {"manufacturer_id", "device_status", "pressure_value", "loopCurrent", "tag"}) {
        SCOPED_TRACE(n);
        Frame f;
        f.RegisterAll();
        auto a = f.h.New<memhost::Variable>("Variable");
        auto b = f.h.New<memhost::Variable>("Variable");
        Ptr<host::IVariable> objA = a, objB = b;
        std::string name = n;

        // Each call gets its own Variable, so the two results and final states can be compared
        // side by side.
        const auto ra = f.model->ComputeVarAttrs(f.k, f.cm, name, objA);
        // Normalized with the frame's roles because the two runs log different object identities
        // for the same steps.
        const auto attrs = frametest::Normalize(f.h.Log().Lines(), f.Roles());
        // Cleared so the second transcript holds only ComputeVarType's calls.
        f.h.Log().Clear();
        f.h.Invalidate();
        const auto rb = f.model->ComputeVarType(f.k, f.cm, name, objB);
        const auto type = frametest::Normalize(f.h.Log().Lines(), f.Roles());

        EXPECT_EQ(type, attrs);
        EXPECT_EQ(ra, objA);
        EXPECT_EQ(rb, objB);
        // Both objects must end in identical states, not just have seen the same calls.
        EXPECT_EQ(b->ToJson(), a->ToJson());
    }
}

TEST(Dispatch, GetCompilerAttrsGivesANewEmptyCollectionEachTime) {
    Frame f;
    // Each call creates a KeyedCollection of its own; the two creations are the only host calls
    // the transcript may show.
    const auto first = f.model->GetCompilerAttrs();
    const auto second = f.model->GetCompilerAttrs();
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first, second);
    EXPECT_TRUE(std::dynamic_pointer_cast<memhost::KeyedCollection>(first)->items.empty());
    EXPECT_TRUE(std::dynamic_pointer_cast<memhost::KeyedCollection>(second)->items.empty());
    EXPECT_EQ(f.Lines(), (std::vector<std::string>{"create KeyedCollection -> KeyedCollection#1",
                                                   "create KeyedCollection -> KeyedCollection#2"}));
}

}  // namespace
