// The device-variable arrays and records as the host receives them, with the arrays
// resolved by the host's own kernel through the component: the elements by code and the ones
// that follow the current mapping, what is reported when a mapping code names no element, the
// valid values of device_variable_alert_code, the two arrays of configuration variables, and the
// percent-of-range, analog-output and scaled-variable records.
#include <gtest/gtest.h>

#include <cstdio>
#include <set>
#include <tuple>

#include "tests/commands/fixture.h"

namespace commands_test {
namespace {

using Lines = std::vector<std::string>;

// Every expected report begins with this source path, then a position in it and the message; a
// report that names another path fails each error-line comparison in this file.
#define MAIN_DD "C:/FDT_DTM_files/divisions/quellmark_measurement/pressure/hart/K4T7/9.2/src/5a1d_0902_0a02_main.dd"

// Quotes a string as host::Quote does, which is how the transcript prints string arguments, so
// expected lines match the host's own text.
std::string Q(const std::string& s) {
    return host::Quote(s);
}

// Adds the lines of more after those already in to, keeping their order; the expected transcripts
// are assembled from pieces with it.
void Append(Lines& to, const Lines& more) {
    to.insert(to.end(), more.begin(), more.end());
}

// Requests the named array on a fresh ItemArray host object, so nothing from an earlier request is
// on it, and returns the concrete object so its elements can be read back. The request goes
// through the component with the host's kernel and component model, so the element lookups run in
// the host as they would for a real request.
Ptr<memhost::ItemArray> Array(Registered& r, const std::string& name) {
    auto obj = r.h.New<memhost::ItemArray>("ItemArray");
    Ptr<host::IItemArray> o = obj;
    std::string n = name;
    r.model.ComputeArrayAttrs(r.h.Kernel(), r.h.ComponentModel(), n, o);
    return obj;
}

// An element as text: "index item/kind|description|help", "<unset>" for an element without a
// reference.
Lines Elements(const Ptr<memhost::ItemArray>& a) {
    // Renders each element in list order; an absent description or help prints as ?, so "0
    // devPressure/9|Pressure|" means a description of Pressure and a help put to the empty string.
    Lines out;
    for (const auto& e : As<memhost::ElementList>(a->elements)->items) {
        auto el = As<memhost::ArrayElement>(e);
        std::string ref = "<unset>";
        // The reference is read only when one was set, so an element added without one prints
        // <unset> instead.
        if (el->referenceSet) ref = RefName(el->reference) + "/" + std::to_string(el->reference->Kind());
        out.push_back(std::to_string(*el->index) + " " + ref + "|" + el->description.value_or("?") + "|" +
                      el->help.value_or("?"));
    }
    return out;
}

// The mapping codes of the four dynamic variables.
void Map(Registered& r, std::int16_t pv, std::int16_t sv, std::int16_t tv, std::int16_t qv) {
    // Sets the four codes before a request; elements 246 to 249 read them when the array is
    // requested, not when this runs. For example Map(r, 2, 245, 0, 1) makes element 246 resolve to
    // devScaled, the element 2 of pvVariables.
    r.SetValue("primary_variable_code", host::Variant::Integer(pv));
    r.SetValue("secondary_variable_code", host::Variant::Integer(sv));
    r.SetValue("tertiary_variable_code", host::Variant::Integer(tv));
    r.SetValue("quaternary_variable_code", host::Variant::Integer(qv));
}

// ---- the transcript of a request ----------------------------------------------------------------

// One element, numbered e among the elements of the request.
Lines ElementHead(int e, int index) {
    // Every element begins with its creation and its Index put; e is the number of the
    // ArrayElement object in creation order, index the array index it carries.
    const std::string el = "ArrayElement#" + std::to_string(e);
    return {"create ArrayElement -> " + el, el + " IArrayElement.Index = " + std::to_string(index) + ":Integer"};
}
// The close of every element: its Description, a Help put to the empty string, then the
// ItemArray's element list read back and the element added with two zero Long arguments. It
// follows the reference step, so an element joins the list only after its reference has been put
// or left out.
Lines ElementTail(int e, const std::string& description) {
    const std::string el = "ArrayElement#" + std::to_string(e);
    return {el + " IArrayElement.Description = " + Q(description), el + " IArrayElement.Help = \"\"",
            "ItemArray#1 IItemArray.Elements -> ElementList#1",
            "ElementList#1 IElementList.Add(" + el + ", 0:Long, 0:Long)"};
}

// The element-only lookup of array[index variable]: new references, the array, the index
// variable's value exactly as it is held, and the element it selects.
Lines Lookup(int& ref, const std::string& array, const std::string& arrayObj, const std::string& index,
             const std::string& variableObj, const std::string& value, const std::string& found) {
    // ref is shared with the caller and incremented in place, so the two new references continue
    // the request's numbering; after five fixed elements the lookup for element 246 uses ItemRef#6
    // and ItemRef#7. The kernel returns Nothing as found when the held value names no element.
    const std::string a = "ItemRef#" + std::to_string(++ref), v = "ItemRef#" + std::to_string(++ref);
    return {"create ItemRef -> " + a,
            a + " IItemRef.Init(" + Q(array) + ", 8:Long)",
            "Kernel#1 IKernel.GetArray(" + a + ") -> " + arrayObj,
            arrayObj + " IItemArray.Item -> " + arrayObj,
            "create ItemRef -> " + v,
            v + " IItemRef.Init(" + Q(index) + ", 0:Long)",
            "Kernel#1 IKernel.GetVariable(" + v + ") -> " + variableObj,
            variableObj + " IVariable.Value -> " + value,
            arrayObj + " IDDItem.AsArray -> " + arrayObj,
            "Kernel#1 IKernel.GetArrayElement(" + arrayObj + ", " + value + ") -> " + found};
}

// primary_variable_code 1 selects no element of pvVariables: element 246 reports its one line
// and is added without a reference; 247 to 249 take the records' own references.
TEST(DeviceVariablesTranscript, APrimaryVariableCodeThatSelectsNoElement) {
    // Primary code 1 names no element of pvVariables, which holds only 0 and 2; the other codes 1,
    // 2 and 244 all name elements of mappableVariables.
    Registered r;
    Map(r, 1, 1, 2, 244);
    auto obj = r.h.New<memhost::ItemArray>("ItemArray");
    // Cleared after the object is created, so the transcript starts with the component's first
    // call and the ItemArray creation is not expected.
    r.h.Log().Clear();
    Ptr<host::IItemArray> o = obj;
    std::string name = "deviceVariables";
    r.model.ComputeArrayAttrs(r.h.Kernel(), r.h.ComponentModel(), name, o);

    // A new ElementList is installed on the array before any element is made.
    Lines want{"create ElementList -> ElementList#1", "ItemArray#1 IItemArray.Elements = ElementList#1"};
    int ref = 0;
    // The five fixed elements each get a new ItemRef naming their record, unlike 247 to 249, which
    // take the record's own reference object.
    const std::pair<const char*, const char*> fixed[] = {{"devPressure", "Pressure"},
                                                         {"devTemperature", "Sensor Temperature"},
                                                         {"devScaled", "Scaled Variable"},
                                                         {"devPercentRange", "Percent of Range"},
                                                         {"devAO", "Loop Current"}};
    // Paired by position with fixed: element 1 has index 0 and devPressure, element 4 has index
    // 244 and devPercentRange.
    const int indexes[] = {0, 1, 2, 244, 245};
    for (int i = 0; i < 5; ++i) {
        // The fixed elements use ItemRef#1 to #5, so ref is 5 when the first lookup begins.
        const std::string el = "ArrayElement#" + std::to_string(i + 1), rf = "ItemRef#" + std::to_string(++ref);
        Append(want, ElementHead(i + 1, indexes[i]));
        Append(want, {"create ItemRef -> " + rf, rf + " IItemRef.Init(" + Q(fixed[i].first) + ", 9:Long)",
                      el + " IArrayElement.Reference = " + rf});
        Append(want, ElementTail(i + 1, fixed[i].second));
    }
    // The single report expected for element 246: the source path, a position, and the message.
    const std::string line = MAIN_DD ":2202, 38: reference evaluates to Nothing";
    Append(want, ElementHead(6, 246));
    // pvVariables is the second ItemArray object and primary_variable_code the first Variable of
    // the request; its held value 1:Integer selects Nothing.
    Append(want,
           Lookup(ref, "pvVariables", "ItemArray#2", "primary_variable_code", "Variable#1", "1:Integer", "Nothing"));
    // On Nothing the component fetches the error log from the component model and reports once; no
    // Reference is put, yet the element still gets its tail and is added.
    Append(want,
           {"ComponentModel#1 IComponentModel.ErrorLog -> ErrorLog#1", "ErrorLog#1 IErrorLog.Report(" + Q(line) + ")"});
    Append(want, ElementTail(6, "Primary Variable"));
    // The records' own references were made at registration, before any reference of this request.
    const std::tuple<int, const char*, const char*, const char*, const char*> mapped[] = {
        {247, "secondary_variable_code", "1:Integer", "Collection#1", "Second Variable"},
        {248, "tertiary_variable_code", "2:Integer", "Collection#2", "Third Variable"},
        {249, "quaternary_variable_code", "244:Integer", "Collection#3", "Fourth Variable"}};
    // e continues after element 6, variable after Variable#1 taken by the primary code, and own
    // numbers the records' own references, which are named apart from the ItemRef objects created
    // in this request.
    int e = 6, variable = 1, own = 0;
    for (const auto& [index, code, value, record, description] : mapped) {
        // Each mapped element looks its code up in mappableVariables, the third ItemArray, reads
        // the found record's own reference and puts that object, making no new ItemRef. For
        // element 249 the code 244 selects devPercentRange as Collection#3.
        const std::string el = "ArrayElement#" + std::to_string(++e), mine = "ItemRef#own" + std::to_string(++own);
        Append(want, ElementHead(e, index));
        Append(want, Lookup(ref, "mappableVariables", "ItemArray#3", code, "Variable#" + std::to_string(++variable),
                            value, record));
        Append(want,
               {std::string(record) + " IDDItem.Reference -> " + mine, el + " IArrayElement.Reference = " + mine});
        Append(want, ElementTail(e, description));
    }
    // Both transcripts pass through Renumbered before the comparison, which checks every call in
    // order, so an extra or reordered host call fails here.
    EXPECT_EQ(Renumbered(r.h.Log().Lines()), Renumbered(want));
    // Exactly one report for the whole request, since 247 to 249 all resolve.
    EXPECT_EQ(r.h.ErrorLines(), Lines{line});
    // Element 246 keeps its place between 245 and 247 with no reference; only the primary lookup
    // failed.
    EXPECT_EQ(Elements(obj), (Lines{"0 devPressure/9|Pressure|", "1 devTemperature/9|Sensor Temperature|",
                                    "2 devScaled/9|Scaled Variable|", "244 devPercentRange/9|Percent of Range|",
                                    "245 devAO/9|Loop Current|", "246 <unset>|Primary Variable|",
                                    "247 devTemperature/9|Second Variable|", "248 devScaled/9|Third Variable|",
                                    "249 devPercentRange/9|Fourth Variable|"}));
}

// ---- the six arrays by code ----------------------------------------------------------------------

struct ArrayCase {
    // The array requested, also used as the suffix of the test name.
    const char* name;
    Lines elements;
};

// Lets googletest print a case by its array name rather than as raw bytes.
void PrintTo(const ArrayCase& c, std::ostream* os) {
    *os << c.name;
}

// With the primary variable mapped to the scaled variable, the second to the loop current, the
// third to the pressure and the fourth to the sensor temperature.
const ArrayCase kArrayCases[] = {
    {"pvVariables", {"0 devPressure/9|Pressure|", "2 devScaled/9|Scaled Variable|"}},
    {"mappableVariables",
     {"0 devPressure/9|Pressure|", "1 devTemperature/9|Sensor Temperature|", "2 devScaled/9|Scaled Variable|",
      "244 devPercentRange/9|Percent of Range|", "245 devAO/9|Loop Current|"}},
    {"trimVariables", {"0 devPressure/9|Pressure|"}},
    {"alertVariables", {"0 devPressure/9|Pressure|", "1 devTemperature/9|Sensor Temperature|"}},
    {"deviceVariables",
     {"0 devPressure/9|Pressure|", "1 devTemperature/9|Sensor Temperature|", "2 devScaled/9|Scaled Variable|",
      "244 devPercentRange/9|Percent of Range|", "245 devAO/9|Loop Current|", "246 devScaled/9|Primary Variable|",
      "247 devAO/9|Second Variable|", "248 devPressure/9|Third Variable|", "249 devTemperature/9|Fourth Variable|"}},
    {"burstVariables",
     {"0 devPressure/9|Pressure|", "1 devTemperature/9|Sensor Temperature|", "2 devScaled/9|Scaled Variable|",
      "244 devPercentRange/9|Percent of Range|", "245 devAO/9|Loop Current|", "246 devScaled/9|Primary Variable|",
      "247 devAO/9|Second Variable|", "248 devPressure/9|Third Variable|", "249 devTemperature/9|Fourth Variable|",
      "250 scratchData/9|Not Used|"}},
};

// Runs the test below once for each entry of kArrayCases.
class DeviceVariableArrays : public ::testing::TestWithParam<ArrayCase> {};

// Only deviceVariables and burstVariables hold the mapped elements 246 to 249; the other four hold
// fixed elements only, so the mapping codes leave them as listed.
TEST_P(DeviceVariableArrays, HoldTheRecordOfEachCodeAndFollowTheMapping) {
    Registered r;
    // With these codes 246 is devScaled, 247 devAO, 248 devPressure and 249 devTemperature; each
    // code names an element, so no report is expected.
    Map(r, 2, 245, 0, 1);
    auto obj = r.h.New<memhost::ItemArray>("ItemArray");
    // A label put before the request must survive it, showing that the arrays put no label.
    obj->label = "held";
    Ptr<host::IItemArray> o = obj;
    std::string name = GetParam().name;
    r.model.ComputeArrayAttrs(r.h.Kernel(), r.h.ComponentModel(), name, o);
    EXPECT_EQ(Elements(obj), GetParam().elements);
    EXPECT_EQ(obj->label, "held") << "no label";
    EXPECT_TRUE(r.h.ErrorLines().empty());
    // A resolved element hands on the record's own reference object.
    for (const auto& e : As<memhost::ElementList>(obj->elements)->items) {
        auto el = As<memhost::ArrayElement>(e);
        // Only 246 to 249 are resolved through a lookup; the fixed elements and burstVariables'
        // element 250 hold new references and are skipped.
        if (*el->index < 246 || *el->index > 249) continue;
        // The record is found by the name the element refers to; the check compares pointers, so a
        // new ItemRef naming the same record would fail it.
        auto record = std::dynamic_pointer_cast<memhost::ItemBase>(
            r.h.GetCore().Find(RefName(el->reference), host::kCollectionKind));
        EXPECT_EQ(el->reference, record->reference) << *el->index;
    }
}

// Each instance is named after its array, such as
// All/DeviceVariableArrays.HoldTheRecordOfEachCodeAndFollowTheMapping/deviceVariables.
INSTANTIATE_TEST_SUITE_P(All, DeviceVariableArrays, ::testing::ValuesIn(kArrayCases),
                         [](const auto& info) { return std::string(info.param.name); });

// No mapping code names an element: each array reports its four lines in the order 246 to 249,
// and still holds every element, the four without a reference.
TEST(DeviceVariableArraysUnmapped, ReportEachOfTheFourElementsAndKeepThemAll) {
    // 1 is no index of pvVariables, and 3, 246 and -1 are none of the indexes 0, 1, 2, 244 and 245
    // of mappableVariables, so all four lookups fail.
    Registered r;
    Map(r, 1, 3, 246, -1);
    // Builds one expected report; the position is padded to widths 4 and 3, so (2202, 38) gives
    // ":2202, 38: " and a three-digit position such as 586 would gain a leading space. For these
    // positions the text is 11 characters, inside the 16-character buffer.
    const auto nothing = [](int line, int column) {
        char position[16];
        std::snprintf(position, sizeof position, ":%4d,%3d: ", line, column);
        return std::string(MAIN_DD) + position + "reference evaluates to Nothing";
    };
    // The last four elements expected once none of the mappings resolves.
    const Lines unmapped{"246 <unset>|Primary Variable|", "247 <unset>|Second Variable|", "248 <unset>|Third Variable|",
                         "249 <unset>|Fourth Variable|"};

    // deviceVariables first: nine elements, of which the first five are fixed and still resolve.
    const auto device = Elements(Array(r, "deviceVariables"));
    ASSERT_EQ(device.size(), 9u);
    EXPECT_EQ(Lines(device.begin() + 5, device.end()), unmapped);
    // One report per unresolved element, in element order, each at a position of its own.
    EXPECT_EQ(r.h.ErrorLines(), (Lines{nothing(2202, 38), nothing(2203, 44), nothing(2204, 44), nothing(2205, 44)}));

    // Reports accumulate across requests on the same host, so the burst request is checked only on
    // the lines it adds.
    const auto before = r.h.ErrorLines().size();
    // burstVariables repeats the nine and ends with element 250, scratchData, which is fixed and
    // resolves even when the mappings do not.
    const auto burst = Elements(Array(r, "burstVariables"));
    ASSERT_EQ(burst.size(), 10u);
    EXPECT_EQ(Lines(burst.begin() + 5, burst.end() - 1), unmapped);
    EXPECT_EQ(burst.back(), "250 scratchData/9|Not Used|");
    // Its four reports carry positions of their own, apart from those of deviceVariables.
    EXPECT_EQ(Lines(r.h.ErrorLines().begin() + static_cast<std::ptrdiff_t>(before), r.h.ErrorLines().end()),
              (Lines{nothing(2224, 38), nothing(2225, 44), nothing(2226, 44), nothing(2227, 44)}));
}

// ---- device_variable_alert_code ---------------------------------------------------------------

TEST(DeviceVariableAlertCode, OffersTheIndexesThatAlertVariablesHoldsAtTheRequest) {
    // The index type's values come from alertVariables as the kernel holds it when the variable is
    // requested.
    Registered r;
    // Each call requests the variable on a new Variable object, so the second request shows
    // nothing carried over from the first.
    const auto compute = [&] {
        auto var = r.h.New<memhost::Variable>("Variable");
        Ptr<host::IVariable> o = var;
        std::string n = "device_variable_alert_code";
        r.model.ComputeVarAttrs(r.h.Kernel(), r.h.ComponentModel(), n, o);
        return var;
    };
    auto var = compute();  // the kernel fills alertVariables through the component
    EXPECT_EQ(var->label, "Alert Code");
    // No help is put and no handling is set.
    EXPECT_FALSE(var->help);
    EXPECT_TRUE(var->handling.empty());
    auto type = As<memhost::VariableType>(var->type);
    // An index type one byte wide whose indexed array is the registered alertVariables object
    // itself, compared as a pointer.
    EXPECT_EQ(type->typeCode, host::kIndex);
    EXPECT_EQ(type->size, 1);
    EXPECT_EQ(type->indexedArray, As<host::IItemArray>(r.h.GetCore().Find("alertVariables", host::kItemArrayKind)));
    // The offered values are the indexes alertVariables holds, 0 and 1 here, in that order.
    EXPECT_EQ(As<memhost::IndexValueList>(type->indexValues)->items,
              (std::vector<host::Variant>{host::Variant::Integer(0), host::Variant::Integer(1)}));

    // With alertVariables emptied, a new request offers no values at all, so the values are read
    // at each request and not fixed at registration.
    r.SetElements("alertVariables", {});
    type = As<memhost::VariableType>(compute()->type);
    EXPECT_TRUE(As<memhost::IndexValueList>(type->indexValues)->items.empty());
}

// ---- the arrays of configuration variables ------------------------------------------------------

TEST(ConfigurationArrays, ListTheirVariablesUnderAFixedIndex) {
    // Each name's position is its index in factory_protection_array, and the list order is the
    // expected element order.
    const Lines factory{"model_number_1",
                        "model_number_2",
                        "model_number_3",
                        "drain_vent_material_code",
                        "final_assembly_number",
                        "flange_material_code",
                        "flange_type_code",
                        "number_of_remote_seals_code",
                        "oring_material_code",
                        "remote_seal_fill_fluid_code",
                        "remote_seal_isolator_material_code",
                        "remote_seal_type_code",
                        "high_alarm_level",
                        "low_alarm_level",
                        "high_saturation_level",
                        "low_saturation_level",
                        "scaled_transfer_function",
                        "scaled_variable_units",
                        "scaled_offset",
                        "scaled_low_flow_cutoff_mode",
                        "scaled_low_flow_cutoff",
                        "scaled_point_x_1",
                        "scaled_point_x_2",
                        "scaled_point_y_1",
                        "scaled_point_y_2",
                        "pressure_alert_mode",
                        "pressure_alert_hi_level",
                        "pressure_alert_low_level",
                        "temperature_alert_mode",
                        "temperature_alert_hi_level",
                        "temperature_alert_low_level",
                        "terminal_voltage_deviation",
                        "power_advisory_diagnostic_notification",
                        "loop_resistance_last",
                        "loop_resistance_previous",
                        "supply_voltage_last",
                        "supply_voltage_previous"};
    // Likewise for loop_warning_variables; a variable may appear in both arrays under different
    // indexes.
    const Lines loopWarning{"transfer_function",
                            "scaled_transfer_function",
                            "polling_address",
                            "primary_variable_code",
                            "high_alarm_level",
                            "low_alarm_level",
                            "high_saturation_level",
                            "low_saturation_level",
                            "pressure_damping",
                            "pressure_units",
                            "lowerRange_value",
                            "upperRange_value",
                            "scaled_low_flow_cutoff_mode",
                            "scaled_low_flow_cutoff",
                            "scaled_point_x_1",
                            "scaled_point_x_2",
                            "scaled_point_y_1",
                            "scaled_point_y_2",
                            "scaled_offset",
                            "temperature_units"};
    // Guards the lists themselves: a dropped or duplicated name would shift every following index.
    ASSERT_EQ(factory.size(), 37u);
    ASSERT_EQ(loopWarning.size(), 20u);
    // Each array is requested on a fresh host, so neither sees the calls or reports of the other.
    for (const auto& [array, variables] :
         {std::pair{"factory_protection_array", factory}, std::pair{"loop_warning_variables", loopWarning}}) {
        SCOPED_TRACE(array);
        Registered r;
        // Cleared so the check below sees only the calls of this request.
        r.h.Log().Clear();
        auto obj = Array(r, array);
        Lines want;
        // Expected element k names the k-th variable with the kind 0 shown in the output, an empty
        // description and an empty help.
        for (std::size_t k = 0; k < variables.size(); ++k)
            want.push_back(std::to_string(k) + " " + variables[k] + "/0||");
        EXPECT_EQ(Elements(obj), want);
        // The arrays put no label.
        EXPECT_FALSE(obj->label);
        // Nothing is looked up: the names go to the host as they are.
        for (const auto& l : r.h.Log().Lines()) EXPECT_EQ(l.find("IKernel."), std::string::npos) << l;
    }
}

// ---- the records ---------------------------------------------------------------------------------

// A member as text: "NAME=item/kind|description|help".
Lines Members(const Ptr<memhost::Collection>& c) {
    // Renders each member in list order; a missing description or help prints as ?, so "|Units|"
    // means Units as description and an empty help.
    Lines out;
    for (const auto& m : As<memhost::MemberList>(c->members)->items) {
        auto cm = As<memhost::CollectionMember>(m);
        out.push_back(*cm->name + "=" + RefName(cm->reference) + "/" + std::to_string(cm->reference->Kind()) + "|" +
                      cm->description.value_or("?") + "|" + cm->help.value_or("?"));
    }
    return out;
}

// A record requested by name, the label it must put and its members in order.
struct RecordCase {
    const char* name;
    const char* label;
    Lines members;
};

// Prints a case by its record name in googletest output.
void PrintTo(const RecordCase& c, std::ostream* os) {
    *os << c.name;
}

// devScaled alone has a thirteenth member, TRANSFER_FUNCTION, and is the only record here whose
// members carry descriptions.
const RecordCase kRecordCases[] = {
    {"devPercentRange",
     "Percent of Range",
     {"DIGITAL_VALUE=percentRange/0||", "DIGITAL_UNITS=percent_range_units/0||",
      "DATA_QUALITY=percent_range_data_quality/0||", "LIMIT_STATUS=percent_range_limit_status/0||",
      "DEVICE_FAMILY_STATUS=percent_range_family_status/0||", "CLASSIFICATION=dummy_variable/0||",
      "DEVICE_FAMILY=dummy_variable/0||", "UPPER_SENSOR_LIMIT=percent_range_usl/0||",
      "LOWER_SENSOR_LIMIT=percent_range_lsl/0||", "MINIMUM_SPAN=dummy_variable_float/0||",
      "DAMPING_VALUE=dummy_variable_float/0||", "SENSOR_SERIAL_NUMBER=dummy_variable_unsigned_3/0||"}},
    {"devAO",
     "Loop Current",
     {"DIGITAL_VALUE=ao_value/0||", "DIGITAL_UNITS=ao_units/0||", "DATA_QUALITY=ao_data_quality/0||",
      "LIMIT_STATUS=ao_limit_status/0||", "DEVICE_FAMILY_STATUS=ao_family_status/0||",
      "CLASSIFICATION=dummy_variable/0||", "DEVICE_FAMILY=dummy_variable/0||",
      "UPPER_SENSOR_LIMIT=dummy_variable_float/0||", "LOWER_SENSOR_LIMIT=dummy_variable_float/0||",
      "MINIMUM_SPAN=dummy_variable_float/0||", "DAMPING_VALUE=dummy_variable_float/0||",
      "SENSOR_SERIAL_NUMBER=dummy_variable_unsigned_3/0||"}},
    {"devScaled",
     "Scaled Variable",
     {"DIGITAL_VALUE=scaled_value/0||", "DIGITAL_UNITS=scaled_variable_units/0|Units|",
      "DATA_QUALITY=scaled_data_quality/0||", "LIMIT_STATUS=scaled_limit_status/0||",
      "DEVICE_FAMILY_STATUS=scaled_family_status/0||", "CLASSIFICATION=scaled_classification/0||",
      "DEVICE_FAMILY=scaled_family/0||", "UPPER_SENSOR_LIMIT=scaled_usl/0|Upper Limit|",
      "LOWER_SENSOR_LIMIT=scaled_lsl/0|Lower Limit|", "MINIMUM_SPAN=scaled_minSpan/0|Minimum Span|",
      "DAMPING_VALUE=scaled_damping/0||", "SENSOR_SERIAL_NUMBER=scaled_serialNum/0||",
      "TRANSFER_FUNCTION=scaled_transfer_function/0||"}},
};

// Runs the record test once per entry of kRecordCases.
class DeviceVariableRecords : public ::testing::TestWithParam<RecordCase> {};

// A label, no help, and every member naming its variable through a reference of its own.
TEST_P(DeviceVariableRecords, NameTheirVariablesUnderTheDeviceVariableMemberNames) {
    // The help put before the request must still be there afterwards, while the label is replaced.
    Registered r;
    auto obj = r.h.New<memhost::Collection>("Collection");
    obj->help = "held";
    Ptr<host::ICollection> o = obj;
    std::string name = GetParam().name;
    r.model.ComputeCollectionAttrs(r.h.Kernel(), r.h.ComponentModel(), name, o);
    EXPECT_EQ(obj->label, GetParam().label);
    EXPECT_EQ(obj->help, "held");
    EXPECT_EQ(Members(obj), GetParam().members);
    // Member references are collected by address; the set's size equals the member count only when
    // no two members share a reference object. In devPercentRange CLASSIFICATION and DEVICE_FAMILY
    // both name dummy_variable, so even those two need distinct references.
    std::set<const void*> references;
    for (const auto& m : As<memhost::MemberList>(obj->members)->items)
        references.insert(As<memhost::CollectionMember>(m)->reference.get());
    EXPECT_EQ(references.size(), GetParam().members.size());
    // Every member resolves, so nothing is reported.
    EXPECT_TRUE(r.h.ErrorLines().empty());
}

// Instances are named after their records.
INSTANTIATE_TEST_SUITE_P(All, DeviceVariableRecords, ::testing::ValuesIn(kRecordCases),
                         [](const auto& info) { return std::string(info.param.name); });

#undef MAIN_DD

}  // namespace
}  // namespace commands_test
