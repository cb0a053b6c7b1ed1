// The texts and the date a user stores in the device to identify it.
#include "items/universal/universal.h"

namespace items {

// clang-format off

using namespace recipes;

namespace {
constexpr std::int32_t kDevice[] = {host::kDevice};
}  // namespace

// Sizes of the packed texts count characters, not bytes.
constexpr VarDesc tag{
    .name = "tag",
    .order = order::kLabelHelpClassType,
    .label = "Tag",
    .help = "Text that is associated with the field device installation. A recommended use is as a unique label that "
            "identifies a field device on a plant drawing or a control system. The tag is limited to 8 characters.",
    .classFlags = kDevice,
    .typeCode = host::kPackedAscii,
    .size = 8,
};

constexpr VarDesc message{
    .name = "message",
    .order = order::kLabelHelpClassType,
    .label = "Message",
    .help = "A 32 character free-form text field, typically used for device specific information.",
    .classFlags = kDevice,
    .typeCode = host::kPackedAscii,
    .size = 32,
};

constexpr VarDesc descriptor{
    .name = "descriptor",
    .order = order::kLabelHelpClassType,
    .label = "Description",
    .help = "A 16 character free-form text field, typically used for a description of the device.",
    .classFlags = kDevice,
    .typeCode = host::kPackedAscii,
    .size = 16,
};

constexpr VarDesc date{
    .name = "date",
    .order = order::kLabelHelpClassType,
    .label = "Date",
    .help = "Calendar date that is stored in the field device. This field can be used in any way.",
    .classFlags = kDevice,
    .typeCode = host::kDate,
    .size = 3,
};

// clang-format on

}  // namespace items
