// Reference expressions in every form and at every use site: what the entry receives and what
// the error log gets when the expression finds its item, no element, no member or an item of a
// kind the entry does not accept.
#include "recipes/reference.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "memhost/method_context.h"
#include "tests/commands/fixture.h"

namespace commands_test {
namespace {

using recipes::ProblemLines;
using recipes::UseSite;

#define K4T7_SRC "C:/FDT_DTM_files/divisions/quellmark_measurement/pressure/hart/K4T7/9.2/src/5a1d_0902_0a02_"

constexpr ProblemLines kDataItemLines{K4T7_SRC "main.dd:   7, 12: reference evaluates to Nothing",
                                      K4T7_SRC "main.dd:   7, 12: reference must evaluate to variable"};
constexpr ProblemLines kVariablesLines{K4T7_SRC "main.dd:1139, 56: reference evaluates to Nothing",
                                       K4T7_SRC "main.dd:1139, 56: reference must evaluate to variables"};
constexpr ProblemLines kEditItemLines{
    K4T7_SRC "main.dd: 980,  3: reference evaluates to Nothing",
    K4T7_SRC "main.dd: 980,  3: reference must evaluate to variables or write as one relations"};
constexpr ProblemLines kMenuItemLines{
    K4T7_SRC "menu_basic.dd:  56, 48: reference evaluates to Nothing",
    K4T7_SRC "menu_basic.dd:  56, 48: reference must evaluate to variables, menus, edit displays, or methods "};
constexpr ProblemLines kMemberLines{K4T7_SRC "pressure_spec.dd: 624, 84: reference evaluates to Nothing"};
constexpr ProblemLines kMethodLines{K4T7_SRC "H5.dd: 757, 86: reference evaluates to Nothing",
                                    K4T7_SRC "H5.dd: 757, 86: reference must evaluate to Variable",
                                    K4T7_SRC "H5.dd: 757, 50: reference must evaluate to collections"};

#undef K4T7_SRC

constexpr std::int16_t kPressure = 0;  // a record
constexpr std::int16_t kNoElement = 3;
constexpr std::int16_t kPlainVariable = 5;  // an element that is no record

// deviceVariables: element 0 the record devPressure, whose members are items of every kind;
// element 5 a variable. device_variable_code selects the element.
class References : public ::testing::Test {
protected:
    void SetUp() override {
        r.AddItem<memhost::WriteAsOneRelation>("WriteAsOneRelation", "wao", host::kWriteAsOneRelationKind);
        r.SetElements("deviceVariables", {{kPressure, {"", "devPressure", host::kCollectionKind}},
                                          {kPlainVariable, {"", "pressure_units", host::kVariableKind}}});
        r.SetMembers("devPressure", {{"DIGITAL_UNITS", "pressure_units", host::kVariableKind},
                                     {"AS_MENU", "root_menu", host::kMenuKind},
                                     {"AS_EDIT", "rerange", host::kEditDisplayKind},
                                     {"AS_METHOD", "zero_trim", host::kMethodKind},
                                     {"AS_RECORD", "devAO", host::kCollectionKind},
                                     {"AS_WAO", "wao", host::kWriteAsOneRelationKind}});
        r.Item<host::IDDItem>("pressure_units", host::kVariableKind);
        r.Item<host::IDDItem>("root_menu", host::kMenuKind);
        r.Item<host::IDDItem>("rerange", host::kEditDisplayKind);
        r.Item<host::IDDItem>("zero_trim", host::kMethodKind);
        r.Item<host::IDDItem>("devAO", host::kCollectionKind);
    }

    // The outcome as text: the name the reference carries, "<empty>" or "<unassigned>".
    std::string Resolve(const recipes::RefExpr& e, UseSite site) {
        auto res = recipes::Resolve(e, site, r.h.Kernel(), r.h.ComponentModel());
        if (!res) return "<unassigned>";
        return *res ? RefName(*res) : "<empty>";
    }

    long Calls(const std::string& member) {
        auto lines = r.h.Log().Lines();
        return std::count_if(lines.begin(), lines.end(),
                             [&](const std::string& l) { return l.find(member) != std::string::npos; });
    }

