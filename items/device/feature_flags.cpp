// The transmitter's feature flags, as command 222 reports them. Three are flags whose value 1
// makes the items of their feature valid (the items read the flag themselves, at every request);
// the display languages are one bit each and control nothing.
#include "items/device/device_response_codes.h"
#include "items/device/display_diagnostics.h"
#include "items/universal/command_rows.h"

namespace items {

// clang-format off

using namespace recipes;
using recipes::Handling;

namespace {

constexpr std::int32_t kDevice[] = {host::kDevice};

constexpr EnumEntry kDisabledEnabled[] = {
    {0, "Disabled", ""},
    {1, "Enabled",  ""},
};
constexpr BitEntry kLanguages[] = {
    {.mask = 1, .description = "English", .help = ""},
    {.mask = 2, .description = "Russian", .help = ""},
};

// A flag sets no validity, label, help or unit: whatever the host object holds of them stays.
constexpr VarDesc Flag(std::string_view name) {
    return {
        .name = name,
        .order = order::kClassHandlingType,
        .classFlags = kDevice,
        .handling = Handling::Read,
        .typeCode = host::kEnumerated,
        .size = 1,
        .enums = kDisabledEnabled,
    };
}

// read_transmitter_features: command 222.
constexpr auto kFeaturesReply = AfterStatus({
    Var("alerts_device_configuration"),
    Var("power_advisory_device_configuration"),
    Var("display_language_device_configuration"),
    Var("power_consumption_device_configuration"),
});
constexpr TransactionDesc kReadFeaturesTransactions[] = {
    {0, kNoItems, kFeaturesReply},
};

}  // namespace

constexpr VarDesc alerts_device_configuration = Flag("alerts_device_configuration");
constexpr VarDesc power_advisory_device_configuration = Flag("power_advisory_device_configuration");
constexpr VarDesc display_language_device_configuration{
    .name = "display_language_device_configuration",
    .order = order::kClassHandlingType,
    .classFlags = kDevice,
    .handling = Handling::Read,
    .typeCode = host::kBitEnumerated,
    .size = 1,
    .bits = kLanguages,
};
constexpr VarDesc power_consumption_device_configuration = Flag("power_consumption_device_configuration");

constexpr CommandDesc read_transmitter_features{
    "read_transmitter_features", 222, host::kReadOp, kReadFeaturesTransactions, device_rc::kNoSpecificErrorOnly};

// clang-format on

}  // namespace items
