// A common table as the host meets it: the calls of one request, a second request, and a host
// failure while the entries are being keyed.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <regex>
#include <string>
#include <vector>

#include "frame/dd_data_model.h"
#include "host/failure.h"
#include "items/universal/common_tables.h"
#include "memhost/host.h"

namespace {

using host::Ptr;

struct Request {
    memhost::Host h;
    std::shared_ptr<frame::DDDataModel> model = std::make_shared<frame::DDDataModel>();
    std::shared_ptr<memhost::Variable> var = h.New<memhost::Variable>("Variable");
    Ptr<host::IVariable> obj = var;

    Ptr<host::IVariable> Compute(std::string name) {
        return model->ComputeVarAttrs(h.Kernel(), h.ComponentModel(), name, obj);
    }
    [[nodiscard]] memhost::VariableType& Type() const { return dynamic_cast<memhost::VariableType&>(*var->type); }

    // The transcript with the variable, its class flags and its type named by role, and the
    // entries numbered by their order of creation within these lines.
    std::vector<std::string> Lines() {
        const std::map<std::string, std::string> roles = {
            {var->Tag(), "Obj"},
            {dynamic_cast<memhost::HostObject&>(*var->classFlags).Tag(), "Flags"},
            {dynamic_cast<memhost::HostObject&>(*var->type).Tag(), "Type"}};
        static const std::regex tag(R"(\b[A-Z][A-Za-z]*#\d+\b)");
        std::map<std::string, std::string> names = roles;
        int entries = 0;
        std::vector<std::string> out;
        for (const auto& line : h.Log().Lines()) {
            std::string result;
            std::size_t last = 0;
            for (auto it = std::sregex_iterator(line.begin(), line.end(), tag); it != std::sregex_iterator(); ++it) {
                auto [pos, fresh] = names.try_emplace(it->str(), "");
                if (fresh) pos->second = "Entry" + std::to_string(++entries);
                result += line.substr(last, static_cast<std::size_t>(it->position()) - last) + pos->second;
                last = static_cast<std::size_t>(it->position() + it->length());
            }
            out.push_back(result + line.substr(last));
        }
        return out;
    }
};

std::vector<std::string> ClassPreset() {
    std::vector<std::string> lines = {"Obj IVariable.Class -> Flags"};
    for (int i = 0; i <= 12; ++i) lines.push_back("Flags IClassFlags.Flag(" + std::to_string(i) + ":Long) = False");
    return lines;
}

TEST(CommonTableRoutine, DeviceFamilyStatusMakesTheRecipesCallsInOrder) {
    Request r;
    ASSERT_EQ(r.Compute("device_family_status"), r.obj);

    auto expected = ClassPreset();
    for (const char* line : {
             "Obj IVariable.Class -> Flags",
             "Flags IClassFlags.Flag(12:Long) = True",
             "Obj IVariable.Type -> Type",
             "Type IVariableType.TypeCode = 4:Long",
             "Obj IVariable.Type -> Type",
             "Type IVariableType.Size = 1:Integer",
             "Obj IVariable.Type -> Type",
             "Type IVariableType.MaxEnumValue = 8:Long",
             "create EnumValue -> Entry1",
             "Entry1 IEnumValue.Value = 8:Long",
             "Entry1 IEnumValue.Description = \"More device family status available\"",
             "Entry1 IEnumValue.Help = \"\"",
             "Obj IVariable.Type -> Type",
             "Type IVariableType.EnumValue(8:Long) = Entry1",
         })
        expected.emplace_back(line);
    EXPECT_EQ(r.Lines(), expected);

    // A second request repeats every call with a new entry, keyed again under 8.
    const auto first = r.Type().enumValues.at(0).second;
    r.h.Log().Clear();
    r.Compute("device_family_status");
    EXPECT_EQ(r.Lines(), expected);
    ASSERT_EQ(r.Type().enumValues.size(), 1u);
    EXPECT_NE(r.Type().enumValues[0].second, first);
    EXPECT_EQ(r.Type().enumValues[0].first, 8);
    EXPECT_EQ(r.Type().maxEnumValue, 8);
    EXPECT_TRUE(r.var->label == std::nullopt && r.var->help == std::nullopt && r.var->handling.empty());
}

TEST(CommonTableRoutine, EveryTableArrivesWholeInTheHostsType) {
    const std::vector<const recipes::VarDesc*> tables = {
        &items::units_code,      &items::company_identification_code, &items::material_code,
        &items::flag_assignment, &items::operating_mode_code,         &items::limit_status};
    for (const auto* d : tables) {
        SCOPED_TRACE(std::string(d->name));
        Request r;
        r.Compute(std::string(d->name));
        const auto& type = r.Type();
        EXPECT_EQ(type.typeCode, host::kEnumerated);
        EXPECT_EQ(type.size, d->size);
        ASSERT_EQ(type.enumValues.size(), d->enums.size());
        for (std::size_t i = 0; i < d->enums.size(); ++i) {
            const auto& want = d->enums[i];
            const auto& [key, got] = type.enumValues[i];
            const auto& entry = dynamic_cast<const memhost::EnumValue&>(*got);
            EXPECT_EQ(key, want.value);
            EXPECT_EQ(entry.value, want.value);
            EXPECT_EQ(entry.description, std::string(want.description));
            EXPECT_EQ(entry.help, std::string(want.help));
        }
        const auto& flags = dynamic_cast<const memhost::ClassFlags&>(*r.var->classFlags).flags;
        for (std::int32_t i = 0; i < host::kClassFlagCount; ++i)
            EXPECT_EQ(flags.at(i), i == host::kLocal ? host::kTrue : host::kFalse) << i;
        // 5n + 9 member calls, 13 flag presets and one creation per entry.
        EXPECT_EQ(r.h.Log().Lines().size(), 6 * d->enums.size() + 9 + 13);
    }
}

TEST(CommonTableRoutine, AFailedKeyingEndsTheRequestAndKeepsTheEntriesBefore) {
    Request r;
    r.h.Log().FailOn("IVariableType.EnumValue", 5);  // the fifth entry: code 1, after the temperatures
    EXPECT_THROW(r.Compute("units_code"), host::Failure);

    const auto& keyed = r.Type().enumValues;
    ASSERT_EQ(keyed.size(), 4u);
    for (std::size_t i = 0; i < 4; ++i) EXPECT_EQ(keyed[i].first, 32 + static_cast<std::int32_t>(i));
    EXPECT_EQ(r.Type().maxEnumValue, 253);

    const auto lines = r.Lines();
    EXPECT_EQ(lines.back(), "Type IVariableType.EnumValue(1:Long) = Entry5 !! FAILED");
    EXPECT_EQ(std::ranges::count(lines, std::string("create EnumValue -> Entry5")), 1);
    EXPECT_EQ(std::ranges::count_if(lines, [](const std::string& l) { return l.starts_with("create"); }), 5);
}

}  // namespace