    Registered r;
};

struct Case {
    const char* label;
    UseSite site;
    const char* member;  // "" for the element form
    std::int16_t index;
    const ProblemLines* lines;
    const char* outcome;
    const char* written;  // the lines written: N for the Nothing line, K for the kind line
    int kindReads;
};

void PrintTo(const Case& c, std::ostream* os) {
    *os << c.label;
}

const Case kCases[] = {
    // A data item takes a variable; after a problem its reference is empty.
    {"DataItemVariable", UseSite::DataItem, "DIGITAL_UNITS", kPressure, &kDataItemLines, "pressure_units", "", 1},
    {"DataItemNoElement", UseSite::DataItem, "DIGITAL_UNITS", kNoElement, &kDataItemLines, "<empty>", "NN", 0},
    {"DataItemNoMember", UseSite::DataItem, "NO_SUCH", kPressure, &kDataItemLines, "<empty>", "N", 0},
    {"DataItemRecord", UseSite::DataItem, "AS_RECORD", kPressure, &kDataItemLines, "<empty>", "K", 1},
    {"DataItemMenu", UseSite::DataItem, "AS_MENU", kPressure, &kDataItemLines, "<empty>", "K", 1},
    // The unit variable of a unit relation: empty after a problem, never the unit of an earlier request.
    {"UnitVariable", UseSite::UnitVariable, "DIGITAL_UNITS", kPressure, &kVariablesLines, "pressure_units", "", 1},
    {"UnitNoElement", UseSite::UnitVariable, "DIGITAL_UNITS", kNoElement, &kVariablesLines, "<empty>", "NN", 0},
    {"UnitNoMember", UseSite::UnitVariable, "NO_SUCH", kPressure, &kVariablesLines, "<empty>", "N", 0},
    {"UnitRecord", UseSite::UnitVariable, "AS_RECORD", kPressure, &kVariablesLines, "<empty>", "K", 1},
    // The edit item also takes a write-as-one relation; the display item does not.
    {"EditItemWriteAsOne", UseSite::EditItem, "AS_WAO", kPressure, &kEditItemLines, "wao", "", 2},
    {"EditItemVariable", UseSite::EditItem, "DIGITAL_UNITS", kPressure, &kEditItemLines, "pressure_units", "", 2},
    {"EditItemMenu", UseSite::EditItem, "AS_MENU", kPressure, &kEditItemLines, "<empty>", "K", 2},
    {"EditItemNoElement", UseSite::EditItem, "DIGITAL_UNITS", kNoElement, &kEditItemLines, "<empty>", "NN", 0},
    {"DisplayItemVariable", UseSite::DisplayItem, "DIGITAL_UNITS", kPressure, &kVariablesLines, "pressure_units", "",
     1},
    {"DisplayItemWriteAsOne", UseSite::DisplayItem, "AS_WAO", kPressure, &kVariablesLines, "<empty>", "K", 1},
    // A menu item takes a variable, menu, edit display or method, reading the kind four times.
    {"MenuItemMenu", UseSite::MenuItem, "AS_MENU", kPressure, &kMenuItemLines, "root_menu", "", 4},
    {"MenuItemEditDisplay", UseSite::MenuItem, "AS_EDIT", kPressure, &kMenuItemLines, "rerange", "", 4},
    {"MenuItemMethod", UseSite::MenuItem, "AS_METHOD", kPressure, &kMenuItemLines, "zero_trim", "", 4},
    {"MenuItemVariable", UseSite::MenuItem, "DIGITAL_UNITS", kPressure, &kMenuItemLines, "pressure_units", "", 4},
    {"MenuItemRecord", UseSite::MenuItem, "AS_RECORD", kPressure, &kMenuItemLines, "<empty>", "K", 4},
    {"MenuItemNoMember", UseSite::MenuItem, "NO_SUCH", kPressure, &kMenuItemLines, "<empty>", "N", 0},
    // The member form tests no kind; it leaves the entry unassigned after a problem.
    {"MemberFormRecord", UseSite::CollectionMember, "AS_RECORD", kPressure, &kMemberLines, "devAO", "", 0},
    {"MemberFormNoMember", UseSite::CollectionMember, "NO_SUCH", kPressure, &kMemberLines, "<unassigned>", "N", 0},
    {"MemberFormNoElement", UseSite::CollectionMember, "DIGITAL_UNITS", kNoElement, &kMemberLines, "<unassigned>", "NN",
     0},
    // The element form: the element's own reference, whatever its kind; one line when there is none.
    {"ElementFormMember", UseSite::CollectionMember, "", kPressure, &kMemberLines, "devPressure", "", 0},
    {"ElementFormMemberNoElement", UseSite::CollectionMember, "", kNoElement, &kMemberLines, "<unassigned>", "N", 0},
    {"ElementFormArrayElement", UseSite::ArrayElement, "", kPlainVariable, &kMemberLines, "pressure_units", "", 0},
    {"ElementFormArrayNoElement", UseSite::ArrayElement, "", kNoElement, &kMemberLines, "<unassigned>", "N", 0},
};

class ReferenceForms : public References, public ::testing::WithParamInterface<Case> {};

TEST_P(ReferenceForms, GiveTheEntryItsOutcome) {
    const Case& c = GetParam();
    r.SetValue("device_variable_code", host::Variant::Integer(c.index));
    r.h.Log().Clear();
    EXPECT_EQ(Resolve({"deviceVariables", "device_variable_code", c.member, *c.lines}, c.site), c.outcome);

    std::vector<std::string> written;
    for (const char* w = c.written; *w; ++w) written.emplace_back(*w == 'N' ? c.lines->nothing : c.lines->kind);
    EXPECT_EQ(r.h.ErrorLines(), written);
    EXPECT_EQ(Calls("IItemRef.Kind"), c.kindReads);
}

INSTANTIATE_TEST_SUITE_P(All, ReferenceForms, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.label); });

