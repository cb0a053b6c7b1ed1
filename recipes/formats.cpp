#include "recipes/formats.h"

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "recipes/value.h"

namespace recipes {

namespace {

// ---- the pressure format table ---------------------------------------------------------------

// One unit code with its cells: sub-table A (module_type_code 0) for the ranges 0 to 5, sub-table
// B (any other module type) for the ranges 1 to 5. Every cell is copied as it stands; the cells
// follow no rule (inH2O A3 and psi B3 break the pattern of their neighbours).
struct UnitColumn {
    std::int16_t unit;
    std::array<std::string_view, 6> a;
    std::array<std::string_view, 5> b;
};

// clang-format off
constexpr UnitColumn kPressureFormats[] = {
    // unit A0       A1       A2       A3       A4       A5        B1       B2       B3       B4       B5
    {  1, {"7.4f",  "7.3f",  "7.2f",  "8.2f",  "7.1f",  "7.0f"}, {"7.2f",  "7.1f",  "7.0f",  "8.0f",  "8.0f"}},    // inH2O
    {  2, {"8.5f",  "7.4f",  "7.3f",  "6.2f",  "6.1f",  "7.1f"}, {"6.2f",  "7.2f",  "7.1f",  "6.0f",  "7.0f"}},    // inHg
    {  3, {"8.5f",  "7.4f",  "7.3f",  "6.2f",  "6.1f",  "6.0f"}, {"6.2f",  "7.2f",  "7.1f",  "7.0f",  "7.0f"}},    // ftH2O
    {  4, {"6.2f",  "7.2f",  "7.1f",  "7.0f",  "8.0f",  "9.0f"}, {"7.0f",  "8.0f",  "8.0f",  "9.0f",  "9.0f"}},    // mmH2O
    {  5, {"6.3f",  "7.3f",  "7.2f",  "7.1f",  "7.0f",  "8.0f"}, {"7.1f",  "6.0f",  "7.0f",  "8.0f",  "8.0f"}},    // mmHg
    {  6, {"8.5f",  "8.5f",  "7.4f",  "7.3f",  "7.2f",  "7.1f"}, {"7.3f",  "7.2f",  "6.1f",  "7.1f",  "7.0f"}},    // psi
    {  7, {"9.6f",  "9.6f",  "8.5f",  "7.4f",  "7.3f",  "7.2f"}, {"7.4f",  "7.3f",  "6.2f",  "7.2f",  "6.1f"}},    // bar
    {  8, {"6.3f",  "7.3f",  "7.2f",  "7.1f",  "7.0f",  "8.0f"}, {"7.1f",  "7.0f",  "7.0f",  "8.0f",  "8.0f"}},    // mbar
    {  9, {"6.3f",  "7.3f",  "7.2f",  "7.1f",  "7.0f",  "8.0f"}, {"7.1f",  "7.0f",  "7.0f",  "8.0f",  "8.0f"}},    // g/Sqcm
    { 10, {"9.6f",  "9.6f",  "8.5f",  "7.4f",  "7.3f",  "7.2f"}, {"7.4f",  "7.3f",  "6.2f",  "7.2f",  "6.1f"}},    // kg/Sqcm
    { 11, {"6.1f",  "7.1f",  "7.0f",  "8.0f",  "9.0f",  "10.0f"}, {"8.0f",  "9.0f",  "9.0f",  "10.0f", "10.0f"}},  // Pa
    { 12, {"7.4f",  "7.4f",  "7.3f",  "7.2f",  "7.1f",  "7.0f"}, {"7.2f",  "7.1f",  "6.0f",  "7.0f",  "7.0f"}},    // kPa
    { 13, {"6.3f",  "7.3f",  "7.2f",  "7.1f",  "7.0f",  "8.0f"}, {"7.1f",  "6.0f",  "7.0f",  "8.0f",  "8.0f"}},    // torr
    { 14, {"9.6f",  "9.6f",  "8.5f",  "7.4f",  "7.3f",  "7.2f"}, {"7.4f",  "7.3f",  "6.2f",  "7.2f",  "6.1f"}},    // atm
    {145, {"7.4f",  "7.3f",  "7.2f",  "7.1f",  "6.0f",  "7.0f"}, {"6.1f",  "7.1f",  "7.0f",  "8.0f",  "8.0f"}},    // inH2O @60degF
    {170, {"6.3f",  "7.3f",  "7.2f",  "7.1f",  "7.0f",  "8.0f"}, {"7.1f",  "7.0f",  "7.0f",  "8.0f",  "8.0f"}},    // cmH2O @4degC
    {171, {"8.5f",  "8.5f",  "7.4f",  "7.3f",  "7.2f",  "7.1f"}, {"7.3f",  "7.2f",  "6.1f",  "7.1f",  "6.0f"}},    // mH2O @4degC
    {172, {"7.4f",  "7.4f",  "7.3f",  "7.2f",  "7.1f",  "7.0f"}, {"7.2f",  "6.1f",  "7.1f",  "7.0f",  "7.0f"}},    // cmHg @0degC
    {173, {"7.3f",  "8.3f",  "8.2f",  "6.0f",  "7.0f",  "8.0f"}, {"7.1f",  "7.0f",  "8.0f",  "8.0f",  "9.0f"}},    // lb/ft2
    {174, {"6.3f",  "7.3f",  "7.2f",  "7.1f",  "7.0f",  "8.0f"}, {"7.1f",  "7.0f",  "7.0f",  "8.0f",  "8.0f"}},    // hPa
    {176, {"6.2f",  "7.2f",  "7.1f",  "7.0f",  "8.0f",  "9.0f"}, {"7.0f",  "8.0f",  "8.0f",  "9.0f",  "9.0f"}},    // kg/m2
    {177, {"8.5f",  "7.4f",  "7.3f",  "6.2f",  "6.1f",  "6.0f"}, {"6.2f",  "7.2f",  "7.1f",  "7.0f",  "7.0f"}},    // ftH2O @4degC
    {178, {"8.5f",  "7.4f",  "7.3f",  "6.2f",  "6.1f",  "6.0f"}, {"6.2f",  "7.2f",  "7.1f",  "7.0f",  "7.0f"}},    // ftH2O @60degF
    {179, {"9.6f",  "9.6f",  "8.5f",  "7.4f",  "7.3f",  "7.2f"}, {"7.4f",  "6.3f",  "7.3f",  "7.2f",  "6.1f"}},    // mHg @0degC
    {237, {"10.7f", "10.7f", "9.6f",  "8.5f",  "7.4f",  "7.3f"}, {"8.5f",  "7.4f",  "6.3f",  "7.3f",  "6.2f"}},    // MPa
    {238, {"7.4f",  "7.3f",  "7.2f",  "7.1f",  "6.0f",  "7.0f"}, {"6.1f",  "7.1f",  "7.0f",  "8.0f",  "8.0f"}},    // inH2O @4degC
    {239, {"6.2f",  "7.2f",  "7.1f",  "7.0f",  "8.0f",  "9.0f"}, {"7.0f",  "8.0f",  "8.0f",  "9.0f",  "9.0f"}},    // mmH2O @4degC
};
// clang-format on

constexpr std::int16_t kRangesA[] = {0, 1, 2, 3, 4, 5};
constexpr std::int16_t kRangesB[] = {1, 2, 3, 4, 5};
constexpr std::string_view kNoCell = "12.6f";

// The position of the first code that the value equals, in the order given; none for no match.
std::optional<std::size_t> Position(const host::Variant& value, std::span<const std::int16_t> codes) {
    for (std::size_t i = 0; i < codes.size(); ++i)
        if (value.Is(codes[i])) return i;
    return std::nullopt;
}

// ---- the magnitude format ladder -------------------------------------------------------------

struct Step {
    std::int16_t threshold;
    std::string_view format;
};
constexpr Step kLadder[] = {{1, "8.5f"}, {10, "8.4f"}, {100, "8.3f"}, {1000, "8.2f"}, {10000, "8.1f"}};
constexpr std::string_view kBeyondLadder = "8.f";  // no digit between the point and the f

// A comparison as automation makes it: Null when the value is Null.
using Truth = std::optional<bool>;

Truth Or(Truth a, Truth b) {
    if (a == true || b == true) return true;
    if (!a || !b) return std::nullopt;
    return false;
}

// value > bound (sign 1) or value < bound (sign -1), read afresh.
Truth Beyond(const host::Ptr<host::IKernel>& kernel, std::string_view variable, std::int16_t bound, int sign) {
    const auto order = CurrentValue(kernel, variable).CompareWith(bound);
    if (!order) return std::nullopt;
    return *order == sign;
}

}  // namespace

std::string ChoosePressureFormat(const host::Ptr<host::IKernel>& kernel) {
    const bool subTableA = CurrentValue(kernel, "module_type_code").Is(0);
    const auto row =
        Position(CurrentValue(kernel, "module_range_code"),
                 subTableA ? std::span<const std::int16_t>(kRangesA) : std::span<const std::int16_t>(kRangesB));
    if (!row) return std::string(kNoCell);
    const auto unit = CurrentValue(kernel, "pressure_units");
    for (const auto& column : kPressureFormats)
        if (unit.Is(column.unit)) return std::string(subTableA ? column.a[*row] : column.b[*row]);
    return std::string(kNoCell);
}

std::string ChooseMagnitudeFormat(const host::Ptr<host::IKernel>& kernel) {
    for (const auto& step : kLadder) {
        const std::int16_t k = step.threshold;
        const auto neg = static_cast<std::int16_t>(-k);
        Truth beyond = Beyond(kernel, "scaled_point_y_2", k, 1);
        beyond = Or(beyond, Beyond(kernel, "scaled_point_y_1", k, 1));
        beyond = Or(beyond, Beyond(kernel, "scaled_point_y_1", neg, -1));
        beyond = Or(beyond, Beyond(kernel, "scaled_point_y_2", neg, -1));
        if (beyond != true) return std::string(step.format);  // false, or Null
    }
    return std::string(kBeyondLadder);
}

}  // namespace recipes
