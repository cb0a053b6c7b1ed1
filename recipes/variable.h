// The variable description and the one routine that fills a host variable from it.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "host/component.h"
#include "recipes/formats.h"

namespace recipes {

using host::Ptr;
using Kernel = Ptr<host::IKernel>;
using Model = Ptr<host::IComponentModel>;

// The attribute groups, in the order a variable states them.
enum class Group : std::uint8_t { Validity, Label, Help, Class, Handling, Type, ConstantUnit };

// The orders of groups that the variables use. A variable with a constant unit states it last,
// right after its type group.
namespace order {
using enum Group;
inline constexpr Group kLabelHelpClassHandlingType[] = {Label, Help, Class, Handling, Type};
inline constexpr Group kClassLabelHelpHandlingType[] = {Class, Label, Help, Handling, Type};
inline constexpr Group kClassType[] = {Class, Type};
inline constexpr Group kLabelHelpClassType[] = {Label, Help, Class, Type};
inline constexpr Group kValidityLabelHelpClassHandlingType[] = {Validity, Label, Help, Class, Handling, Type};
inline constexpr Group kValidityLabelHelpClassHandlingTypeUnit[] = {Validity, Label, Help,        Class,
                                                                    Handling, Type,  ConstantUnit};
inline constexpr Group kValidityLabelClassHandlingTypeUnit[] = {Validity, Label, Class, Handling, Type, ConstantUnit};
inline constexpr Group kLabelHelpClassTypeHandling[] = {Label, Help, Class, Type, Handling};
inline constexpr Group kLabelClassHandlingType[] = {Label, Class, Handling, Type};
inline constexpr Group kClassHandlingType[] = {Class, Handling, Type};
inline constexpr Group kClassLabelHelpType[] = {Class, Label, Help, Type};
inline constexpr Group kValidityLabelClassHandlingType[] = {Validity, Label, Class, Handling, Type};
inline constexpr Group kValidityClassLabelHelpType[] = {Validity, Class, Label, Help, Type};
inline constexpr Group kClassLabelType[] = {Class, Label, Type};
inline constexpr Group kLabelClassType[] = {Label, Class, Type};
inline constexpr Group kLabelHelpHandlingClassType[] = {Label, Help, Handling, Class, Type};
inline constexpr Group kLabelHelpClassHandlingTypeUnit[] = {Label, Help, Class, Handling, Type, ConstantUnit};
inline constexpr Group kClassLabelHelpHandlingTypeUnit[] = {Class, Label, Help, Handling, Type, ConstantUnit};
}  // namespace order

// Stated handling. Conditional: after the handling preset, the description's handling hook
// reads what it depends on and sets the flags itself.
enum class Handling : std::uint8_t { None, Read, Write, ReadWrite, Conditional };

// Where an entry's description comes from.
enum class Copy : std::uint8_t {
    None,           // its own text
    TableEntry,     // the entry of the same value (a bit entry: its mask) in a common-table variable
    VariableValue,  // the current value of another variable, as text
};

struct EnumEntry {
    std::int32_t value;
    std::string_view description;  // the whole multilingual text; unused when copied
    std::string_view help;         // "" when the entry has none
    Copy copy = Copy::None;
    std::string_view from = {};  // the variable a copied description comes from
};

struct OutputClassDesc {
    std::int32_t kind;  // host::OutputClassKind
    bool manual;
    bool bad;
};

struct BitEntry {
    std::int32_t mask;  // 1, 2, 4 ... 128
    std::string_view description;
    std::string_view help;
    Copy copy = Copy::None;
    std::string_view from = {};
    bool statusRecord = false;                         // whether the bit has a status record
    std::span<const std::int32_t> statusClasses = {};  // host::StatusClass, in the description's order
    std::span<const OutputClassDesc> outputClasses = {};
};

// A handling that the device description makes conditional: after the handling preset, the hook
// reads the current values it depends on through the kernel and sets the flags itself.
using HandlingHook = void (*)(const Kernel&, const Model&, const Ptr<host::IVariable>&);

struct VarDesc {
    std::string_view name;
    std::span<const Group> order;                   // the groups this variable states, in its order
    std::string_view validity = {};                 // controlling variable of the validity, "" for none
    std::string_view label = {};                    // written when the order states Label, "" included
    std::string_view help = {};                     // written when the order states Help, "" included
    std::span<const std::int32_t> classFlags = {};  // own flags, in the description's order
    Handling handling = Handling::None;
    HandlingHook handlingHook = nullptr;  // for Handling::Conditional
    std::int32_t typeCode = 0;            // host::VariableTypeCode
    std::int16_t size = 0;                // every code but FLOAT
    std::optional<std::int32_t> minValue = {};
    std::optional<std::int32_t> maxValue = {};
    std::optional<std::string_view> displayFormat = {};
    std::optional<std::string_view> editFormat = {};
    // Conditional formats, in place of the stated ones: after the arithmetic defaults and the
    // limits, the display chooser runs and its result goes on the type; then, where the edit
    // format follows a choice too, the edit chooser runs again with all its reads.
    FormatChooser displayFrom = nullptr;
    FormatChooser editFrom = nullptr;
    std::span<const EnumEntry> enums = {};
    std::span<const BitEntry> bits = {};
    std::string_view indexedArray = {};  // INDEX: the item array
    std::string_view constantUnit = {};  // stated when ConstantUnit is in the order
};

// Fills Obj from the description: every stated group in the variable's order, afresh.
Ptr<host::IVariable> ComputeVariable(const VarDesc& d, const Kernel& kernel, const Model& model,
                                     Ptr<host::IVariable>& obj);

// The variable's validity as its routine computes it: True where it states none, otherwise
// whether the controlling variable's current value equals 1.
host::Bool16 VariableValidity(const VarDesc& d, const Kernel& kernel);

}  // namespace recipes
