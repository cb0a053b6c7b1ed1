// One request for a variable of a table on a host object that held every class flag and both
// handling flags before, held against what the table's row states: the order of the attribute
// groups, the flags and the handling left, the type, its size and formats, the largest entry,
// the texts and the validity.
#pragma once

#include <algorithm>
#include <map>
#include <optional>
#include <string>

#include "tests/variables/universe.h"

namespace vartest {

enum class Hand { Untouched, Read, Write, ReadWrite };

constexpr Hand R = Hand::Read, W = Hand::Write, RW = Hand::ReadWrite, KEPT = Hand::Untouched;

// The row's order names its attribute groups: V validity, L label, H help, C class, N handling,
// T type, U constant unit. Returns the type the object holds after the request.
template <class Row>
std::shared_ptr<memhost::VariableType> ExpectStatedAttributes(Universe& u, const Row& row,
                                                              const std::map<std::string, std::string>& helps) {
    auto obj = u.FullObj();
    const auto typeBefore = obj->type;

    u.Compute(row.name, obj);
    const auto lines = u.h.Log().Lines();
    EXPECT_EQ(GroupOrder(lines), row.order);
    EXPECT_EQ(OwnFlags(lines), row.flags);
    auto sorted = row.flags;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(Universe::FlagsSet(obj), sorted) << "every other flag cleared";
    const bool reads = row.handling != W, writes = row.handling != R;
    EXPECT_EQ(obj->handling, (std::map<std::int32_t, host::Bool16>{{host::kWrite, host::ToBool16(writes)},
                                                                   {host::kRead, host::ToBool16(reads)}}));

    EXPECT_EQ(obj->type != typeBefore, row.newType);
    auto type = Universe::TypeOf(obj);
    EXPECT_EQ(type->typeCode, row.code);
    EXPECT_EQ(type->size, row.size ? std::optional<std::int16_t>(static_cast<std::int16_t>(*row.size)) : std::nullopt);
    EXPECT_EQ(type->displayFormat.value_or(""), row.display);
    EXPECT_EQ(type->editFormat.value_or(""), row.edit);
    EXPECT_EQ(row.code == host::kBitEnumerated ? type->maxBitValue : type->maxEnumValue, row.largest);

    EXPECT_EQ(obj->label, row.label ? std::optional<std::string>(row.label) : std::nullopt);
    const auto help = helps.find(row.name);
    EXPECT_EQ(obj->help, help == helps.end() ? std::nullopt : std::optional<std::string>(help->second));
    EXPECT_EQ(obj->constantUnit, row.unit ? std::optional<std::string>(row.unit) : std::nullopt);
    EXPECT_EQ(obj->validity, row.order[0] == 'V' ? std::optional<host::Bool16>(host::kTrue) : std::nullopt);
    EXPECT_TRUE(u.h.ErrorLines().empty());
    return type;
}

}  // namespace vartest
