// The scaled variable's records, data-point array and refresh relations as one request leaves
// them: the same fixed lists whatever any variable holds.
#include <gtest/gtest.h>

#include "tests/commands/fixture.h"

namespace commands_test {
namespace {

using Lines = std::vector<std::string>;

// A reference as "item:kind".
std::string Ref(const Ptr<host::IItemRef>& r) {
    auto ref = As<memhost::ItemRef>(r);
    return ref ? ref->name.value_or("?") + ":" + std::to_string(ref->kind.value_or(-1)) : "<none>";
}

// Keeps the list's order, so tests compare both the entries and their sequence. The list must be a
// memhost::ReferenceList, because the cast result is dereferenced without a check.
Lines References(const Ptr<host::IReferenceList>& list) {
    Lines out;
    for (const auto& r : As<memhost::ReferenceList>(list)->items) out.push_back(Ref(r));
    return out;
}

class ScaledPoints : public ::testing::Test {
protected:
    // Makes a host object of class hostClass and passes it, as interface I, with the kernel, the
    // component model and the name, to the given model member. It returns the concrete object so
    // the test can read the fields the call put.
    template <class T, class I, class Member>
    Ptr<T> Compute(const char* hostClass, const std::string& name, Member member) {
        auto obj = r.h.New<T>(hostClass);
        Ptr<I> o = obj;
        // Gives the member call its name as a named local string rather than the caller's const
        // reference.
        std::string n = name;
        (r.model.*member)(r.h.Kernel(), r.h.ComponentModel(), n, o);
        return obj;
    }

    // The registered model and host that each test computes from.
    Registered r;
};

TEST_F(ScaledPoints, RecordsPairEachPressureInputWithItsScaledOutput) {
    // Whatever the index holds, the records are the same.
    for (const auto& index : {host::Variant::Integer(0), host::Variant::Integer(5)}) {
        // Each index value is set before the records are computed, so both passes see a different
        // variable state and must still match the same fixed lists.
        r.SetValue("scaled_index", index);
        for (const auto& [name, label, x, y] :
             {std::tuple{"scaled_point_1", "Scaled Point 1", "scaled_point_x_1", "scaled_point_y_1"},
              std::tuple{"scaled_point_2", "Scaled Point 2", "scaled_point_x_2", "scaled_point_y_2"}}) {
            const auto c = Compute<memhost::Collection, host::ICollection>("Collection", name,
                                                                           &host::IDDDataModel::ComputeCollectionAttrs);
            EXPECT_EQ(c->label, label);
            EXPECT_EQ(c->help, std::nullopt) << "no help is put";
            Lines members;
            for (const auto& m : As<memhost::MemberList>(c->members)->items) {
                const auto cm = As<memhost::CollectionMember>(m);
                members.push_back(cm->name.value_or("?") + "=" + Ref(cm->reference) + "|" +
                                  cm->description.value_or("?") + "|" + cm->help.value_or("?"));
            }
            // Each entry is "member=item:kind|description|help". Because value_or would give "?"
            // for an absent text, "X_DATA=scaled_point_x_1:0||" means kind 0, with the description
            // and help both put as empty strings.
            EXPECT_EQ(members, (Lines{std::string("X_DATA=") + x + ":0||", std::string("Y_DATA=") + y + ":0||"}));
        }
    }
}

TEST_F(ScaledPoints, ArrayHoldsTheTwoRecordsByIndex) {
    const auto a = Compute<memhost::ItemArray, host::IItemArray>("ItemArray", "scaled_data_points",
                                                                 &host::IDDDataModel::ComputeArrayAttrs);
    EXPECT_EQ(a->label, "Scaled Data");
    Lines elements;
    for (const auto& e : As<memhost::ElementList>(a->elements)->items) {
        const auto el = As<memhost::ArrayElement>(e);
        elements.push_back(std::to_string(el->index.value_or(-1)) + "=" + Ref(el->reference) + "|" +
                           el->description.value_or("?") + "|" + el->help.value_or("?"));
    }
    // Array elements refer to the records with kind 9, where the record members used kind 0;
    // indices start at 0.
    EXPECT_EQ(elements, (Lines{"0=scaled_point_1:9||", "1=scaled_point_2:9||"}));
}

// The short text follows the long one; the unit variable follows both texts, the short first.
TEST_F(ScaledPoints, RefreshRelationsTieTheUnitTexts) {
    // Each case is the relation name, then its expected watch references and its expected update
    // references, both in order.
    const std::tuple<const char*, Lines, Lines> cases[] = {
        {"scaled_units_string_short_refresh", {"scaled_units_string_long:0"}, {"scaled_units_string_short:0"}},
        {"scaled_units_string_refresh",
         {"scaled_units_string_short:0", "scaled_units_string_long:0"},
         {"scaled_variable_units:0"}},
    };
    for (const auto& [name, watch, update] : cases) {
        const auto rel = Compute<memhost::RefreshRelation, host::IRefreshRelation>(
            "RefreshRelation", name, &host::IDDDataModel::ComputeRefreshSpecifier);
        // Streaming the name identifies which of the two relations failed.
        EXPECT_EQ(References(rel->watchItems), watch) << name;
        EXPECT_EQ(References(rel->updateItems), update) << name;
    }
}

}  // namespace
}  // namespace commands_test
