#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>

#include "frame/dd_data_model.h"
#include "memhost/host.h"
#include "memhost/method_context.h"

namespace {
using host::Variant;
using memhost::Host;

TEST(Transcript, EveryKindOfCallHasItsLine) {
    Host h;
    auto ref = host::Create<host::IItemRef>("ItemRef");
    ref->Init("loopCurrent", host::kVariableKind);
    auto var = h.New<memhost::Variable>("Variable");
    var->SetReference(ref);
    auto flags = var->Class();
    flags->SetFlag(host::kDevice, host::kTrue);
    var->SetLabel("Loop current|de|Schleifenstrom");
    (void)ref->Name();
    const auto lines = h.Log().Lines();
    const std::string v = var->Tag(), r = std::dynamic_pointer_cast<memhost::ItemRef>(ref)->Tag();
    const std::string f = std::dynamic_pointer_cast<memhost::ClassFlags>(flags)->Tag();
    ASSERT_EQ(lines.size(), 7u);
    EXPECT_EQ(lines[0], "create ItemRef -> " + r);
    EXPECT_EQ(lines[1], r + " IItemRef.Init(\"loopCurrent\", 0:Long)");
    EXPECT_EQ(lines[2], v + " IVariable.Reference = " + r);
    EXPECT_EQ(lines[3], v + " IVariable.Class -> " + f);
    EXPECT_EQ(lines[4], f + " IClassFlags.Flag(8:Long) = True");
    EXPECT_EQ(lines[5], v + " IVariable.Label = \"Loop current|de|Schleifenstrom\"");
    EXPECT_EQ(lines[6], r + " IItemRef.Name -> \"loopCurrent\"");
}

TEST(Transcript, VariantArgumentsShowTheirSubtype) {
    Host h;
    auto type = host::Create<host::IVariableType>("VariableType");
    type->SetMinValue(0, Variant::Integer(5));
    type->SetMaxValue(0, Variant::Long(16777215));
    type->SetScalingFactor(Variant::Integer(1));
    auto lines = h.Log().Lines();
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_NE(lines[1].find("IVariableType.MinValue(0:Long) = 5:Integer"), std::string::npos);
    EXPECT_NE(lines[2].find("IVariableType.MaxValue(0:Long) = 16777215:Long"), std::string::npos);
    EXPECT_NE(lines[3].find("IVariableType.ScalingFactor = 1:Integer"), std::string::npos);
}

TEST(FaultInjection, TheNthCallFailsAndIsMarked) {
    Host h;
    auto var = h.New<memhost::Variable>("Variable");
    h.Log().FailAt(2);
    var->SetLabel("a");
    try {
        var->SetHelp("b");
        FAIL() << "no failure";
    } catch (const host::Failure& f) {
        EXPECT_EQ(f.Code(), host::kFail);
    }
    EXPECT_EQ(var->label, "a");
    EXPECT_FALSE(var->help.has_value()) << "a failed call changes nothing";
    EXPECT_TRUE(h.Log().Failed());
    EXPECT_NE(h.Log().Lines().back().find(" !! FAILED"), std::string::npos);
    var->SetHelp("c");  // only one call fails
    EXPECT_EQ(var->help, "c");
}

TEST(FaultInjection, ANamedMemberFailsAtItsNthCallAndCreationsCanFail) {
    Host h;
    auto var = h.New<memhost::Variable>("Variable");
    h.Log().FailOn("IVariable.Label", 2);
    var->SetLabel("1");
    var->SetHelp("x");
    EXPECT_THROW(var->SetLabel("2"), host::Failure);
    EXPECT_EQ(var->label, "1");

    h.Log().ClearFaults();
    h.Log().FailOn("create EnumValue");
    EXPECT_THROW((void)host::Create<host::IEnumValue>("EnumValue"), host::Failure);
    EXPECT_NO_THROW((void)host::Create<host::IEnumValue>("EnumValue"));
}

TEST(FaultInjection, NothingFiresOrIsRecordedWhileTheHostWorksForItself) {
    Host h;
    auto var = h.New<memhost::Variable>("Variable");
    h.Log().FailAt(1);
    {
        memhost::Transcript::PauseScope pause(h.Log());
        var->SetLabel("quiet");
    }
    EXPECT_TRUE(h.Log().Lines().empty());
    EXPECT_THROW(var->SetLabel("loud"), host::Failure);
}

TEST(Lists, PositionalAddAppendsOrInsertsInFront) {
    Host h;
    auto list = host::Create<host::IDataItemList>("DataItemList");
    auto a = host::Create<host::IDataItem>("DataItem");
    auto b = host::Create<host::IDataItem>("DataItem");
    auto c = host::Create<host::IDataItem>("DataItem");
    list->Add(a, 1, 0);  // in front of an empty list
    list->Add(b, 1, 0);  // in front
    list->Add(c, 0, 0);  // at the end
    auto& items = std::dynamic_pointer_cast<memhost::DataItemList>(list)->items;
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[0], b);
    EXPECT_EQ(items[1], a);
    EXPECT_EQ(items[2], c);
}