// The index goes to the kernel exactly as the variable hands it out, with its subtype.
TEST_F(References, PassTheIndexWithItsSubtype) {
    for (const auto& index : {host::Variant::Integer(0), host::Variant::Long(0), host::Variant::Double(0)}) {
        r.SetValue("device_variable_code", index);
        r.h.Log().Clear();
        EXPECT_EQ(
            Resolve({"deviceVariables", "device_variable_code", "DIGITAL_UNITS", kDataItemLines}, UseSite::DataItem),
            "pressure_units");
        EXPECT_EQ(Calls("IKernel.GetArrayElement(ItemArray#"), 1);
        EXPECT_EQ(Calls(", " + index.Describe() + ") -> "), 1) << index.Describe();
    }
}

// A host that hands out no array or no index variable breaks what the evaluation relies on: the
// request ends with a failure and writes nothing.
TEST_F(References, FailWithoutArrayOrIndexVariable) {
    r.SetValue("device_variable_code", host::Variant::Integer(kPressure));
    for (const recipes::RefExpr& e : {
             recipes::RefExpr{"noSuchArray", "device_variable_code", "DIGITAL_UNITS", kDataItemLines},
             recipes::RefExpr{"deviceVariables", "no_such_variable", "DIGITAL_UNITS", kDataItemLines},
         }) {
        try {
            Resolve(e, UseSite::DataItem);
            ADD_FAILURE() << "no failure for " << e.array << "[" << e.index << "]";
        } catch (const host::Failure& f) {
            EXPECT_EQ(f.Code(), host::kNoObject);
        }
    }
    EXPECT_TRUE(r.h.ErrorLines().empty());
}

// The method-body form: the index comes from the method execution context; every problem ends
// in "!Nothing!", and only a wrong kind or a missing member is reported.
TEST_F(References, InAMethodBodyNameTheItem) {
    struct MethodCase {
        const char* array;
        const char* member;
        std::int16_t index;
        std::string name;
        std::vector<std::string> written;
    };
    const MethodCase cases[] = {
        {"deviceVariables", "DIGITAL_UNITS", kPressure, "pressure_units", {}},
        {"noSuchArray", "DIGITAL_UNITS", kPressure, "!Nothing!", {}},
        {"deviceVariables", "DIGITAL_UNITS", kNoElement, "!Nothing!", {}},
        {"deviceVariables", "DIGITAL_UNITS", kPlainVariable, "!Nothing!", {std::string(kMethodLines.collections)}},
        {"deviceVariables", "NO_SUCH", kPressure, "!Nothing!", {std::string(kMethodLines.nothing)}},
        {"deviceVariables", "AS_MENU", kPressure, "!Nothing!", {std::string(kMethodLines.kind)}},
    };
    auto context = std::make_shared<memhost::MethodContext>(r.h.GetCore(), "applied_rerange");
    for (const auto& c : cases) {
        r.h.SetValue("primary_variable_code", host::Variant::Long(c.index));
        r.h.Log().Clear();
        const std::size_t before = r.h.ErrorLines().size();
        EXPECT_EQ(recipes::ResolveName({c.array, "primary_variable_code", c.member, kMethodLines}, r.h.Kernel(),
                                       r.h.ComponentModel(), *context),
                  c.name);
        EXPECT_EQ(
            std::vector<std::string>(r.h.ErrorLines().begin() + static_cast<long>(before), r.h.ErrorLines().end()),
            c.written);
        // No array: the index is not asked for. Otherwise it goes over as a 16-bit integer.
        const bool array = std::string(c.array) == "deviceVariables";
        EXPECT_EQ(Calls("IMethodBuiltins.GetIntValue(\"primary_variable_code\")"), array ? 1 : 0);
        if (array) {
            EXPECT_EQ(Calls(", " + std::to_string(c.index) + ":Integer) -> "), 1);
        }
    }
}

}  // namespace
}  // namespace commands_test
