// Every variable description states each group it holds data for, and holds data for each group
// it states: a unit, a validity or a handling left out of the order would never reach the host.
#include <gtest/gtest.h>

#include <algorithm>

#include "frame/registry.h"

namespace {
using recipes::Group;

bool States(const recipes::VarDesc& d, Group g) {
    return std::find(d.order.begin(), d.order.end(), g) != d.order.end();
}

TEST(VariableDescriptions, StateExactlyTheGroupsTheyHoldDataFor) {
    for (const auto& row : frame::Variables()) {
        if (!row.desc) continue;
        const auto& d = *row.desc;
        SCOPED_TRACE(row.name);
        EXPECT_EQ(d.name, row.name);
        EXPECT_TRUE(States(d, Group::Class));
        EXPECT_TRUE(States(d, Group::Type));
        EXPECT_FALSE(d.classFlags.empty());
        EXPECT_EQ(States(d, Group::Validity), !d.validity.empty());
        EXPECT_EQ(States(d, Group::ConstantUnit), !d.constantUnit.empty());
        EXPECT_EQ(States(d, Group::Handling), d.handling != recipes::Handling::None);
        EXPECT_EQ(d.handling == recipes::Handling::Conditional, d.handlingHook != nullptr);
        // A stated label may be the empty text; a label held is stated.
        EXPECT_TRUE(d.label.empty() || States(d, Group::Label));
        EXPECT_TRUE(d.help.empty() || States(d, Group::Help));
        EXPECT_EQ(d.typeCode == host::kEnumerated, !d.enums.empty());
        EXPECT_EQ(d.typeCode == host::kBitEnumerated, !d.bits.empty());
        EXPECT_EQ(d.typeCode == host::kIndex, !d.indexedArray.empty());
        for (std::size_t i = 0; i < d.order.size(); ++i)
            for (std::size_t j = i + 1; j < d.order.size(); ++j) EXPECT_NE(d.order[i], d.order[j]) << "group repeated";
    }
}
}  // namespace
