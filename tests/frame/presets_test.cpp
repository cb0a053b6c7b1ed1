// The variable presets and the two validity members.
#include <gtest/gtest.h>

#include "frame/registry.h"
#include "frame_fixture.h"

namespace {
using frametest::Frame;
using host::Ptr;
using host::Variant;

TEST(Presets, ResetClassFlagsClearsAllThirteenFlagsInAscendingOrder) {
    Frame f;
    auto var = f.h.New<memhost::Variable>("Variable");
    auto flags = var->Class();
    for (std::int32_t i : {0, 7, 8, 12}) flags->SetFlag(i, host::kTrue);
    f.h.Log().Clear();

    frame::ResetClassFlags(f.k, f.cm, flags);

    std::vector<std::string> expected;
    for (int i = 0; i <= 12; ++i)
        expected.push_back("ClassFlags#1 IClassFlags.Flag(" + std::to_string(i) + ":Long) = False");
    EXPECT_EQ(f.Lines(), expected);
    EXPECT_EQ(std::dynamic_pointer_cast<memhost::ClassFlags>(flags)->ToJson(), memhost::Json::array());
}

TEST(Presets, AFailingFlagCallLeavesTheLaterFlagsAsTheyWere) {
    Frame f;
    auto var = f.h.New<memhost::Variable>("Variable");
    auto flags = var->Class();
    for (std::int32_t i : {2, 7, 8}) flags->SetFlag(i, host::kTrue);
    f.h.Log().Clear();
    f.h.Log().FailAt(6);  // the call for flag 5

    EXPECT_THROW(frame::ResetClassFlags(f.k, f.cm, flags), host::Failure);
    EXPECT_EQ(f.h.Log().Lines().size(), 6u);
    EXPECT_EQ(std::dynamic_pointer_cast<memhost::ClassFlags>(flags)->ToJson(), (memhost::Json{7, 8}));
}

TEST(Presets, ResetHandlingClearsWriteThenRead) {
    Frame f;
    auto var = f.h.New<memhost::Variable>("Variable");
    var->SetHandling(host::kRead, host::kTrue);
    var->SetHandling(host::kWrite, host::kTrue);
    f.h.Log().Clear();
    Ptr<host::IVariable> obj = var;

    frame::ResetHandling(f.k, f.cm, obj);

    EXPECT_EQ(f.Lines(), (std::vector<std::string>{"Variable#1 IVariable.Handling(0:Long) = False",
                                                   "Variable#1 IVariable.Handling(1:Long) = False"}));
    EXPECT_EQ(var->handling, (std::map<std::int32_t, host::Bool16>{{0, 0}, {1, 0}}));
}

// ---- ComputeMethodValidity and ComputeVarValidity ---------------------------------------------

host::Bool16 MethodValidity(Frame& f, const char* n) {
    auto method = f.h.New<memhost::Method>("Method");
    Ptr<host::IMethod> obj = method;
    std::string name = n;
    const auto v = f.model->ComputeMethodValidity(f.k, f.cm, name, obj);
    EXPECT_EQ(method->ToJson(), memhost::Json::object()) << "Obj is not touched";
    return v;
}

host::Bool16 VarValidity(Frame& f, const char* n) {
    auto var = f.h.New<memhost::Variable>("Variable");
    Ptr<host::IVariable> obj = var;
    std::string name = n;
    return f.model->ComputeVarValidity(f.k, f.cm, name, obj);
}

TEST(Validity, AMethodWithAConditionFollowsItsControllingVariableAtEveryCall) {
    Frame f;
    f.RegisterAll();
    const struct {
        Variant value;
        host::Bool16 expected;
    } values[] = {
        {Variant::Integer(1), host::kTrue},  {Variant::Integer(0), host::kFalse}, {Variant::Byte(1), host::kTrue},
        {Variant::Integer(2), host::kFalse}, {Variant(), host::kFalse},
    };
    const std::pair<const char*, const char*> methods[] = {
        {"configure_pressure_alert_method", "alerts_device_configuration"},
        {"configure_temperature_alert_method", "alerts_device_configuration"},
        {"power_advisory_reset_alert_method", "power_advisory_device_configuration"},
        {"characterize_loop_method", "power_advisory_device_configuration"},
    };
    for (const auto& [method, controlling] : methods) {
        for (const auto& c : values) {
            f.h.SetValue(controlling, c.value);
            EXPECT_EQ(MethodValidity(f, method), c.expected) << method << " " << c.value.Describe();
        }
    }
}

TEST(Validity, ItemsWithoutAConditionAreValidWithoutAHostCall) {
    Frame f;
    f.RegisterAll();
    f.h.SetValue("alerts_device_configuration", Variant::Integer(0));
    EXPECT_EQ(MethodValidity(f, "zero_trim"), host::kTrue);
    EXPECT_EQ(MethodValidity(f, "method_complete"), host::kTrue);
    EXPECT_EQ(VarValidity(f, "manufacturer_id"), host::kTrue);
    EXPECT_EQ(VarValidity(f, "pressure_units"), host::kTrue);
    EXPECT_TRUE(f.h.Log().Lines().empty());
}

TEST(Validity, AVariableWithAConditionFollowsItsControllingVariable) {
    const auto vars = frame::Variables();
    const auto row = std::find_if(vars.begin(), vars.end(),
                                  [](const auto& r) { return std::string_view(r.name) == "pressure_alert_units"; });
    ASSERT_NE(row, vars.end());
    if (!row->desc) GTEST_SKIP() << "pressure_alert_units is not built yet";
    Frame f;
    f.RegisterAll();
    f.h.SetValue("alerts_device_configuration", Variant::Integer(1));
    EXPECT_EQ(VarValidity(f, "pressure_alert_units"), host::kTrue);
    f.h.SetValue("alerts_device_configuration", Variant::Integer(0));
    EXPECT_EQ(VarValidity(f, "pressure_alert_units"), host::kFalse);
}

}  // namespace
