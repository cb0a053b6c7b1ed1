// What the menu tables are written with.
#pragma once

#include <array>
#include <cstddef>

#include "menus/menus.h"
#include "menus/problem_lines.h"

namespace menus {

using recipes::MenuCondition;
using recipes::MenuEntry;
using recipes::MenuQualifiers;
using recipes::ProblemLines;
using recipes::RefExpr;

// The notation of the menu tables.
inline constexpr MenuQualifiers DisplayValue = MenuQualifiers::DisplayValue;
inline constexpr MenuQualifiers ReadOnly = MenuQualifiers::ReadOnly;
constexpr MenuEntry Variable(std::string_view name, MenuQualifiers q = MenuQualifiers::None) {
    return {.item = {.name = name, .kind = host::kVariableKind}, .qualifiers = q};
}
constexpr MenuEntry Menu(std::string_view name) {
    return {.item = {.name = name, .kind = host::kMenuKind}};
}
constexpr MenuEntry EditDisplay(std::string_view name) {
    return {.item = {.name = name, .kind = host::kEditDisplayKind}};
}
constexpr MenuEntry Method(std::string_view name) {
    return {.item = {.name = name, .kind = host::kMethodKind}};
}
constexpr MenuEntry Resolved(const RefExpr& e, MenuQualifiers q = MenuQualifiers::None) {
    return {.item = {.expression = e}, .qualifiers = q};
}
constexpr MenuEntry If(const MenuCondition& c) {
    return {.condition = &c};
}

// deviceVariables[primary_variable_code].MEMBER: a member of the record mapped to the primary
// variable, the one resolved form of the menu file.
constexpr RefExpr DeviceVariables(std::string_view member, const ProblemLines& lines) {
    return {"deviceVariables", "primary_variable_code", member, lines};
}

// The entries of a menu with read only added to each, in the same order: a read-only twin.
template <std::size_t N>
consteval std::array<MenuEntry, N> WithReadOnly(const MenuEntry (&entries)[N]) {
    std::array<MenuEntry, N> twin{};
    for (std::size_t i = 0; i < N; ++i) {
        twin[i] = entries[i];
        twin[i].qualifiers = twin[i].qualifiers | ReadOnly;
    }
    return twin;
}

}  // namespace menus
