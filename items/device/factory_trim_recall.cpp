// Factory trim recall: which factory trim to recall (the sensor trim or the analog-output trim),
// and command 138, which sends that choice.
#include "items/device/device_response_codes.h"
#include "items/device/device_settings.h"
#include "items/universal/command_rows.h"

namespace items {

using namespace recipes;
using recipes::Handling;

namespace {
// clang-format off

constexpr std::int32_t kClass0[] = {host::kClassFlag0};

constexpr EnumEntry kRecallLocations[] = {
    {0,   "Sensor Trim",        ""},
    {128, "Analog Output Trim", ""},
};

// perform_factory_trim_recall: command 138.
constexpr DataItemDesc kRecallRequest[] = {
    Var("factory_trim_recall_location"),
};
constexpr auto kRecallReply = AfterStatus(kRecallRequest);
constexpr TransactionDesc kPerformFactoryTrimRecallTransactions[] = {
    {0, kRecallRequest, kRecallReply},
};
constexpr ResponseCodeDesc kPerformFactoryTrimRecallCodes[] = {
    rc::kNoSpecificError,
    rc::kInvalidSelection,
    device_rc::kTooFewDataBytesReceived,
    rc::kInWriteProtectMode,
    device_rc::kSensorIncompatible,
    device_rc::kBadFactoryData,
    rc::kAccessRestricted,
    device_rc::kNvFailure,
};

// clang-format on
}  // namespace

// Written only, yet echoed in the reply of command 138. The label's misspelling is the device's.
constexpr VarDesc factory_trim_recall_location{
    .name = "factory_trim_recall_location",
    .order = order::kLabelHelpClassHandlingType,
    .label = "Factoty Trim Recall Location",
    .help = "The trim to be recalled from this location.",
    .classFlags = kClass0,
    .handling = Handling::Write,
    .typeCode = host::kEnumerated,
    .size = 1,
    .enums = kRecallLocations,
};

constexpr CommandDesc perform_factory_trim_recall{"perform_factory_trim_recall", 138, host::kWriteOp,
                                                  kPerformFactoryTrimRecallTransactions,
                                                  kPerformFactoryTrimRecallCodes};

}  // namespace items
