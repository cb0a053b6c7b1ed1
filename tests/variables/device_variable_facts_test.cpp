// The trim, alert, temperature and scaled variables as one request leaves each of them, on a host
// object that held every class flag and both handling flags before; their own entry texts; the
// alert validity over the values of the alert flag; copied and read descriptions that cannot be
// had, and the custom unit text of every subtype.
#include <map>

#include "tests/variables/universe.h"

namespace vartest {
namespace {

// One request, in short: group order (V validity, L label, H help, C class, N handling, T type,
// U constant unit), own class flags in the order set, the handling set ("-" for no handling call),
// and the type: "FLOAT display/edit" on a new type object, or "ENUM max [keys in the order made]"
// of one byte on the type object the variable had; then the constant unit where there is one.
struct Profile {
    const char* name;
    const char* profile;
    const char* label;  // "" where none is set
    const char* help;
};

void PrintTo(const Profile& p, std::ostream* os) {
    *os << p.name;
}

const char* const kUpperTrim = "The pressure at which the last upper sensor trim was performed.";
const char* const kLowerTrim = "The pressure at which the last low sensor trim was performed.";
const char* const kHighAlert =
    "A user defined value at which the transmitter will output a HART Alert message to the LCD or Communicator when "
    "exceeded.";
const char* const kDamping =
    "Damping time constant that is applied to both the digital value and the analog value of the primary purpose "
    "variable. Damping is used to reduce the effect of errant measurements or measurements that experience constant "
    "fluctuations. The damping value is always expressed in seconds.";
const char* const kMinSpan =
    "Defines the smallest allowable difference between the Upper Range Value and the Lower Range Value.";
const char* const kTemperatureUnits =
    "Engineering unit to be displayed with the Digital Value representation, Minimum Span, Upper Range Value, Lower "
    "Range Value, Lower Sensor Limit and Upper Sensor Limit.";

// With module_type_code 0, module_range_code 0 and pressure_units 6 the pressure format table gives
// "8.5f"; with the scaled data points 50 and 0 the magnitude ladder gives "8.3f"; the alerts are on.
// clang-format off
const Profile kProfiles[] = {
    {"pressure_lower_trim_point",  "LHCNT 0 RW FLOAT 8.5f/8.5f",       "Lower Calibration Point", kLowerTrim},
    {"pressure_upper_trim_point",  "LHCNT 0 RW FLOAT 8.5f/8.5f",       "Upper Calibration Point", kUpperTrim},
    {"pressure_minimumLTP",        "CLHNT 8 R FLOAT .3f/%G",           "Pressure Minimum Lower Trim",
     "Minimum Lower Trim Point- The lowest applied process value that can be used duirng a low trim procedure (ie, no "
     "value lower than this will be accepted by the instrument)."},
    {"pressure_maximumLTP",        "CLHNT 8 R FLOAT .3f/%G",           "Pressure Maximum Lower Trim",
     "Maximum Lower Trim Point- The highest applied process value that can be used duirng a low trim procedure (ie, no "
     "value higher than this will be accepted by the instrument)."},
    {"pressure_minimumUTP",        "CLHNT 8 R FLOAT .3f/%G",           "Pressure Minimum Upper Trim",
     "Minimum Upper Trim Point- The lowest applied process value that can be used duirng a high trim procedure (ie, no "
     "value lower than this will be accepted by the instrument)."},
    {"pressure_maximumUTP",        "CLHNT 8 R FLOAT .3f/%G",           "Pressure Maximum Upper Trim",
     "Maximum Upper Trim Point- The highest applied process value that can be used duirng a high trim procedure (ie, "
     "no value higher than this will be accepted by the instrument)."},
    {"pressure_minimum_trim_diff", "CLHNT 8 R FLOAT .3f/%G",           "Pressure Minimum Trim Diff",
     "Minimum Trim Differential- The minimum acceptable difference between the upper and lower trim points."},
    {"pressure_trim_units",        "CT 8 - ENUM 239 [1 2 3 4 5 6 7 8 9 10 11 12 13 14 145 170 171 172 173 174 176 177 "
                                   "178 179 237 238 239]", "", ""},
    {"pressure_alert_mode",        "VLHCNT 0 RW ENUM 1 [0 1]",         "Alert Mode",
     "Displays whether the Pressure Alert Mode is On or Off."},
    {"pressure_alert_hi_level",    "VLHCNT 0 RW FLOAT 8.5f/8.5f",      "High Alert Value", kHighAlert},
    {"pressure_alert_low_level",   "VLHCNT 0 RW FLOAT 8.5f/8.5f",      "Low Alert Value",
     "A user defined value at which the transmitter will output a HART Alert message to the LCD or Communicator when "
     "the pressure goes below this value."},
    {"temperature_value",          "LHCNT 8,9 RW FLOAT 6.2f/6.2f",     "Sensor Temperature",
     "Temperature of the sensor that is making the process measurement."},
    {"sensor_temperature_usl",     "CLHNT 8 R FLOAT 6.2f/%G",          "Upper", ""},
    {"sensor_temperature_lsl",     "CLHNT 8 R FLOAT 6.2f/%G",          "Lower", ""},
    {"temperature_damping",        "CLHNTU 8 RW FLOAT %G/%G Seconds",  "Damping", kDamping},
    {"temperature_minSpan",        "CLHNT 8 R FLOAT 6.2f/%G",          "Minimum Span", kMinSpan},
    {"temperature_units",          "CLHT 8 - ENUM 33 [32 33]",         "Sensor Temp Units", kTemperatureUnits},
    {"temperature_alert_units",    "VCLHT 8 - ENUM 33 [32 33]",        "Sensor Temp Units", kTemperatureUnits},
    {"temperature_alert_mode",     "VLHCNT 0 RW ENUM 1 [0 1]",         "Alert Mode",
     "Displays whether the Temperature Alert Mode is On or Off."},
    {"temperature_alert_hi_level", "VLHCNT 0 RW FLOAT 6.2f/6.2f",      "High Alert Value", kHighAlert},
    {"temperature_alert_low_level","VLHCNT 0 RW FLOAT 6.2f/6.2f",      "Low Alert Value",
     "A user defined value at which the transmitter will output a HART Alert message to the LCD or Communicator when "
     "the temperature goes below this value."},
    {"scaled_value",               "LHCNT 8,9 RW FLOAT 8.3f/8.3f",     "Scaled Variable",
     "The variable calculated by converting a pressure value to a user defined value."},
    {"scaled_usl",                 "CLHNT 8 R FLOAT 8.3f/%G",          "Upper",
     "Defines the maximum usable value for the Upper Range Value."},
    {"scaled_lsl",                 "CLHNT 8 R FLOAT 8.3f/%G",          "Lower",
     "Defines the minimum usable value for the Lower Range Value."},
    {"scaled_damping",             "CLHNTU 8 RW FLOAT %G/%G Seconds",  "Damping", kDamping},
    {"scaled_minSpan",             "CLHNT 8 R FLOAT 8.3f/%G",          "Minimum Span", kMinSpan},
    {"scaled_variable_units",      "CLHNT 8 R ENUM 241 [240 241]",     "Units of Measure",
     "The custom engineering unit, defined and entered by the user."},
};
// clang-format on

std::string Joined(const std::vector<int>& v, const char* sep) {
    std::string out;
    for (int x : v) out += (out.empty() ? "" : sep) + std::to_string(x);
    return out;
}

// The request in short, from its transcript and from what the object holds after it.
std::string Describe(const Ptr<memhost::Variable>& obj, const Ptr<host::IVariableType>& typeBefore,
                     const Lines& lines) {
    const auto handlingLines = Only(lines, "IVariable.Handling");
    std::string handling = "-";
    if (!handlingLines.empty()) {
        EXPECT_EQ(Lines(handlingLines.begin(), handlingLines.begin() + 2),
                  (Lines{"IVariable.Handling(0:Long) = False", "IVariable.Handling(1:Long) = False"}));
        handling = obj->handling.at(host::kWrite) ? "RW" : "R";
        EXPECT_EQ(obj->handling.at(host::kRead), host::kTrue);
    }
    const auto type = Universe::TypeOf(obj);
    std::string t;
    if (type->typeCode == host::kFloat) {
        EXPECT_NE(obj->type, typeBefore) << "a FLOAT gets a new type object";
        EXPECT_FALSE(type->size);
        EXPECT_EQ(type->scalingFactor, host::Variant::Integer(1));
        EXPECT_EQ(type->arithmeticFlag, host::kFalse);
        t = "FLOAT " + type->displayFormat.value_or("?") + "/" + type->editFormat.value_or("?");
    } else {
        EXPECT_EQ(obj->type, typeBefore) << "an enumeration keeps its type object";
        EXPECT_EQ(type->size, 1);
        std::vector<int> keys;
        for (const auto& [k, e] : type->enumValues) keys.push_back(k);
        t = (type->typeCode == host::kEnumerated ? "ENUM " : "?") + std::to_string(type->maxEnumValue.value_or(-1)) +
            " [" + Joined(keys, " ") + "]";
    }
    std::string out = GroupOrder(lines) + " " + Joined(OwnFlags(lines), ",") + " " + handling + " " + t;
    if (obj->constantUnit) out += " " + *obj->constantUnit;
    return out;
}

class TrimAlertTemperatureScaled : public ::testing::TestWithParam<Profile> {};

TEST_P(TrimAlertTemperatureScaled, OneRequestLeavesTheStatedAttributes) {
    const Profile& p = GetParam();
    Universe u;
    u.h.SetValue("module_type_code", host::Variant::Integer(0));
    u.h.SetValue("module_range_code", host::Variant::Integer(0));
    u.h.SetValue("pressure_units", host::Variant::Integer(6));
    u.h.SetValue("scaled_point_y_1", host::Variant::Single(50));
    u.h.SetValue("scaled_point_y_2", host::Variant::Single(0));
    u.h.SetValue("alerts_device_configuration", host::Variant::Integer(1));
    auto obj = u.FullObj();
    const auto typeBefore = obj->type;

    u.Compute(p.name, obj);
    const auto lines = u.h.Log().Lines();
    EXPECT_EQ(Describe(obj, typeBefore, lines), p.profile);
    auto own = OwnFlags(lines);
    std::sort(own.begin(), own.end());
    EXPECT_EQ(Universe::FlagsSet(obj), own) << "every other flag cleared";
    EXPECT_EQ(obj->handling.size(), 2u);
    EXPECT_EQ(obj->label.value_or(""), p.label);
    EXPECT_EQ(obj->help.value_or(""), p.help);
    EXPECT_EQ(obj->validity, p.profile[0] == 'V' ? std::optional<host::Bool16>(host::kTrue) : std::nullopt);
    EXPECT_TRUE(u.h.ErrorLines().empty());
}

INSTANTIATE_TEST_SUITE_P(Variables, TrimAlertTemperatureScaled, ::testing::ValuesIn(kProfiles),
                         [](const auto& info) { return std::string(info.param.name); });

// The serial numbers and the unit variables make no handling call at all: the preset does not
// run, and the host's flags stay as they were.
TEST(NoHandling, SerialNumbersAndUnitVariablesLeaveTheHandlingAlone) {
    for (const char* name : {"pressure_serialNum", "temperature_serialNum", "scaled_serialNum", "pressure_trim_units",
                             "temperature_units", "temperature_alert_units"}) {
        SCOPED_TRACE(name);
        Universe u;
        auto obj = u.NewObj();
        obj->handling = {{host::kWrite, host::kTrue}, {host::kRead, host::kFalse}};
        u.Compute(name, obj);
        EXPECT_TRUE(Only(u.h.Log().Lines(), "Handling").empty());
        EXPECT_EQ(obj->handling,
                  (std::map<std::int32_t, host::Bool16>{{host::kWrite, host::kTrue}, {host::kRead, host::kFalse}}));
    }
}

// ---- entry texts ----------------------------------------------------------------------------------

TEST(OwnEntries, CarryTheirDescriptionsAndHelps) {
    using Entries = std::vector<std::tuple<int, std::string, std::string>>;
    const std::pair<const char*, Entries> cases[] = {
        {"temperature_units", {{32, "degC", "Degrees Celsius"}, {33, "degF", "Degrees Fahrenheit"}}},
        {"temperature_alert_units", {{32, "degC", "Degrees Celsius"}, {33, "degF", "Degrees Fahrenheit"}}},
        {"pressure_alert_mode", {{0, "Off", ""}, {1, "On", ""}}},
        {"temperature_alert_mode", {{0, "Off", ""}, {1, "On", ""}}},
        // The short unit texts, with the long names as helps: four languages or English alone.
        {"pressure_trim_units",
         {{1, "inH2O",
           "Inches of Water at 68 Degrees Fahrenheit|fr|Pouces d'eau ? 20°C (68°F)|de|Inch Wassers?ule bei 20°C "
           "(68°F)|kt|innti suityuu .b.at 68 deg .e.fwa-rennhaito"},
          {145, "inH2O @60degF", "Inches of Water at 60 Degrees Fahrenheit"},
          {179, "mHg @0degC", "Meters of mercury at 0 degrees C"},
          {239, "mmH2O @4degC",
           "Millimeters of Water at 4 Degrees Celsius|fr|Millim?tres d'eau ? 4°C|de|Millimeter Wassers?ule bei "
           "4°C|kt|mirime-ta- suityuu .b.at 4 deg .e.serusiusu"}}},
    };
    Universe u;
    for (const auto& [name, want] : cases) {
        SCOPED_TRACE(name);
        const auto type = Universe::TypeOf(u.Compute(name));
        for (const auto& [value, description, help] : want) {
            auto entry = std::dynamic_pointer_cast<memhost::EnumValue>(type->EnumValue(value));
            ASSERT_TRUE(entry) << value;
            EXPECT_EQ(entry->value, value);
            EXPECT_EQ(entry->description, description);
            EXPECT_EQ(entry->help, help);
        }
    }
}

// ---- the alert validity ---------------------------------------------------------------------------

// Valid exactly while the flag equals 1 as a number, read afresh at every request on one object:
// True is written first, then the comparison.
TEST(AlertValidity, FollowsTheAlertFlagAtEveryRequest) {
    using host::Variant;
    const std::pair<Variant, bool> values[] = {
        {Variant::Integer(1), true},   {Variant::Integer(0), false},
        {Variant::Integer(2), false},  {Variant(), false},
        {Variant::Long(1), true},      {Variant::Double(1.0), true},
        {Variant::String("1"), false}, {Variant::Null(), false},
        {Variant::Byte(1), true},
    };
    for (const char* name :
         {"pressure_alert_mode", "pressure_alert_hi_level", "pressure_alert_low_level", "temperature_alert_units",
          "temperature_alert_mode", "temperature_alert_hi_level", "temperature_alert_low_level"}) {
        Universe u;
        auto obj = u.NewObj();
        for (const auto& [value, valid] : values) {
            SCOPED_TRACE(std::string(name) + " " + value.Describe());
            u.h.SetValue("alerts_device_configuration", value);
            u.Compute(name, obj);
            EXPECT_EQ(Only(u.h.Log().Lines(), "IVariable.Validity"),
                      (Lines{"IVariable.Validity = True",
                             std::string("IVariable.Validity = ") + (valid ? "True" : "False")}));
            EXPECT_EQ(obj->validity, host::ToBool16(valid));
        }
    }
}

// ---- descriptions that cannot be had --------------------------------------------------------------

Ptr<memhost::VariableType> ComputeFailing(Universe& u, const std::string& name, std::int32_t code) {
    auto obj = u.NewObj();
    try {
        u.Compute(name, obj);
        ADD_FAILURE() << name << ": no failure";
    } catch (const host::Failure& f) {
        EXPECT_EQ(f.Code(), code) << f.Text();
    }
    return Universe::TypeOf(obj);
}

std::vector<int> Keys(const Ptr<memhost::VariableType>& type) {
    std::vector<int> out;
    for (const auto& [k, e] : type->enumValues) out.push_back(k);
    return out;
}

// The request ends where the source is missing, after the type's own attributes and the entries
// before; the entry being made is not added.
TEST(CopiedDescriptions, AMissingSourceEndsTheRequestWithAFailure) {
    {
        Universe u;
        std::erase_if(u.h.Items().items, [](const auto& item) {
            auto base = std::dynamic_pointer_cast<memhost::ItemBase>(item);
            return base && base->RefName() == "limit_status";
        });
        const auto type = ComputeFailing(u, "pressure_limit_status", host::kNoObject);
        EXPECT_EQ(type->maxEnumValue, 3);
        EXPECT_EQ(type->size, 1);
        EXPECT_TRUE(Keys(type).empty());
    }
    {
        Universe u;
        u.FillTable("trim_point_codes", {0, 1, 3});
        const auto type = ComputeFailing(u, "pressure_trim_support", host::kNoObject);
        EXPECT_EQ(Keys(type), std::vector<int>{1});
    }
    {
        Universe u;
        u.h.Log().FailOn("IVariable.Value", 2);  // the custom unit text for entry 241
        const auto type = ComputeFailing(u, "scaled_variable_units", host::kFail);
        EXPECT_EQ(Keys(type), std::vector<int>{240});
    }
}

// The custom unit text goes through the one conversion of a host value to text: text as it is, an
// empty value as "", numbers and Booleans as automation writes them; a Null, an object or an
// array cannot be converted and end the request before the first entry is added.
TEST(CustomUnit, EveryEntryTakesTheUnitTextAsItIsNow) {
    using host::Variant;
    const std::pair<Variant, std::optional<std::string>> cases[] = {
        {Variant::String("kg/h|de|kg/Std"), "kg/h|de|kg/Std"},
        {Variant::String(""), ""},
        {Variant(), ""},
        {Variant::Integer(42), "42"},
        {Variant::Single(2.5f), "2.5"},
        {Variant::Double(0.1), "0.1"},
        {Variant::Boolean(true), "True"},
        {Variant::Null(), std::nullopt},
        {Variant::FromObject(nullptr), std::nullopt},
        {Variant::LongArrayRef(std::make_shared<host::LongArray>(1, 7)), std::nullopt},
    };
    for (const auto& [value, text] : cases) {
        SCOPED_TRACE(value.Describe());
        Universe u;
        u.h.SetValue("scaled_units_string_long", value);
        if (!text) {
            EXPECT_TRUE(Keys(ComputeFailing(u, "scaled_variable_units", host::kFail)).empty());
            continue;
        }
        const auto type = Universe::TypeOf(u.Compute("scaled_variable_units"));
        ASSERT_EQ(Keys(type), (std::vector<int>{240, 241}));
        for (int code : {240, 241}) {
            auto entry = std::dynamic_pointer_cast<memhost::EnumValue>(type->EnumValue(code));
            EXPECT_EQ(entry->description, *text);
            EXPECT_EQ(entry->help, "");
        }
    }
}

// A changed text shows in both entries at the next request.
TEST(CustomUnit, FollowsTheTextAtEveryRequest) {
    Universe u;
    auto obj = u.NewObj();
    for (const char* text : {"m3/h", "gal"}) {
        u.h.SetValue("scaled_units_string_long", host::Variant::String(text));
        u.Compute("scaled_variable_units", obj);
        for (int code : {240, 241})
            EXPECT_EQ(
                std::dynamic_pointer_cast<memhost::EnumValue>(Universe::TypeOf(obj)->EnumValue(code))->description,
                text);
    }
}

}  // namespace
}  // namespace vartest
