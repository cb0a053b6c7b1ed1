// The item arrays that map a HART device-variable code to the record of its device variable, and
// the INDEX variable that chooses among the alert device variables. Codes 246 to 249 stand for
// the primary, second, third and fourth variable: their elements are the records that the
// current mapping codes select, looked up at every request.
#include "items/device/device_variable_lines.h"
#include "items/device/device_variables.h"

namespace items {

// clang-format off

using namespace recipes;

namespace {

constexpr ElementDesc kPressure        = {0,   RecordRef("devPressure"),     "Pressure"};
constexpr ElementDesc kTemperature     = {1,   RecordRef("devTemperature"),  "Sensor Temperature"};
constexpr ElementDesc kScaled          = {2,   RecordRef("devScaled"),       "Scaled Variable"};
constexpr ElementDesc kPercentRange    = {244, RecordRef("devPercentRange"), "Percent of Range"};
constexpr ElementDesc kLoopCurrent     = {245, RecordRef("devAO"),           "Loop Current"};

// The record that a mapping code selects; its line is that of the array the element stands in.
constexpr ElementDesc Primary(const ProblemLines& l) {
    return {246, Computed({"pvVariables", "primary_variable_code", "", l}), "Primary Variable"};
}
constexpr ElementDesc Second(const ProblemLines& l) {
    return {247, Computed({"mappableVariables", "secondary_variable_code", "", l}), "Second Variable"};
}
constexpr ElementDesc Third(const ProblemLines& l) {
    return {248, Computed({"mappableVariables", "tertiary_variable_code", "", l}), "Third Variable"};
}
constexpr ElementDesc Fourth(const ProblemLines& l) {
    return {249, Computed({"mappableVariables", "quaternary_variable_code", "", l}), "Fourth Variable"};
}

constexpr ElementDesc kPvVariables[]       = {kPressure, kScaled};
constexpr ElementDesc kMappableVariables[] = {kPressure, kTemperature, kScaled, kPercentRange, kLoopCurrent};
constexpr ElementDesc kTrimVariables[]     = {kPressure};
constexpr ElementDesc kAlertVariables[]    = {kPressure, kTemperature};
constexpr ElementDesc kDeviceVariables[] = {
    kPressure, kTemperature, kScaled, kPercentRange, kLoopCurrent,
    Primary(lines::kMain_2202_38), Second(lines::kMain_2203_44), Third(lines::kMain_2204_44), Fourth(lines::kMain_2205_44),
};
constexpr ElementDesc kBurstVariables[] = {
    kPressure, kTemperature, kScaled, kPercentRange, kLoopCurrent,
    Primary(lines::kMain_2224_38), Second(lines::kMain_2225_44), Third(lines::kMain_2226_44), Fourth(lines::kMain_2227_44),
    {250, RecordRef("scratchData"), "Not Used"},
};

constexpr std::int32_t kLocal[] = {host::kLocal};

}  // namespace

// None of the six has a label.
constexpr ArrayDesc pvVariables{.name = "pvVariables", .elements = kPvVariables};
constexpr ArrayDesc mappableVariables{.name = "mappableVariables", .elements = kMappableVariables};
constexpr ArrayDesc trimVariables{.name = "trimVariables", .elements = kTrimVariables};
constexpr ArrayDesc alertVariables{.name = "alertVariables", .elements = kAlertVariables};
constexpr ArrayDesc deviceVariables{.name = "deviceVariables", .elements = kDeviceVariables};
constexpr ArrayDesc burstVariables{.name = "burstVariables", .elements = kBurstVariables};

// Its valid values are the indexes that alertVariables holds at the request.
constexpr VarDesc device_variable_alert_code{
    .name = "device_variable_alert_code",
    .order = order::kLabelClassType,
    .label = "Alert Code",
    .classFlags = kLocal,
    .typeCode = host::kIndex,
    .size = 1,
    .indexedArray = "alertVariables",
};

// clang-format on

}  // namespace items
