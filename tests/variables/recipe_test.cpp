// The variable routine where it decides something: validity, handling it does not state, new
// and kept type objects, limits, hooks, index values, copied descriptions, and failures.
#include "recipes/value.h"
#include "recipes/variable.h"
#include "tests/variables/universe.h"

namespace vartest {
namespace {

using recipes::Group;
using recipes::VarDesc;

// The two lines logged when a stated handling first clears both flags, write (key 0) and read (key
// 1), before putting the stated ones.
const Lines kHandlingReset{"Variable#obj IVariable.Handling(0:Long) = False",
                           "Variable#obj IVariable.Handling(1:Long) = False"};

// Runs the routine on a description of the test's own.
void Fill(Universe& u, const VarDesc& d, const Ptr<memhost::Variable>& obj) {
    Ptr<host::IVariable> o = obj;
    // Clearing the log first means the transcript checks afterwards see only this call's host
    // traffic.
    u.h.Log().Clear();
    recipes::ComputeVariable(d, u.h.Kernel(), u.h.ComponentModel(), o);
}

TEST(VariableRoutine, FailureAtEveryHostCallEndsTheRequestAndKeepsWhatWasSet) {
    Universe u;
    // A first run with no fault records the full call sequence; each pass of the loop below fails
    // one of its calls.
    u.Compute("device_status");
    // Renumbering lets transcripts of separate runs be compared line by line.
    const Lines full = Renumber(u.h.Log().Lines());
    // Guards against a recipe so short that the loop would prove little.
    ASSERT_GT(full.size(), 100u);

    // n counts from 1, so full[n - 1] is the call made to fail.
    for (std::size_t n = 1; n <= full.size(); ++n) {
        SCOPED_TRACE("failing call " + std::to_string(n) + ": " + full[n - 1]);
        auto obj = u.NewObj();
        // A label and handling flags the routine will overwrite, so the checks below can tell what
        // was put before the failure from what the host held.
        obj->label = "as the host had it";
        obj->handling = {{host::kWrite, host::kTrue}, {host::kRead, host::kTrue}};
        // The nth host call is made to throw; the try below expects that failure to leave the
        // routine.
        u.h.Log().FailAt(n);
        try {
            u.Compute("device_status", obj);
            // Reaching this line means the routine swallowed the injected failure.
            ADD_FAILURE() << "the request did not fail";
        } catch (const host::Failure& f) {
            EXPECT_EQ(f.Code(), host::kFail);
        }
        // Faults are cleared before the log is read, so the next pass starts with a host that
        // answers normally.
        u.h.Log().ClearFaults();

        const Lines got = Renumber(u.h.Log().Lines());
        // Exactly n lines: the n - 1 calls that succeeded plus the failed one.
        ASSERT_EQ(got.size(), n) << "nothing runs after the failed call";
        // Every call before the failed one matches the fault-free run, in order.
        EXPECT_TRUE(std::equal(got.begin(), got.end() - 1, full.begin()));
        // For example "Kernel#k IKernel.GetVariable(ItemRef#r) -> Variable#ctl" becomes "Kernel#k
        // IKernel.GetVariable(ItemRef#r)".
        const std::string call = full[n - 1].substr(0, full[n - 1].find(" -> "));  // a failed call returns nothing
        EXPECT_EQ(got.back(), call + " !! FAILED");

        // The calls that completed before the failure; the state checks below are judged against
        // them alone.
        const Lines before(full.begin(), full.begin() + static_cast<std::ptrdiff_t>(n - 1));
        // The expectation holds only if the label put is the first call of device_status: failing
        // it keeps the host's label, and any later failure finds "Device status" already put.
        EXPECT_EQ(obj->label, n > 1 ? "Device status" : "as the host had it");
        // Each completed BitEnumValue store adds one entry and none is undone, so the count on the
        // type equals the number of store lines before the failure.
        EXPECT_EQ(Universe::TypeOf(obj)->bitEnumValues.size(), Only(before, "IVariableType.BitEnumValue(").size());
        const auto handlingCalls = Only(before, "IVariable.Handling");
        // Only when no handling call has run yet must both of the host's flags still read True.
        if (handlingCalls.empty()) {
            EXPECT_EQ(obj->handling.at(host::kRead), host::kTrue);
            EXPECT_EQ(obj->handling.at(host::kWrite), host::kTrue);
        }
    }
}

TEST(VariableRoutine, TwoRequestsInARowMakeTheSameCalls) {
    Universe u;
    auto obj = u.NewObj();
    u.Compute("device_status", obj);
    const Lines first = Renumber(u.h.Log().Lines());
    u.Compute("device_status", obj);
    // The second request logs exactly the lines of the first, so nothing the first request left
    // changes the calls the second one makes.
    EXPECT_EQ(Renumber(u.h.Log().Lines()), first);
    // Two requests store eight bit entries, not sixteen, so storing under a key already held
    // replaces the entry rather than adding one.
    EXPECT_EQ(Universe::TypeOf(obj)->bitEnumValues.size(), 8u);
}

constexpr Group kValidityLabel[] = {Group::Validity, Group::Label};
// Validity before label, with validity controlled by alerts_device_configuration.
const VarDesc kValidityProbe{
    .name = "probe", .order = kValidityLabel, .validity = "alerts_device_configuration", .label = "Probe"};

TEST(VariableRoutine, ValiditySetsTrueThenWhetherTheControllingValueIsOne) {
    Universe u;
    // A controlling value of 1 makes the second validity put True in the transcript below.
    u.h.SetValue("alerts_device_configuration", host::Variant::Integer(1));
    Fill(u, kValidityProbe, u.NewObj());
    // Validity is first put True, then the controlling variable is found through a new item
    // reference and read, and validity is put again to whether the value equals 1.
    ExpectTranscript(
        u.h.Log().Lines(),
        {"Variable#obj IVariable.Validity = True", "create ItemRef -> ItemRef#r",
         "ItemRef#r IItemRef.Init(\"alerts_device_configuration\", 0:Long)",
         "Kernel#k IKernel.GetVariable(ItemRef#r) -> Variable#ctl", "Variable#ctl IVariable.Value -> 1:Integer",
         "Variable#obj IVariable.Validity = True", "Variable#obj IVariable.Label = \"Probe\""});

    struct Case {
        host::Variant value;
        host::Bool16 valid;
    };
    // Only numeric values equal to 1, whether Integer, Long, Double or Byte, give True; 0, 2, the
    // string "1", the empty and null variants and Boolean true all give False.
    const Case cases[] = {
        {host::Variant::Integer(1), host::kTrue},   {host::Variant::Long(1), host::kTrue},
        {host::Variant::Double(1.0), host::kTrue},  {host::Variant::Byte(1), host::kTrue},
        {host::Variant::Integer(0), host::kFalse},  {host::Variant::Integer(2), host::kFalse},
        {host::Variant::String("1"), host::kFalse}, {host::Variant(), host::kFalse},
        {host::Variant::Null(), host::kFalse},      {host::Variant::Boolean(true), host::kFalse},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value.Describe());
        u.h.SetValue("alerts_device_configuration", c.value);
        auto obj = u.NewObj();
        Fill(u, kValidityProbe, obj);
        EXPECT_EQ(obj->validity, c.valid);
        // Whatever the controlling value, the first validity put is always True.
        EXPECT_EQ(Only(u.h.Log().Lines(), "IVariable.Validity").front(), "IVariable.Validity = True");
    }
}

TEST(VariableRoutine, UnstatedHandlingKeepsTheHostsFlags) {
    Universe u;
    // These variables state no handling; the loop checks that the routine then leaves the host's
    // flags as they were.
    for (const char* name : {"final_assembly_number", "loop_current_mode", "tag", "device_variable_code_1"}) {
        SCOPED_TRACE(name);
        auto obj = u.NewObj();
        // Write True and read False, an uneven pair, so any rewrite of either flag would show.
        obj->handling = {{host::kWrite, host::kTrue}, {host::kRead, host::kFalse}};
        u.Compute(name, obj);
        // Key 0 is write and key 1 is read: exactly the flags the host held.
        EXPECT_EQ(obj->handling, (std::map<std::int32_t, host::Bool16>{{0, host::kTrue}, {1, host::kFalse}}));
    }
}

TEST(VariableRoutine, HandlingStatedAfterTheEntriesIsUntouchedWhenAnEntryFails) {
    Universe u;
    auto obj = u.NewObj();
    obj->handling = {{host::kWrite, host::kFalse}, {host::kRead, host::kTrue}};
    // The second EnumValue creation fails, after one entry has been made and stored.
    u.h.Log().FailOn("create EnumValue", 2);
    EXPECT_THROW(u.Compute("burst_mode_select", obj), host::Failure);
    u.h.Log().ClearFaults();
    // burst_mode_select states its handling after its entries, so the failure in the entries comes
    // before any handling call and the host's flags stay.
    EXPECT_EQ(obj->handling, (std::map<std::int32_t, host::Bool16>{{0, host::kFalse}, {1, host::kTrue}}));
    // The one entry stored before the failure stays on the type.
    EXPECT_EQ(Universe::TypeOf(obj)->enumValues.size(), 1u);
}

constexpr std::int32_t kFlag0[] = {0};
// All seven groups in the order the routine is to process them, so the transcript below shows each
// one's calls in turn.
constexpr Group kAllGroups[] = {Group::Validity, Group::Label, Group::Help,        Group::Class,
                                Group::Handling, Group::Type,  Group::ConstantUnit};
// An empty help, class flag 0, read-write handling, a 4-byte float with a stated display format
// and a constant unit.
const VarDesc kFloatProbe{.name = "float_probe",
                          .order = kAllGroups,
                          .validity = "alerts_device_configuration",
                          .label = "Probe",
                          .help = "",
                          .classFlags = kFlag0,
                          .handling = recipes::Handling::ReadWrite,
                          .typeCode = host::kFloat,
                          .size = 4,
                          .displayFormat = "6.2f",
                          .constantUnit = "mA|de|mA"};

TEST(VariableRoutine, FloatGetsANewTypeEachRequestWithDefaultsFormatsAndUnitLast) {
    Universe u;
    // A controlling value of 0 makes the second validity put False.
    u.h.SetValue("alerts_device_configuration", host::Variant::Integer(0));
    auto obj = u.NewObj();
    // The type object the host held before the request, kept to check that it is replaced.
    auto hostType = obj->type;
    Fill(u, kFloatProbe, obj);

    Lines want{"Variable#obj IVariable.Validity = True",
               "create ItemRef -> ItemRef#r",
               "ItemRef#r IItemRef.Init(\"alerts_device_configuration\", 0:Long)",
               "Kernel#k IKernel.GetVariable(ItemRef#r) -> Variable#ctl",
               "Variable#ctl IVariable.Value -> 0:Integer",
               "Variable#obj IVariable.Validity = False",
               "Variable#obj IVariable.Label = \"Probe\"",
               "Variable#obj IVariable.Help = \"\"",
               "Variable#obj IVariable.Class -> ClassFlags#f"};
    // ClassPreset supplies the flag-object lines that fall between the first Class read and the
    // putting of the own flag 0.
    Append(want, ClassPreset("ClassFlags#f"));
    Append(want, {"Variable#obj IVariable.Class -> ClassFlags#f", "ClassFlags#f IClassFlags.Flag(0:Long) = True"});
    // Both flags are cleared first; then read-write puts read (1) before write (0).
    Append(want, kHandlingReset);
    Append(want, {"Variable#obj IVariable.Handling(1:Long) = True", "Variable#obj IVariable.Handling(0:Long) = True",
                  "create VariableType -> VariableType#t", "Variable#obj IVariable.Type = VariableType#t"});
    // Each type attribute is put after reading the type back from the object: defaults of code 0,
    // scaling 1, "%G" formats and no arithmetic flag, then the stated display format "6.2f" over
    // the default.
    for (const char* op : {"TypeCode = 0:Long", "ScalingFactor = 1:Integer", "DisplayFormat = \"%G\"",
                           "EditFormat = \"%G\"", "ArithmeticFlag = False", "DisplayFormat = \"6.2f\""})
        Append(want,
               {"Variable#obj IVariable.Type -> VariableType#t", std::string("VariableType#t IVariableType.") + op});
    // The constant unit is the last call of the request.
    want.push_back("Variable#obj IVariable.ConstantUnit = \"mA|de|mA\"");
    ExpectTranscript(u.h.Log().Lines(), want);

    auto first = obj->type;
    EXPECT_NE(first, hostType);
    Fill(u, kFloatProbe, obj);
    // A second request replaces the type again, so every float request makes its own type object.
    EXPECT_NE(obj->type, first);
}

TEST(VariableRoutine, EnumeratedKeepsItsTypeAndReplacesEntriesValueByValue) {
    Universe u;
    auto obj = u.NewObj();
    auto hostType = Universe::TypeOf(obj);
    u.Compute("write_protect", obj);
    // The entry object the first request stored at position 0.
    auto firstEntry = hostType->enumValues.at(0).second;
    u.Compute("write_protect", obj);
    // An enumerated type object is kept across requests.
    EXPECT_EQ(Universe::TypeOf(obj), hostType);
    ASSERT_EQ(hostType->enumValues.size(), 2u);
    EXPECT_EQ(hostType->enumValues[0].first, 1);
    // The entry under key 1 at position 0 is a new object, so entries are replaced one by one
    // rather than kept.
    EXPECT_NE(hostType->enumValues[0].second, firstEntry);
}

TEST(VariableRoutine, LimitsTakeSixteenBitsWhereTheyFit) {
    Universe u;
    constexpr Group kType[] = {Group::Type};
    // The bounds of a 16-bit integer and the values just past them: -32768 and 32767 stay Integer,
    // while -32769 and 32768 need Long.
    for (auto [limit, expected] : {std::pair{-32768, host::VarType::Integer}, std::pair{32767, host::VarType::Integer},
                                   std::pair{-32769, host::VarType::Long}, std::pair{32768, host::VarType::Long}}) {
        SCOPED_TRACE(limit);
        const VarDesc d{.name = "limits",
                        .order = kType,
                        .typeCode = host::kInteger,
                        .size = 2,
                        .minValue = limit,
                        .maxValue = limit};
        auto obj = u.NewObj();
        Fill(u, d, obj);
        auto type = Universe::TypeOf(obj);
        // The stated size 2 is put whichever variant the limits take.
        EXPECT_EQ(type->size, 2);
        EXPECT_EQ(type->minValue.at(0).Type(), expected);
        // The limit's number is unchanged; only its variant type depends on its range.
        EXPECT_EQ(type->maxValue.at(0).AsInteger(), limit);
        EXPECT_EQ(type->maxValue.at(0).Type(), expected);
    }
}

// A handling and formats that depend on another variable, as a device variable states them.
void ReadWriteWhenPvIsPressure(const recipes::Kernel& k, const recipes::Model&, const Ptr<host::IVariable>& obj) {
    // Read is always granted; write only when primary_variable_code currently reads 0.
    obj->SetHandling(host::kRead, host::kTrue);
    if (recipes::CurrentValue(k, "primary_variable_code").Is(0)) obj->SetHandling(host::kWrite, host::kTrue);
}
std::string FormatOfThePv(const recipes::Kernel& k) {
    // A primary variable code of 1 gives "pv1".
    return "pv" + recipes::CurrentValue(k, "primary_variable_code").ToText();
}

TEST(VariableRoutine, HooksRunInThePlaceOfWhatTheyDecide) {
    Universe u;
    constexpr Group kHandlingType[] = {Group::Handling, Group::Type};
    // The stated formats "unused" must not appear: the displayFrom and editFrom hooks decide the
    // formats in their place.
    const VarDesc d{.name = "hooked",
                    .order = kHandlingType,
                    .handling = recipes::Handling::Conditional,
                    .handlingHook = ReadWriteWhenPvIsPressure,
                    .typeCode = host::kUnsignedInteger,
                    .size = 1,
                    .maxValue = 3,
                    .displayFormat = "unused",
                    .editFormat = "unused",
                    .displayFrom = FormatOfThePv,
                    .editFrom = FormatOfThePv};
    // pv 0 grants write and pv 1 does not.
    for (auto [pv, writes] : {std::pair{0, true}, std::pair{1, false}}) {
        u.h.SetValue("primary_variable_code", host::Variant::Integer(static_cast<std::int16_t>(pv)));
        auto obj = u.NewObj();
        Fill(u, d, obj);
        const auto lines = u.h.Log().Lines();
        Lines handling = Only(lines, "IVariable.Handling");
        // Before the hook runs, both flags are cleared as for any stated handling; the hook then
        // puts read, and write only for pv 0.
        Lines want{"IVariable.Handling(0:Long) = False", "IVariable.Handling(1:Long) = False",
                   "IVariable.Handling(1:Long) = True"};
        if (writes) want.push_back("IVariable.Handling(0:Long) = True");
        EXPECT_EQ(handling, want);

        // Each chosen format is a run of its own, after the limits, put on the type read afresh.
        const std::string value = std::to_string(pv) + ":Integer";
        const std::string format = "\"pv" + std::to_string(pv) + "\"";
        // 14 lines: two for the maximum value, then six for each format: an item reference, its
        // init, the lookup, the value read, the type read back and the format put.
        const Lines tail(lines.end() - 14, lines.end());
        ExpectTranscript(
            tail,
            {"Variable#obj IVariable.Type -> VariableType#t",
             "VariableType#t IVariableType.MaxValue(0:Long) = 3:Integer", "create ItemRef -> ItemRef#1",
             "ItemRef#1 IItemRef.Init(\"primary_variable_code\", 0:Long)",
             "Kernel#k IKernel.GetVariable(ItemRef#1) -> Variable#pv", "Variable#pv IVariable.Value -> " + value,
             "Variable#obj IVariable.Type -> VariableType#t", "VariableType#t IVariableType.DisplayFormat = " + format,
             "create ItemRef -> ItemRef#2", "ItemRef#2 IItemRef.Init(\"primary_variable_code\", 0:Long)",
             "Kernel#k IKernel.GetVariable(ItemRef#2) -> Variable#pv", "Variable#pv IVariable.Value -> " + value,
             "Variable#obj IVariable.Type -> VariableType#t", "VariableType#t IVariableType.EditFormat = " + format});
    }

    // A display format alone is chosen; the edit format keeps the default.
    VarDesc displayOnly = d;
    // Removing both the stated edit format and its hook leaves the edit format unstated.
    displayOnly.editFormat.reset();
    displayOnly.editFrom = nullptr;
    Fill(u, displayOnly, u.NewObj());
    // The defaults "%G" are put first, then only the display format from the hook; pv is still 1
    // from the loop's last pass.
    EXPECT_EQ(Only(u.h.Log().Lines(), "Format"),
              (Lines{"IVariableType.DisplayFormat = \"%G\"", "IVariableType.EditFormat = \"%G\"",
                     "IVariableType.DisplayFormat = \"pv1\""}));
}

TEST(VariableRoutine, DescriptionCopiedFromAnotherVariablesValue) {
    Universe u;
    constexpr Group kType[] = {Group::Type};
    // One entry under key 240 with empty description and help, whose description is copied from
    // the value of scaled_units_string_star.
    const recipes::EnumEntry entries[] = {{240, "", "", recipes::Copy::VariableValue, "scaled_units_string_star"}};
    const VarDesc d{.name = "copying", .order = kType, .typeCode = host::kEnumerated, .size = 1, .enums = entries};
    u.h.SetValue("scaled_units_string_star", host::Variant::String("kPa/h"));
    auto obj = u.NewObj();
    Fill(u, d, obj);
    auto lines = u.h.Log().Lines();
    // The copy's calls are the last ten of the request.
    const Lines tail(lines.end() - 10, lines.end());
    // The source is found by reference, reached as a variable through its item, and read; its text
    // becomes the description, the help is put empty, and the entry is stored under key 240 on the
    // type read back.
    ExpectTranscript(
        tail, {"create ItemRef -> ItemRef#r", "ItemRef#r IItemRef.Init(\"scaled_units_string_star\", 0:Long)",
               "Kernel#k IKernel.GetVariable(ItemRef#r) -> Variable#v", "Variable#v IVariable.Item -> Variable#v",
               "Variable#v IDDItem.AsVariable -> Variable#v", "Variable#v IVariable.Value -> \"kPa/h\":String",
               "EnumValue#e IEnumValue.Description = \"kPa/h\"", "EnumValue#e IEnumValue.Help = \"\"",
               "Variable#obj IVariable.Type -> VariableType#t",
               "VariableType#t IVariableType.EnumValue(240:Long) = EnumValue#e"});
}

TEST(VariableRoutine, CopiedDescriptionFollowsTheTableAtEachRequest) {
    Universe u;
    auto obj = u.Compute("operatingMode");
    // The registered variable whose enumerated table operatingMode copies its entry descriptions
    // from.
    auto table = Universe::TypeOf(u.Registered<memhost::Variable>("operating_mode_code", host::kVariableKind));
    // Changing the first entry of the source table between requests shows whether the copy is
    // taken afresh.
    std::dynamic_pointer_cast<memhost::EnumValue>(table->enumValues.at(0).second)->description = "Normal|de|Normal";
    u.Compute("operatingMode", obj);
    auto entry = std::dynamic_pointer_cast<memhost::EnumValue>(Universe::TypeOf(obj)->enumValues.at(0).second);
    // The second request copied the changed text, so descriptions are read from the table at each
    // request, not kept from the first.
    EXPECT_EQ(entry->description, "Normal|de|Normal");
}

TEST(VariableRoutine, IndexValuesAreANewListOfWhatTheArrayHoldsNow) {
    Universe u;
    // An array with no elements still gives a list object, one with no items.
    u.FillArray("pvVariables", {});
    auto obj = u.Compute("primary_variable_code");
    auto type = Universe::TypeOf(obj);
    auto empty = std::dynamic_pointer_cast<memhost::IndexValueList>(type->indexValues);
    ASSERT_TRUE(empty);
    EXPECT_TRUE(empty->items.empty());

    // Refilling the array with elements 0 and 2 is to give a new list of just those two indexes.
    u.FillArray("pvVariables", {0, 2});
    u.Compute("primary_variable_code", obj);
    auto list = std::dynamic_pointer_cast<memhost::IndexValueList>(type->indexValues);
    ASSERT_TRUE(list);
    // A new list object, not the first one refilled.
    EXPECT_NE(list, empty);
    EXPECT_EQ(list->items, (std::vector<host::Variant>{host::Variant::Integer(0), host::Variant::Integer(2)}));
    // The type also points at the registered array it indexes.
    EXPECT_EQ(type->indexedArray, u.Registered<host::IItemArray>("pvVariables", host::kItemArrayKind));
}

// What the host hands back is never taken on trust: a missing object ends the request with
// a failure, and what was set before it stays.
TEST(VariableRoutine, MissingHostObjectsEndTheRequestWithAFailure) {
    Universe u;
    // Five entries in the table, whose stores the test expects to survive the failure.
    u.FillTable("physical_signaling_codes", {0, 1, 2, 3, 4});
    auto obj = u.NewObj();
    try {
        u.Compute("physical_signaling_code", obj);
        ADD_FAILURE() << "no failure";
    } catch (const host::Failure& f) {
        EXPECT_EQ(f.Code(), host::kNoObject);
    }
    // The five entries stored before the missing object stay on the type.
    EXPECT_EQ(Universe::TypeOf(obj)->enumValues.size(), 5u);

    constexpr Group kType[] = {Group::Type};
    // Two ways the array goes missing: a name never registered, and a registered array whose
    // elements are null.
    for (const char* array : {"noSuchArray", "pvVariables"}) {
        SCOPED_TRACE(array);
        if (std::string(array) == "pvVariables")
            u.Registered<memhost::ItemArray>("pvVariables", host::kItemArrayKind)->elements = nullptr;
        const VarDesc d{.name = "index", .order = kType, .typeCode = host::kIndex, .size = 1, .indexedArray = array};
        auto o = u.NewObj();
        try {
            Fill(u, d, o);
            ADD_FAILURE() << "no failure";
        } catch (const host::Failure& f) {
            EXPECT_EQ(f.Code(), host::kNoObject);
        }
        // Type code and size, put before the array is looked up, stay after the failure.
        EXPECT_EQ(Universe::TypeOf(o)->typeCode, host::kIndex);
        EXPECT_EQ(Universe::TypeOf(o)->size, 1);
    }
}

}  // namespace
}  // namespace vartest