TEST(Lists, EnumEntriesAreKeyedByValueAndReplacedInPlace) {
    Host h;
    auto type = host::Create<host::IVariableType>("VariableType");
    auto e1 = host::Create<host::IEnumValue>("EnumValue");
    auto e0 = host::Create<host::IEnumValue>("EnumValue");
    auto e1b = host::Create<host::IEnumValue>("EnumValue");
    type->SetEnumValue(1, e1);
    type->SetEnumValue(0, e0);
    type->SetEnumValue(1, e1b);
    auto& entries = std::dynamic_pointer_cast<memhost::VariableType>(type)->enumValues;
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].first, 1);
    EXPECT_EQ(entries[0].second, e1b);
    EXPECT_EQ(type->EnumValue(0), e0);
    EXPECT_EQ(type->EnumValue(7), nullptr);
}

class KernelTest : public ::testing::Test {
protected:
    void SetUp() override {
        h.SetModel(std::make_shared<frame::DDDataModel>());
        h.RegisterAll();
        h.Log().Clear();
    }
    Host h;
};

TEST_F(KernelTest, ResolvesRegisteredItemsByNameAndKind) {
    auto k = h.Kernel();
    auto ref = host::Create<host::IItemRef>("ItemRef");
    ref->Init("pressure_value", host::kVariableKind);
    auto v = k->GetVariable(ref);
    ASSERT_NE(v, nullptr);
    h.SetValue("pressure_value", Variant::Single(2.5f));
    EXPECT_EQ(v->Value(), Variant::Single(2.5f));

    auto unknown = host::Create<host::IItemRef>("ItemRef");
    unknown->Init("no_such_variable", host::kVariableKind);
    EXPECT_EQ(k->GetVariable(unknown), nullptr);
    auto wrongKind = host::Create<host::IItemRef>("ItemRef");
    wrongKind->Init("read_pv", host::kVariableKind);
    EXPECT_EQ(k->GetVariable(wrongKind), nullptr);
}

TEST_F(KernelTest, ResolvesArrayElementsAndCollectionMembersFromWhatTheHostHolds) {
    auto k = h.Kernel();
    auto aref = host::Create<host::IItemRef>("ItemRef");
    aref->Init("deviceVariables", host::kItemArrayKind);
    auto array = std::dynamic_pointer_cast<memhost::ItemArray>(k->GetArray(aref));
    ASSERT_NE(array, nullptr);
    {
        memhost::Transcript::PauseScope quiet(h.Log());
        auto elements = h.New<memhost::ElementList>("ElementList");
        auto el = h.New<memhost::ArrayElement>("ArrayElement");
        el->index = 0;
        auto r = h.New<memhost::ItemRef>("ItemRef");
        r->name = "devPressure";
        r->kind = host::kCollectionKind;
        el->reference = r;
        elements->items.push_back(el);
        array->elements = elements;
        auto cref = host::Create<host::IItemRef>("ItemRef");
        cref->Init("devPressure", host::kCollectionKind);
        auto rec =
            std::dynamic_pointer_cast<memhost::Collection>(h.GetCore().Find("devPressure", host::kCollectionKind));
        ASSERT_NE(rec, nullptr);
        auto members = h.New<memhost::MemberList>("MemberList");
        auto m = h.New<memhost::CollectionMember>("CollectionMember");
        m->name = "DIGITAL_VALUE";
        auto mr = h.New<memhost::ItemRef>("ItemRef");
        mr->name = "pressure_value";
        mr->kind = host::kVariableKind;
        m->reference = mr;
        members->items.push_back(m);
        rec->members = members;
        // The host holds this record as set here: the kernel does not compute it again.
        h.GetCore().computed.insert(static_cast<const host::IObject*>(rec.get()));
    }
    auto element = k->GetArrayElement(array, Variant::Integer(0));
    ASSERT_NE(element, nullptr);
    EXPECT_EQ(k->GetArrayElement(array, Variant::Integer(3)), nullptr);
    EXPECT_EQ(k->GetArrayElement(array, Variant::String("0")), nullptr);
    auto record = element->AsCollection();
    ASSERT_NE(record, nullptr);
    auto member = k->GetCollectionMember(record, Variant::String("DIGITAL_VALUE"));
    ASSERT_NE(member, nullptr);
    EXPECT_EQ(member->Reference()->Name(), "pressure_value");
    EXPECT_EQ(k->GetCollectionMember(record, Variant::String("DIGITAL_UNITS")), nullptr);
}

