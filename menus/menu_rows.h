// What the menu tables are written with.
#pragma once

#include <array>
#include <cstddef>

#include "menus/menus.h"
#include "menus/problem_lines.h"

namespace menus {

// deviceVariables[primary_variable_code].MEMBER: a member of the record mapped to the primary
// variable, the one resolved form of the menu file.
constexpr recipes::RefExpr DeviceVariables(std::string_view member, const recipes::ProblemLines& lines) {
    return {"deviceVariables", "primary_variable_code", member, lines};
}

// The entries of a menu with read only added to each, in the same order: a read-only twin.
template <std::size_t N>
consteval std::array<recipes::MenuEntry, N> WithReadOnly(const recipes::MenuEntry (&entries)[N]) {
    std::array<recipes::MenuEntry, N> twin{};
    for (std::size_t i = 0; i < N; ++i) {
        twin[i] = entries[i];
        twin[i].qualifiers = twin[i].qualifiers | recipes::ReadOnly;
    }
    return twin;
}

}  // namespace menus
