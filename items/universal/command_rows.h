// What the tables of the standard commands are written with.
#pragma once

#include <array>
#include <cstddef>

#include "items/universal/commands.h"
#include "items/universal/response_codes.h"
#include "recipes/problem_lines.h"

namespace items {

// A member of the device-variable record that the index variable's current value selects.
constexpr recipes::DataItemDesc DeviceVariable(std::string_view index, std::string_view member,
                                               const recipes::ProblemLines& lines,
                                               recipes::Qualifiers q = recipes::Qualifiers::None) {
    return recipes::Expr({"deviceVariables", index, member, lines}, q);
}

// A reply: response_code and device_status, then the command's own items.
template <std::size_t N>
constexpr std::array<recipes::DataItemDesc, N + 2> AfterStatus(const recipes::DataItemDesc (&items)[N]) {
    std::array<recipes::DataItemDesc, N + 2> reply{recipes::Var("response_code"), recipes::Var("device_status")};
    for (std::size_t i = 0; i < N; ++i) reply[i + 2] = items[i];
    return reply;
}
constexpr std::array<recipes::DataItemDesc, 2> AfterStatus(std::span<const recipes::DataItemDesc>) {
    return {recipes::Var("response_code"), recipes::Var("device_status")};
}

// A reply of the device's diagnostics and alert commands: response_code and the device's own
// status byte, my_device_status, then the command's own items.
template <std::size_t N>
constexpr std::array<recipes::DataItemDesc, N + 2> AfterOwnStatus(const recipes::DataItemDesc (&items)[N]) {
    auto reply = AfterStatus(items);
    reply[1] = recipes::Var("my_device_status");
    return reply;
}

}  // namespace items