TEST(MethodContext, AScriptedRunAnswersPromptsSendsAndAborts) {
    Host h;
    auto& script = h.Script();
    script.answers = {Variant::Long(1), Variant::Single(4.5f)};
    script.responses[15] = {0, 7};
    script.abortAtPrompt = 4;
    script.ids["pressure_value"] = 11;

    auto ctx = std::make_shared<memhost::MethodContext>(h.GetCore(), "zero_trim");
    host::Variant ids = Variant::Integer(0);
    EXPECT_EQ(ctx->SelectFromList("Pick", ids, "A;B"), 1);
    float local = 0;
    ctx->GetLocalVarValue("Value?", ids, local);
    EXPECT_FLOAT_EQ(local, 4.5f);
    auto status = host::Create<host::IByteArray>("ByteArray");
    status->SetSize(3);
    ctx->Send(15, status);
    EXPECT_EQ(status->Item(0), 0);
    ctx->Send(15, status);
    EXPECT_EQ(status->Item(0), 7);
    EXPECT_EQ(ctx->GetItemId("pressure_value"), 11);
    ctx->PutIntValue("write_protect", 1);
    EXPECT_EQ(ctx->GetIntValue("write_protect"), 1);
    ctx->AddAbortMethod("method_cancelled");
    ctx->AddAbortMethod("return_to_auto");
    EXPECT_EQ(ctx->RemoveAbortMethod("method_cancelled"), host::kTrue);
    ASSERT_EQ(ctx->AbortMethods().size(), 1u);
    EXPECT_EQ(ctx->AbortMethods()[0]->Name(), "return_to_auto");
    EXPECT_EQ(ctx->Aborted(), host::kFalse);
    ctx->Acknowledge("Third prompt", ids);
    EXPECT_EQ(ctx->Aborted(), host::kFalse);
    ctx->Acknowledge("Fourth prompt: the operator aborts", ids);
    EXPECT_EQ(ctx->Aborted(), host::kTrue);
}

TEST(MethodContext, NoAnswerLeftMeansTheOperatorAborted) {
    Host h;
    auto ctx = std::make_shared<memhost::MethodContext>(h.GetCore(), "m");
    host::Variant ids = Variant::Integer(0);
    (void)ctx->SelectFromList("Pick", ids, "A;B");
    EXPECT_EQ(ctx->Aborted(), host::kTrue);

    Host h2;
    auto ctx2 = std::make_shared<memhost::MethodContext>(h2.GetCore(), "m");
    ctx2->ProcessAbort();
    EXPECT_EQ(ctx2->Aborted(), host::kTrue);
}

// A run that goes on after the operator has gone (an abort method's, which ignores the cancel)
// cannot wait for an answer: its next prompt that takes one fails.
TEST(MethodContext, NoRunWaitsForAnAnswerThatCannotCome) {
    Host h;
    auto ctx = std::make_shared<memhost::MethodContext>(h.GetCore(), "m");
    host::Variant ids = Variant::Integer(0);
    EXPECT_EQ(ctx->SelectFromList("Pick", ids, "A;B"), 0);
    ctx->Acknowledge("Shown without an answer", ids);
    EXPECT_THROW(ctx->SelectFromList("Pick", ids, "A;B"), host::Failure);
}

TEST(MethodContext, AStandingResponseCodeAnAbortAtAChosenCallAndTheAbortedValue) {
    Host h;
    auto& script = h.Script();
    script.responses[40] = {3};
    script.otherwise[40] = 9;
    script.abortAtCall = memhost::MethodScript::AbortPoint{"Send", 3};
    script.abortedValue = 1;
    auto ctx = std::make_shared<memhost::MethodContext>(h.GetCore(), "m");
    auto status = host::Create<host::IByteArray>("ByteArray");
    status->SetSize(3);
    for (int expected : {3, 9}) {
        ctx->Send(40, status);
        EXPECT_EQ(status->Item(0), expected);
        EXPECT_EQ(ctx->Aborted(), host::kFalse);
    }
    ctx->Send(15, status);
    EXPECT_EQ(status->Item(0), 0);
    EXPECT_EQ(ctx->Aborted(), 1);
}

