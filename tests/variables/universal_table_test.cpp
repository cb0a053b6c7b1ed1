// The 44 identity and status variables as one request leaves each of them.
#include <optional>

#include "tests/variables/universe.h"

namespace vartest {
namespace {

// This enum has no read-write case. None stands for a transcript with no handling lines at all.
enum class Hand { None, Read, Write };

// The object name is cut off each handling line, and the remaining sequence must match one of the
// two known patterns exactly. Any other sequence, such as both entries set True, records a failure
// and yields None.
Hand HandlingOf(const Lines& lines) {
    Lines h;
    for (const auto& line : lines)
        if (line.find("IVariable.Handling") != std::string::npos) h.push_back(line.substr(line.find(' ') + 1));
    if (h.empty()) return Hand::None;
    const Lines reset{"IVariable.Handling(0:Long) = False", "IVariable.Handling(1:Long) = False"};
    if (h == Lines{reset[0], reset[1], "IVariable.Handling(1:Long) = True"}) return Hand::Read;
    if (h == Lines{reset[0], reset[1], "IVariable.Handling(0:Long) = True"}) return Hand::Write;
    ADD_FAILURE() << "unexpected handling calls";
    return Hand::None;
}

// The markers are tested in the fixed order fr, de, kt, whatever their order in the text. A help
// holding |de| and |fr| yields "frde", and substr drops the pipes around each marker.
std::string Markers(const std::string& text) {
    std::string out;
    for (const char* m : {"|fr|", "|de|", "|kt|"})
        if (text.find(m) != std::string::npos) out += std::string(m).substr(1, 2);
    return out;
}

// One request's expected outcome. The order field uses the GroupOrder letters, and flags are
// listed in the order they are set True.
struct Row {
    const char* name;
    const char* order;
    int code;
    int size;
    std::vector<int> flags;
    Hand handling;
    const char* min;  // the limit variant as the transcript shows it, "" for none
    const char* max;
    std::optional<int> largest;  // MaxEnumValue or MaxBitValue
    std::vector<int> keys;       // entries or valid values, in the order made
    std::optional<std::string> label;
    std::optional<std::string> helpStart;  // the first words of the English help
    const char* languages;                 // the help's language markers, in order
};

// These lists repeat the contents of the item arrays filled in the Universe constructor, because
// index values are read from those arrays.
const std::vector<int> kDeviceVars{0, 1, 2, 244, 245, 246, 247, 248, 249};
const std::vector<int> kBurstVars{0, 1, 2, 244, 245, 246, 247, 248, 249, 250};
const std::vector<int> kMappable{0, 1, 2, 244, 245};
// The detailed status bytes make their bit entries from mask 128 down to mask 1, and Keys reports
// them in that order.
const std::vector<int> kDescending{128, 64, 32, 16, 8, 4, 2, 1};
constexpr std::nullopt_t no = std::nullopt;
constexpr Hand R = Hand::Read, W = Hand::Write, N = Hand::None;

// clang-format off
const Row kRows[] = {
    {"manufacturer_id",          "LHCNT", 4, 1, {7},       R, "", "", 153, {38, 153}, "Manufacturer", "Manufacturer of field device.", ""},
    {"private_label_distributor", "LHCNT", 4, 1, {8},      R, "", "", 38, {38}, "Distributor|fr|Distributeur|de|Vertreiber|kt|dhisutoribyu-ta-", "Private Label Distributor- ", "frdekt"},
    {"device_type",              "LHCNT", 4, 1, {7},       R, "", "", 109, {6, 35, 85, 98, 109, 86, 64}, "Model", "An advertised model number", ""},
    {"write_protect",            "LHCNT", 4, 1, {8},       R, "", "", 1, {1, 0}, "Security Switch Status", "Indicates whether configuration", ""},
    {"physical_signaling_code",  "LHCNT", 4, 1, {8},       R, "", "", 6, {0, 1, 2, 3, 4, 6}, "Physicl signl code|fr|Code signal phys|de|Code phys.Sign.|kt|fwizikaru sigunaru ko-do", "Physical Signaling Code- ", "frdekt"},
    {"operatingMode",            "LHCNT", 4, 1, {8, 10},   R, "", "", 0, {0}, "Operate mode 1|fr|Mode fonct 1|de|Betriebsart 1|kt|sousa mo-do1", "Field Device Specific Operating Mode 1- ", "frdekt"},
    {"loop_current_mode",        "LHCT",  4, 1, {4},       N, "", "", 1, {0, 1}, "Loop current mode", "Loop Current Mode- ", ""},
    {"device_flags",             "LHCNT", 5, 1, {8},       R, "", "", 128, {1, 2, 4, 8, 64, 128}, "Dev flags|fr|Fanions instrument|de|Ger?tekennzeichen|kt|debaisu sirusi", "Field Device Flags- ", "frde"},
    {"burst_mode_select",        "LHCTN", 4, 1, {7},       W, "", "", 1, {1, 0}, "Burst Message 1", "Configure communication settings", ""},
    {"request_preambles",        "LHCNT", 3, 1, {7},       R, "", "", no, {}, "Num req preams|fr|Nbr pr?amb requis|de|Anz.ben.Einleit.|kt|puriannburusuu", "Number of Request Preambles- ", "frdekt"},
    {"universal_revision",       "LHCNT", 3, 1, {7},       R, "5:Integer", "", no, {}, "Universal Revision", "Revision of the Universal Device", ""},
    {"transmitter_revision",     "LHCNT", 3, 1, {7},       R, "9:Integer", "253:Integer", no, {}, "Field Device", "Revision of the Field Device Specific", ""},
    {"software_revision",        "LHCNT", 3, 1, {8},       R, "", "", no, {}, "Software", "This revision corresponds", ""},
    {"hardware_revision",        "LHCNT", 3, 1, {8},       R, "", "", no, {}, "Hardware", "Revision that corresponds", ""},
    {"device_id",                "LHCNT", 3, 3, {8},       R, "", "", no, {}, "Dev id|fr|Id instrument|de|Ger?tebezeichnung|kt|debaisu .b.ID.e.", "Field Device Identification- ", "frdekt"},
    {"response_preambles",       "LHCNT", 3, 1, {7},       R, "5:Integer", "20:Integer", no, {}, "Num resp preams|fr|Nbre pr?amb req|de|Anz.Antw.Einl.|kt|puriannburusuu", "Number of Response Preambles- ", "frdekt"},
    {"polling_address",          "LHCTN", 3, 1, {7},       W, "", "15:Integer", no, {}, "Polling Address", "Address used by the Host", ""},
    {"final_assembly_number",    "LHCT",  3, 3, {8},       N, "", "16777215:Long", no, {}, "Serial Number", "Number that is used", ""},
    {"response_code",            "LHCNT", 4, 1, {7, 10},   R, "", "", 64, {0, 2, 3, 4, 5, 6, 7, 16, 32, 33, 34, 35, 36, 64}, "Response code", "Command Specific Response Code- ", "frde"},
    {"comm_status",              "LHCNT", 5, 1, {7, 9, 10}, R, "", "", 64, {2, 8, 16, 32, 64}, "Communication status", "Communications Error Summary- ", "frdekt"},
    {"device_status",            "LHCNT", 5, 1, {7, 9, 10}, R, "", "", 128, {1, 2, 4, 8, 16, 32, 64, 128}, "Device status", "", ""},
    {"device_specific_status_0", "LHCNT", 5, 1, {8, 10, 9}, R, "", "", 128, kDescending, "Detailed Status Byte 0", "", ""},
    {"device_specific_status_1", "LHCNT", 5, 1, {8, 10, 9}, R, "", "", 128, kDescending, "Detailed Status Byte 1", "", ""},
    {"device_specific_status_2", "LHCNT", 5, 1, {8, 10, 9}, R, "", "", 128, kDescending, "Detailed Status Byte 2", "", ""},
    {"device_specific_status_3", "LHCNT", 5, 1, {8, 10, 9}, R, "", "", 128, kDescending, "Detailed Status Byte 3", "", ""},
    {"device_specific_status_4", "LHCNT", 5, 1, {8, 10, 9}, R, "", "", 128, kDescending, "Detailed Status Byte 4", "", ""},
    {"tag",                      "LHCT",  8, 8, {8},       N, "", "", no, {}, "Tag", "Text that is associated", ""},
    {"message",                  "LHCT",  8, 32, {8},      N, "", "", no, {}, "Message", "A 32 character free-form", ""},
    {"descriptor",               "LHCT",  8, 16, {8},      N, "", "", no, {}, "Description", "A 16 character free-form", ""},
    {"date",                     "LHCT", 11, 3, {8},       N, "", "", no, {}, "Date", "Calendar date that is stored", ""},
    {"device_variable_code_1",   "CT",    6, 1, {12},      N, "", "", no, kDeviceVars, no, no, ""},
    {"device_variable_code_2",   "CT",    6, 1, {12},      N, "", "", no, kDeviceVars, no, no, ""},
    {"device_variable_code_3",   "CT",    6, 1, {12},      N, "", "", no, kDeviceVars, no, no, ""},
    {"device_variable_code_4",   "CT",    6, 1, {12},      N, "", "", no, kDeviceVars, no, no, ""},
    {"primary_variable_code",    "LHCT",  6, 1, {7},       N, "", "", no, {0, 2}, "Primary Variable", "An index location, that indicates", ""},
    {"secondary_variable_code",  "LHCT",  6, 1, {7},       N, "", "", no, kMappable, "Second Variable", "An index location, that indicates", ""},
    {"tertiary_variable_code",   "LHCT",  6, 1, {7},       N, "", "", no, kMappable, "Third Variable", "An index location, that indicates", ""},
    {"quaternary_variable_code", "LHCT",  6, 1, {7},       N, "", "", no, kMappable, "Fourth Variable", "An index location, that indicates", ""},
    {"device_variable_code",     "LHCT",  6, 1, {12},      N, "", "", no, kDeviceVars, "Device Variable", "Index into Dynamic Variables Array- ", "frde"},
    {"burst_variable_code_1",    "LHCTN", 6, 1, {7},       W, "", "", no, kBurstVars, "First and Trigger Variable", "Variable assignment for burst mode.", ""},
    {"burst_variable_code_2",    "LHCTN", 6, 1, {7},       W, "", "", no, kBurstVars, "Second Variable", "Variable assignment for burst mode.", ""},
    {"burst_variable_code_3",    "LHCTN", 6, 1, {7},       W, "", "", no, kBurstVars, "Third Variable", "Variable assignment for burst mode.", ""},
    {"burst_variable_code_4",    "LHCTN", 6, 1, {7},       W, "", "", no, kBurstVars, "Fourth Variable", "Variable assignment for burst mode.", ""},
    {"burst_command_number",     "LHCTN", 4, 1, {7},       W, "", "", 48, {1, 2, 3, 33, 48}, "Message 1 Content", "Message content for burst mode.", ""},
};
// clang-format on

std::vector<int> Keys(const memhost::VariableType& t) {
    // The keys are collected as enum entries, then bit entries, then index values, each in
    // container order. The rows list them as one sequence.
    std::vector<int> out;
    for (const auto& [k, e] : t.enumValues) out.push_back(k);
    for (const auto& [k, e] : t.bitEnumValues) out.push_back(k);
    // The cast yields null when no index list is attached, and then no index values are added.
    if (auto list = std::dynamic_pointer_cast<memhost::IndexValueList>(t.indexValues))
        for (const auto& v : list->items) out.push_back(static_cast<int>(v.AsInteger()));
    return out;
}

// An empty limit map gives "". Otherwise exactly one limit at index 0 is expected, and its
// Describe text is returned; for polling_address the maximum reads "15:Integer". With more than
// one limit the checks fail, but the first limit is still described.
std::string LimitText(const std::map<std::int32_t, host::Variant>& limits) {
    if (limits.empty()) return "";
    EXPECT_EQ(limits.size(), 1u);
    EXPECT_EQ(limits.begin()->first, 0);
    return limits.begin()->second.Describe();
}

// All rows share one Universe, while each row gets a new object. Its type is captured before the
// request so that the request can be seen to fill that same type object.
TEST(UniversalVariables, EachRequestLeavesTheStatedAttributes) {
    Universe u;
    for (const Row& r : kRows) {
        SCOPED_TRACE(r.name);
        auto obj = u.NewObj();
        auto original = Universe::TypeOf(obj);
        u.Compute(r.name, obj);
        const auto lines = u.h.Log().Lines();
        auto type = Universe::TypeOf(obj);
        // An ASSERT failure returns from the whole test, so the remaining rows are not checked.
        ASSERT_TRUE(type);

        EXPECT_EQ(GroupOrder(lines), r.order);
        // The pointers are compared, so a request that replaced the type with a new object fails
        // here even if the contents match.
        EXPECT_EQ(type, original) << "the type object is kept";
        EXPECT_EQ(type->typeCode, r.code);
        EXPECT_EQ(type->size, r.size);
        // The order matters: the detailed status rows expect the flags 8, 10, 9 in that order.
        EXPECT_EQ(OwnFlags(lines), r.flags);
        EXPECT_EQ(HandlingOf(lines), r.handling);
        EXPECT_EQ(LimitText(type->minValue), r.min);
        EXPECT_EQ(LimitText(type->maxValue), r.max);
        // Bit-enumerated rows are checked against the largest bit value, and all other rows
        // against the largest enum value; both are nullopt where no row value is given.
        EXPECT_EQ(r.code == host::kBitEnumerated ? type->maxBitValue : type->maxEnumValue, r.largest);
        EXPECT_EQ(Keys(*type), r.keys);
        // The device_variable_code_N rows expect no label at all, not an empty one.
        EXPECT_EQ(obj->label, r.label);
        if (r.helpStart) {
            ASSERT_TRUE(obj->help);
            // Only a prefix is compared, because full helps are long. An empty prefix matches
            // anything, so it is narrowed to an exact empty help below.
            EXPECT_TRUE(obj->help->starts_with(*r.helpStart)) << *obj->help;
            EXPECT_EQ(Markers(*obj->help), r.languages);
            if (r.helpStart->empty()) {
                EXPECT_EQ(*obj->help, "");
            }
        } else {
            // Rows with no expected help require the object's help to stay unset.
            EXPECT_FALSE(obj->help);
        }
        // Only rows whose code equals kUnsignedInteger expect a scaling factor and the "%G"
        // display format; every other row expects both unset.
        const bool arithmetic = r.code == host::kUnsignedInteger;
        EXPECT_EQ(type->scalingFactor.has_value(), arithmetic);
        EXPECT_EQ(type->displayFormat, arithmetic ? std::optional<std::string>("%G") : std::nullopt);
        // No row's order contains V or U, so no request sets validity or a constant unit.
        EXPECT_FALSE(obj->validity);
        EXPECT_FALSE(obj->constantUnit);
    }
}

// Entry texts: own texts in the order made, copied texts from their tables, "Unused" bits
// with the help "Unused".
TEST(UniversalVariables, EntryTextsAndHelps) {
    Universe u;
    // An unset description or help becomes "?", which keeps an unset value apart from the empty
    // string the host writes.
    auto describe = [](const Ptr<memhost::Variable>& v) {
        std::vector<std::pair<std::string, std::string>> out;
        for (const auto& [k, e] : Universe::TypeOf(v)->enumValues) {
            auto ev = std::dynamic_pointer_cast<memhost::EnumValue>(e);
            out.emplace_back(ev->description.value_or("?"), ev->help.value_or("?"));
        }
        for (const auto& [k, e] : Universe::TypeOf(v)->bitEnumValues) {
            auto bv = std::dynamic_pointer_cast<memhost::BitEnumValue>(e);
            out.emplace_back(bv->description.value_or("?"), bv->help.value_or("?"));
        }
        return out;
    };
    using Texts = std::vector<std::pair<std::string, std::string>>;
    // Both variables make their entries for the values 1 and 0 in that order, so Enabled comes
    // before Disabled.
    const Texts enabled{{"Enabled", ""}, {"Disabled", ""}};
    EXPECT_EQ(describe(u.Compute("write_protect")), enabled);
    EXPECT_EQ(describe(u.Compute("burst_mode_select")), enabled);
    // These descriptions are copied from the tables filled in the Universe constructor, so they
    // read as TableText for each value.
    EXPECT_EQ(describe(u.Compute("operatingMode")), (Texts{{TableText("operating_mode_code", 0), ""}}));
    EXPECT_EQ(describe(u.Compute("loop_current_mode")),
              (Texts{{TableText("loop_current_mode_codes", 0), ""}, {TableText("loop_current_mode_codes", 1), ""}}));
    auto deviceFlags = u.Compute("device_flags");
    auto flags = describe(deviceFlags);
    ASSERT_EQ(flags.size(), 6u);
    // Of the six bits the last one, mask 128, carries the text of the flag_assignment entry for
    // 128.
    EXPECT_EQ(flags.back(), (std::pair<std::string, std::string>{TableText("flag_assignment", 128), ""}));
    for (const auto& [mask, e] : Universe::TypeOf(deviceFlags)->bitEnumValues) {
        auto bit = std::dynamic_pointer_cast<memhost::BitEnumValue>(e);
        // The status record must have been written explicitly as nothing, not merely left unset.
        EXPECT_TRUE(bit->statusInfoSet && !bit->statusInfo) << "no status record for bit " << mask;
    }

    // The bits run from mask 128 down to mask 1. Only the two unused bits carry a help, and it
    // reads "Unused"; the others have an empty help.
    EXPECT_EQ(describe(u.Compute("device_specific_status_3")), (Texts{{"Incompatible Electronics and Sensor", ""},
                                                                      {"Power Advisory Diagnostic", ""},
                                                                      {"Unused", "Unused"},
                                                                      {"Unused", "Unused"},
                                                                      {"Sensor Temperature Beyond Limits", ""},
                                                                      {"Temperature Alert", ""},
                                                                      {"Pressure Alert", ""},
                                                                      {"Pressure Out of Limits", ""}}));
    // The first and the fourteenth of the fourteen entries are checked, and the first carries
    // inline language sections.
    auto codes = describe(u.Compute("response_code"));
    ASSERT_EQ(codes.size(), 14u);
    EXPECT_EQ(codes[0].first, "Success|fr|Succ?s|de|Erfolg|kt|seikou");
    EXPECT_EQ(codes[13].first, "Command not implemented");
}

// Status records of the detailed status bytes: one status class each, an empty output-class
// list, MISC exactly for the unused bits.
TEST(UniversalVariables, DetailedStatusBitsCarryOneStatusClass) {
    Universe u;
    // Each bit must have a status record with an empty output-class list and exactly one status
    // class. That class is kMisc exactly when the bit's description is "Unused".
    for (const char* name : {"device_specific_status_0", "device_specific_status_1", "device_specific_status_2",
                             "device_specific_status_3", "device_specific_status_4"}) {
        SCOPED_TRACE(name);
        auto obj = u.Compute(name);
        for (const auto& [mask, e] : Universe::TypeOf(obj)->bitEnumValues) {
            auto bit = std::dynamic_pointer_cast<memhost::BitEnumValue>(e);
            auto info = std::dynamic_pointer_cast<memhost::StatusInfo>(bit->statusInfo);
            ASSERT_TRUE(info) << mask;
            auto list = std::dynamic_pointer_cast<memhost::OutputClassList>(info->outputClasses);
            ASSERT_TRUE(list);
            EXPECT_TRUE(list->items.empty());
            ASSERT_EQ(info->statusClasses.size(), 1u);
            const bool unused = bit->description == "Unused";
            EXPECT_EQ(info->statusClasses.begin()->first == host::kMisc, unused) << mask;
            // The actions and class of each bit must be written explicitly as nothing.
            EXPECT_TRUE(bit->actionsSet && !bit->actions && bit->classSet && !bit->classFlags);
        }
    }
    auto comm = u.Compute("comm_status");
    for (const auto& [mask, e] : Universe::TypeOf(comm)->bitEnumValues) {
        auto info = std::dynamic_pointer_cast<memhost::StatusInfo>(
            std::dynamic_pointer_cast<memhost::BitEnumValue>(e)->statusInfo);
        ASSERT_TRUE(info);
        // The JSON form of every bit's status record must hold exactly this StatusClass value.
        EXPECT_EQ(info->ToJson()["StatusClass"], (memhost::Json{0, 9})) << mask;
    }
}

}  // namespace
}  // namespace vartest
