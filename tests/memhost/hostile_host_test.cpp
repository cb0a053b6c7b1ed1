// The hostile host: values the host decides, objects it does not hand back, a device whose every
// answer a function decides, and a bound that finds a run that would not end.
#include "memhost/host.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "memhost/method_context.h"

namespace {
using host::Variant;
using memhost::Host;

// Every read goes through the source, with the value held; the host's own store is left alone.
TEST(HostileHost, AValueSourceDecidesEveryValueAVariableHandsOut) {
    Host h;
    h.SetValue("pressure_units", Variant::Integer(7));
    std::vector<std::string> asked;
    h.Log().SetValueSource([&](const std::string& name, const Variant& held) {
        asked.push_back(name + " " + held.Describe());
        return name == "pressure_units" ? Variant::Double(NAN) : Variant::String("x");
    });
    auto ref = h.New<memhost::ItemRef>("ItemRef");
    ref->name = "pressure_units";
    auto var = h.New<memhost::Variable>("Variable");
    var->reference = ref;
    EXPECT_TRUE(std::isnan(var->Value().AsNumber()));
    auto ctx = std::make_shared<memhost::MethodContext>(h.GetCore(), "m");
    EXPECT_TRUE(std::isnan(ctx->GetFloatValue("pressure_units")));
    EXPECT_THROW((void)ctx->GetIntValue("pressure_units"), host::Failure) << "not a number that fits an Integer";
    EXPECT_THROW((void)ctx->GetFloatValue("write_protect"), host::Failure) << "text is no number";
    EXPECT_EQ(asked, (std::vector<std::string>{"pressure_units 7:Integer", "pressure_units 7:Integer",
                                               "pressure_units 7:Integer", "write_protect Empty"}));
    EXPECT_EQ(h.Value("pressure_units"), Variant::Integer(7));
}

// The rule sees each recorded call that would hand back an object; one it picks hands back
// Nothing, and a creation it picks fails. While the host works for itself it is not asked.
TEST(HostileHost, AnObjectTheRulePicksIsNotHandedBack) {
    Host h;
    auto var = h.New<memhost::Variable>("Variable");
    std::vector<std::string> seen;
    h.Log().SetMissingObjects([&](const memhost::Call& c) {
        seen.push_back(c.iface + "." + c.member);
        return seen.size() != 2;
    });
    EXPECT_EQ(var->Class(), nullptr);
    EXPECT_NE(var->Type(), nullptr);
    EXPECT_THROW((void)host::Create<host::IEnumValue>("EnumValue"), host::Failure);
    {
        memhost::Transcript::PauseScope quiet(h.Log());
        EXPECT_NE(var->Class(), nullptr);
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"IVariable.Class", "IVariable.Type", "create.EnumValue"}));
    const auto lines = h.Log().Lines();
    EXPECT_EQ(lines[0], var->Tag() + " IVariable.Class -> Nothing");
    EXPECT_EQ(lines[2], "create EnumValue -> Nothing");
}

TEST(HostileHost, AResponderDecidesEveryResponseCode) {
    Host h;
    h.Script().responses[40] = {5};
    std::vector<std::int32_t> commands;
    h.Script().respond = [&](std::int32_t command) {
        commands.push_back(command);
        return static_cast<std::uint8_t>(command + 1);
    };
    auto ctx = std::make_shared<memhost::MethodContext>(h.GetCore(), "m");
    auto status = host::Create<host::IByteArray>("ByteArray");
    status->SetSize(3);
    ctx->Send(40, status);
    EXPECT_EQ(status->Item(0), 41);
    ctx->SendTrans(15, 0, status);
    EXPECT_EQ(status->Item(0), 16);
    ctx->SendCommand(38);
    EXPECT_EQ(commands, (std::vector<std::int32_t>{40, 15, 38}));
}

// A prompt starts the count again, after its own call; the call beyond the bound fails, and the
// session says so.
TEST(HostileHost, TheCallBeyondTheBoundWithoutAPromptFails) {
    Host h;
    h.Script().maxCallsWithoutPrompt = 3;
    h.Script().answers = {Variant::Integer(1)};
    auto ctx = std::make_shared<memhost::MethodContext>(h.GetCore(), "m");
    host::Variant ids = Variant::Integer(0);
    for (int i = 0; i < 2; ++i) (void)ctx->Aborted();
    (void)ctx->SelectFromList("Pick", ids, "A;B");
    for (int i = 0; i < 3; ++i) (void)ctx->Aborted();
    EXPECT_FALSE(h.Session().boundReached);
    EXPECT_THROW((void)ctx->GetIntValue("x"), host::Failure);
    EXPECT_TRUE(h.Session().boundReached);
}

}  // namespace