// What the operator sees: "%{n}" and "%[format]{n}" show the variable whose id is element n,
// "%{name}" the local of that name handed over last.
TEST(MethodContext, PromptsAreShownWithTheirPlaceholdersFilledIn) {
    Host h;
    h.Script().ids = {{"loopCurrent", 4}, {"pressure_units", 5}};
    h.SetValue("loopCurrent", Variant::Single(12.5f));
    h.SetValue("pressure_units", Variant::Integer(7));
    auto ctx = std::make_shared<memhost::MethodContext>(h.GetCore(), "m");
    auto locals = host::Create<host::IKeyedCollection>("KeyedCollection");
    locals->Add(Variant::Single(4.0f), "fLow");
    ctx->SetLocals(locals);
    host::Variant ids = Variant::LongArrayRef(std::make_shared<host::LongArray>(host::LongArray{4, 5, 99}));
    ctx->Acknowledge("At %[.3f]{0}mA in %{1}, from %{fLow}; %{2} %{3} %{nope} 100%", ids);
    EXPECT_EQ(h.Session().shown.back(), "Acknowledge: At 12.500mA in 7, from 4; (no item) %{3} %{nope} 100%");
}

TEST(MethodContext, TheContextAnswersBothInterfaces) {
    Host h;
    auto obj = h.New<memhost::Method>("Method");
    auto ctx = h.ComponentModel()->GetMethodContext(obj, "zero_trim");
    EXPECT_NE(host::As<host::IMethodBuiltins>(ctx), nullptr);
    EXPECT_NE(host::As<host::IMethodBuiltins2>(ctx), nullptr);
}
}  // namespace

namespace {
TEST_F(KernelTest, HandsOutAnItemWhoseAttributesTheComponentCannotFill) {
    // primary_variable_code indexes pvVariables; the host holds that array with no element list.
    auto array = h.GetCore().Find("pvVariables", host::kItemArrayKind);
    ASSERT_NE(array, nullptr);
    std::dynamic_pointer_cast<memhost::ItemArray>(array)->elements = nullptr;
    h.GetCore().computed.insert(static_cast<const host::IObject*>(array.get()));
    auto ref = host::Create<host::IItemRef>("ItemRef");
    ref->Init("primary_variable_code", host::kVariableKind);
    EXPECT_NE(h.Kernel()->GetVariable(ref), nullptr);
    ASSERT_EQ(h.GetCore().computeFailures.size(), 1u);
    EXPECT_EQ(h.GetCore().computeFailures[0].rfind("primary_variable_code: ", 0), 0u);
}
}  // namespace

