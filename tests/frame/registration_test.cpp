// Registration: the eight Init members, one registration step per item, in each kind's order.
#include <gtest/gtest.h>

#include <regex>
#include <set>

#include "frame_fixture.h"

namespace {
using frametest::Frame;
using host::Ptr;

using InitMember = void (host::IDDDataModel::*)(Ptr<host::IComponentModel>, Ptr<host::IItemRefList>,
                                                Ptr<host::IItemRefList>);

struct KindCase {
    const char* what;
    InitMember init;
    const char* hostClass;  // the class of the typed item object
    const char* iface;      // its typed interface
    std::int32_t kind;
    const char* list;  // the registration list the kind appends to, or null
    std::size_t count;
    const char* sample;  // one item of the kind
};

const KindCase kKinds[] = {
    {"variable", &host::IDDDataModel::InitVariables, "Variable", "IVariable", 0, nullptr, 209, "device_variable_code"},
    {"command", &host::IDDDataModel::InitCommands, "Command", "ICommand", 1, "CommandList", 87, "read_pv"},
    {"menu", &host::IDDDataModel::InitMenus, "Menu", "IMenu", 2, nullptr, 67, "model_numbers_hh_menu_ro"},
    {"edit display", &host::IDDDataModel::InitEditDisplays, "EditDisplay", "IEditDisplay", 3, nullptr, 1, "rerange"},
    {"method", &host::IDDDataModel::InitMethods, "Method", "IMethod", 4, nullptr, 25, "zero_trim"},
    {"unit relation", &host::IDDDataModel::InitRelations, "UnitRelation", "IUnitRelation", 6, "RelationList", 5,
     "scaled_units_refresh"},
    {"refresh relation", &host::IDDDataModel::InitRelations, "RefreshRelation", "IRefreshRelation", 5, "RelationList",
     3, "pv_mapping_tf_refresh"},
    {"item array", &host::IDDDataModel::InitArrays, "ItemArray", "IItemArray", 8, nullptr, 10, "scaled_data_points"},
    {"collection", &host::IDDDataModel::InitCollections, "Collection", "ICollection", 9, nullptr, 14, "devPressure"},
};

// The host calls of one registration step, object numbers counted from the step's first line.
std::vector<std::string> Step(const KindCase& c, const std::string& name) {
    const std::string obj = std::string(c.hostClass) + "#1", ref = "ItemRef#1";
    std::vector<std::string> lines = {
        "create " + std::string(c.hostClass) + " -> " + obj,
        "create ItemRef -> " + ref,
        ref + " IItemRef.Init(\"" + name + "\", " + std::to_string(c.kind) + ":Long)",
    };
    if (c.list) lines.push_back(std::string(c.list) + " IItemRefList.Add(" + ref + ", 0:Long, 0:Long)");
    lines.push_back(obj + " " + c.iface + ".Reference = " + ref);
    lines.push_back("ComponentModel IComponentModel.Items -> Items");
    lines.push_back(obj + " " + c.iface + ".Item -> " + obj);
    lines.push_back("Items IDDItems.Add(" + obj + ")");
    return lines;
}

// The transcript of an Init member cut into one piece per created item object (any creation but
// an item reference begins a piece); the pieces of the objects of one class.
std::vector<std::vector<std::string>> Steps(const std::vector<std::string>& lines, const char* hostClass) {
    std::vector<std::vector<std::string>> pieces;
    for (const auto& l : lines) {
        if (l.starts_with("create ") && !l.starts_with("create ItemRef ")) pieces.emplace_back();
        if (!pieces.empty()) pieces.back().push_back(l);
    }
    std::vector<std::vector<std::string>> steps;
    const std::string start = "create " + std::string(hostClass) + " -> ";
    for (auto& p : pieces)
        if (p.front().starts_with(start)) steps.push_back(std::move(p));
    return steps;
}

TEST(Registration, EveryItemOfEveryKindGoesThroughTheOneStep) {
    for (const auto& c : kKinds) {
        SCOPED_TRACE(c.what);
        Frame f;
        (f.model.get()->*c.init)(f.cm, f.commands, f.relations);
        const auto lines = f.h.Log().Lines();
        auto steps = Steps(lines, c.hostClass);
        ASSERT_EQ(steps.size(), c.count);
        bool sampleSeen = false;
        static const std::regex init(R"(IItemRef\.Init\("([^"]*)\")");
        for (const auto& raw : steps) {
            const auto step = frametest::Normalize(raw, f.Roles());
            std::smatch m;
            ASSERT_GE(step.size(), 3u);
            ASSERT_TRUE(std::regex_search(step[2], m, init)) << step[2];
            EXPECT_EQ(step, Step(c, m[1].str()));
            sampleSeen = sampleSeen || m[1].str() == c.sample;
        }
        EXPECT_TRUE(sampleSeen) << c.sample;
    }
}

TEST(Registration, ACommandStepSpelledOut) {
    Frame f;
    f.model->InitCommands(f.cm, f.commands, f.relations);
    const auto steps = Steps(f.h.Log().Lines(), "Command");
    ASSERT_GE(steps.size(), 3u);
    const std::vector<std::string> third = {
        "create Command -> Command#1",
        "create ItemRef -> ItemRef#1",
        "ItemRef#1 IItemRef.Init(\"read_pv\", 1:Long)",
        "CommandList IItemRefList.Add(ItemRef#1, 0:Long, 0:Long)",
        "Command#1 ICommand.Reference = ItemRef#1",
        "ComponentModel IComponentModel.Items -> Items",
        "Command#1 ICommand.Item -> Command#1",
        "Items IDDItems.Add(Command#1)",
    };
    EXPECT_EQ(frametest::Normalize(steps[2], f.Roles()), third);
}

struct Order {
    const char* what;
    InitMember init;
    std::size_t count;
    std::size_t toCommands, toRelations;
    std::vector<std::pair<std::size_t, const char*>> at;  // 1-based positions and their names
};

TEST(Registration, EachKindRegistersItsNamesInItsOrder) {
    using D = host::IDDDataModel;
    // clang-format off
    const Order orders[] = {
        {"variables", &D::InitVariables, 209, 0, 0,
         {{1, "loopCurrent"}, {11, "pressure_value"}, {102, "manufacturer_id"}, {122, "device_variable_code_1"},
          {140, "device_variable_code"}, {163, "loi_password"}, {193, "external_buttons_assigment"},
          {209, "power_consumption_device_configuration"}}},
        {"commands", &D::InitCommands, 87, 87, 0,
         {{1, "read_unique_identifier"}, {3, "read_pv"}, {67, "scaled_data_pair"}, {87, "read_transmitter_features"}}},
        {"collections", &D::InitCollections, 14, 0, 0,
         {{1, "analog_io"}, {3, "primary_variable"}, {14, "scaled_point_2"}}},
        {"menus", &D::InitMenus, 67, 0, 0,
         {{1, "upload_variables"}, {2, "root_menu"}, {44, "model_numbers_hh_menu_ro"}, {67, "simulate_hh_menu"}}},
        {"edit displays", &D::InitEditDisplays, 1, 0, 0,
         {{1, "rerange"}}},
        {"methods", &D::InitMethods, 25, 0, 0,
         {{1, "method_complete"}, {24, "zero_trim"}, {25, "applied_rerange"}}},
        {"relations", &D::InitRelations, 8, 0, 8,
         {{1, "pv_units_relation"}, {2, "pressure_relation"}, {3, "temperature_relation"}, {4, "scaled_units_refresh"},
          {5, "ao_relation"}, {6, "pv_mapping_tf_refresh"}, {7, "scaled_units_string_short_refresh"},
          {8, "scaled_units_string_refresh"}}},
        {"arrays", &D::InitArrays, 10, 0, 0,
         {{1, "dynamic_variables"}, {10, "scaled_data_points"}}},
    };
    // clang-format on
    Frame f;
    std::set<std::string> names;
    std::size_t total = 0;
    for (const auto& o : orders) {
        SCOPED_TRACE(o.what);
        const auto items0 = f.h.Items().items.size();
        const auto cl0 = f.h.commandList->items.size(), rl0 = f.h.relationList->items.size();
        (f.model.get()->*o.init)(f.cm, f.commands, f.relations);
        const auto& items = f.h.Items().items;
        ASSERT_EQ(items.size() - items0, o.count);
        EXPECT_EQ(f.h.commandList->items.size() - cl0, o.toCommands);
        EXPECT_EQ(f.h.relationList->items.size() - rl0, o.toRelations);
        for (const auto& [pos, name] : o.at) EXPECT_EQ(f.Read(items[items0 + pos - 1]).name, name) << pos;
        for (std::size_t i = items0; i < items.size(); ++i) names.insert(f.Read(items[i]).name);
        total += o.count;
    }
    EXPECT_EQ(total, 421u);
    EXPECT_EQ(names.size(), 421u) << "a name registered twice";
}

TEST(Registration, ARegistrationListHoldsEachItemsOwnReferenceInOrder) {
    struct Case {
        const char* what;
        InitMember init;
        bool toCommands;                  // which list receives the references; the other stays empty
        std::vector<std::int32_t> kinds;  // of the items, in order
    };
    const Case cases[] = {
        {"commands", &host::IDDDataModel::InitCommands, true, std::vector<std::int32_t>(87, host::kCommandKind)},
        {"relations: five unit, then three refresh",
         &host::IDDDataModel::InitRelations,
         false,
         {6, 6, 6, 6, 6, 5, 5, 5}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Frame f;
        (f.model.get()->*c.init)(f.cm, f.commands, f.relations);
        const auto& items = f.h.Items().items;
        const auto& refs = c.toCommands ? f.h.commandList->items : f.h.relationList->items;
        const auto& other = c.toCommands ? f.h.relationList->items : f.h.commandList->items;
        ASSERT_EQ(items.size(), c.kinds.size());
        ASSERT_EQ(refs.size(), c.kinds.size());
        EXPECT_TRUE(other.empty());
        for (std::size_t i = 0; i < items.size(); ++i) {
            const auto r = f.Read(items[i]);
            EXPECT_EQ(r.kind, c.kinds[i]) << r.name;
            EXPECT_EQ(r.reference, refs[i]) << r.name;
        }
    }
}

TEST(Registration, ASecondInitRegistersEverythingAgainWithNewObjects) {
    Frame f;
    f.model->InitCommands(f.cm, f.commands, f.relations);
    f.model->InitCommands(f.cm, f.commands, f.relations);
    f.model->InitVariables(f.cm, f.commands, f.relations);
    f.model->InitVariables(f.cm, f.commands, f.relations);
    const auto& items = f.h.Items().items;
    ASSERT_EQ(items.size(), 2 * 87u + 2 * 209u);
    ASSERT_EQ(f.h.commandList->items.size(), 2 * 87u);
    std::set<const void*> objects, refs;
    for (const auto& item : items) {
        objects.insert(item.get());
        refs.insert(f.Read(item).reference.get());
    }
    EXPECT_EQ(objects.size(), items.size());
    EXPECT_EQ(refs.size(), items.size());
    for (std::size_t i = 0; i < 87; ++i) EXPECT_EQ(f.Read(items[i]).name, f.Read(items[87 + i]).name);
    for (std::size_t i = 0; i < 209; ++i) EXPECT_EQ(f.Read(items[174 + i]).name, f.Read(items[383 + i]).name);
}

TEST(RegistrationFailure, AFailureInTheMiddleOfInitVariablesKeepsWhatCameBefore) {
    Frame f;
    // Seven host calls per variable: the third call of the 100th is its Init.
    f.h.Log().FailAt(7 * 99 + 3);
    EXPECT_THROW(f.model->InitVariables(f.cm, f.commands, f.relations), host::Failure);
    const auto& items = f.h.Items().items;
    ASSERT_EQ(items.size(), 99u);
    EXPECT_EQ(f.Read(items.back()).name, "process_data_status");
    const auto lines = f.h.Log().Lines();
    EXPECT_TRUE(lines.back().ends_with("IItemRef.Init(\"limit_status\", 0:Long) !! FAILED")) << lines.back();
}

TEST(RegistrationFailure, TheCommandBeingRegisteredStaysAsFarAsItsStepGot) {
    struct Case {
        const char* call;
        std::size_t inList, inContainer;  // from this call, when the 5th command's call fails
    };
    const Case cases[] = {
        {"create Command", 4, 4},     {"IItemRef.Init", 4, 4}, {"IItemRefList.Add", 4, 4},
        {"ICommand.Reference", 5, 4}, {"ICommand.Item", 5, 4}, {"IDDItems.Add", 5, 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.call);
        Frame f;
        f.h.Log().FailOn(c.call, 5);
        EXPECT_THROW(f.model->InitCommands(f.cm, f.commands, f.relations), host::Failure);
        EXPECT_EQ(f.h.commandList->items.size(), c.inList);
        EXPECT_EQ(f.h.Items().items.size(), c.inContainer);
        EXPECT_TRUE(f.h.relationList->items.empty());
    }
}

}  // namespace