namespace {

// What each kind of prompt takes of an answer, and how: the value handed over, or why it is
// refused. Text is what a person typed; a hostile operator gets numbers through as far as the
// prompt's result can hold them.
TEST(Answers, WhatEachPromptTakes) {
    Host h;
    const auto variable = [&](std::int32_t code, std::int16_t size, std::vector<std::int32_t> entries = {},
                              bool readable = true) {
        auto type = h.New<memhost::VariableType>("VariableType");
        type->typeCode = code;
        type->size = size;
        for (auto value : entries) {
            if (code == host::kBitEnumerated) {
                auto e = h.New<memhost::BitEnumValue>("BitEnumValue");
                e->description = "Bit " + std::to_string(value) + "|de|Bit";
                type->bitEnumValues.emplace_back(value, e);
            } else {
                auto e = h.New<memhost::EnumValue>("EnumValue");
                e->description = "Entry " + std::to_string(value) + "|fr|Entr?e";
                type->enumValues.emplace_back(value, e);
            }
        }
        auto v = h.New<memhost::Variable>("Variable");
        v->type = type;
        v->handling[host::kWrite] = host::kTrue;
        if (readable) v->handling[host::kRead] = host::kTrue;
        return v;
    };
    using W = memhost::Wanted;
    const auto list = W::Position("A; B;C");
    const auto number = W::Number();
    const auto small = W::ValueOf("s", variable(host::kInteger, 1).get());
    const auto word = W::ValueOf("w", variable(host::kUnsignedInteger, 2).get());
    const auto choice = W::ValueOf("e", variable(host::kEnumerated, 1, {1, 3}).get());
    const auto bits = W::ValueOf("b", variable(host::kBitEnumerated, 1, {1, 4}).get());
    const auto packed = W::ValueOf("p", variable(host::kPackedAscii, 3).get());
    const auto text = W::ValueOf("t", variable(host::kAscii, 4).get());
    const auto wide = W::ValueOf("d", variable(host::kFloat, 8).get());
    const auto secret = W::ValueOf("x", variable(host::kAscii, 4, {}, false).get());
    const auto anything = W::ValueOf("u", nullptr);
    const float inf = std::numeric_limits<float>::infinity();
    struct Case {
        const W* wanted;
        Variant answer;
        std::optional<Variant> taken;  // none: refused
        std::string noted;             // the note of a taken value, or why a refusal
        bool anyAnswer = false;
    };
    const Case cases[] = {
        {&list, Variant::Long(2), Variant::Long(2), "2 (C)"},
        {&list, Variant::String("1"), Variant::Long(1), "1 (B)"},
        {&list, Variant::Double(1.0), Variant::Long(1), "1 (B)"},
        {&list, Variant::String(" 1"), std::nullopt, "is not a number"},
        {&list, Variant::Boolean(true), std::nullopt, "is not a number"},
        {&list, Variant::Null(), std::nullopt, "gives nothing (Null)"},
        {&list, Variant::Long(3), std::nullopt, "is no position in the list"},
        {&list, Variant::Long(-7), Variant::Long(-7), "-7", true},
        {&number, Variant::String("+1.5"), Variant::Single(1.5f), "1.5"},
        {&number, Variant::Double(3.4e38), Variant::Single(3.4e38f), "3.4E+38"},
        {&number, Variant::Double(1e39), std::nullopt, "does not fit a Single"},
        {&number, Variant::Double(1e-50), std::nullopt, "does not fit a Single"},
        {&number, Variant::Single(std::nanf("")), std::nullopt, "is not a finite number"},
        {&number, Variant::Double(-1e39), Variant::Single(-inf), "-INF", true},
        {&wide, Variant::Double(1e300), Variant::Double(1e300), "1E+300"},
        {&small, Variant::Integer(-128), Variant::Integer(-128), "-128"},
        {&small, Variant::Integer(128), std::nullopt, "is out of range"},
        {&word, Variant::String("65535"), Variant::Long(65535), "65535"},
        {&word, Variant::Long(-1), std::nullopt, "is out of range"},
        {&choice, Variant::Integer(3), Variant::Integer(3), "3 (Entry 3)"},
        {&choice, Variant::Integer(2), std::nullopt, "is no entry's value"},
        {&choice, Variant::Integer(2), Variant::Integer(2), "2", true},
        {&choice, Variant::Double(2.5), Variant::Double(2.5), "2.5:Double", true},
        {&text, Variant::Integer(7), Variant::Integer(7), "7:Integer", true},
        {&bits, Variant::Integer(5), Variant::Integer(5), "5"},
        {&bits, Variant::Integer(2), std::nullopt, "has a bit that no entry defines"},
        {&packed, Variant::String("AB@_"), Variant::String("AB@_"), "\"AB@_\""},
        {&packed, Variant::String("ab"), std::nullopt, "has a character that a packed text cannot hold"},
        {&packed, Variant::String("ABCDE"), std::nullopt, "is longer than 4 characters"},
        {&text, Variant::String("0042"), Variant::String("0042"), "\"0042\""},
        {&text, Variant::Integer(42), Variant::String("42"), "\"42\""},
        {&text, Variant(), std::nullopt, "gives nothing"},
        {&secret, Variant::String("1234"), Variant::String("1234"), "(not shown)"},
        {&anything, Variant::Double(2.5), Variant::Double(2.5), "2.5:Double"},
    };
    for (const auto& c : cases) {
        const auto where = c.answer.Describe() + " for " + c.wanted->What();
        const auto t = c.wanted->Take(c.answer, c.anyAnswer);
        ASSERT_EQ(t.value.has_value(), c.taken.has_value()) << where << ": " << t.why;
        if (c.taken) {
            EXPECT_EQ(t.value->Describe(), c.taken->Describe()) << where;
            EXPECT_EQ(c.wanted->Describe(*t.value), c.noted) << where;
        } else {
            EXPECT_EQ(t.why, c.noted) << where;
        }
    }
    EXPECT_EQ(list.What(), "a whole number from 0 to 2");
    EXPECT_EQ(choice.What(), "one of 1 (Entry 1), 3 (Entry 3)");
    EXPECT_EQ(secret.Shown(Variant::String("1234")), "(not shown)");
    EXPECT_EQ(text.Shown(Variant::String("1234")), "\"1234\"");
}

}  // namespace
