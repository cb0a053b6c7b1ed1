// A host with every item registered, the tables and item arrays that the universal variables
// read filled in by the host itself, and helpers to read transcripts.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <regex>
#include <string>
#include <utility>
#include <vector>

#include "frame/dd_data_model.h"
#include "memhost/host.h"

namespace vartest {

using host::Ptr;
using Lines = std::vector<std::string>;

inline Lines Renumber(const Lines& lines) {
    return memhost::Renumber(lines);
}

// Compares a transcript with the expected one line by line, up to the renaming of objects.
inline void ExpectTranscript(const Lines& actual, const Lines& expected) {
    const auto a = Renumber(actual);
    const auto e = Renumber(expected);
    const std::size_t n = std::min(a.size(), e.size());
    for (std::size_t i = 0; i < n; ++i) {
        if (a[i] != e[i]) {
            ADD_FAILURE() << "transcript differs at line " << i + 1 << "\n  actual:   " << actual[i]
                          << "\n  expected: " << expected[i];
            return;
        }
    }
    EXPECT_EQ(a.size(), e.size()) << "transcript length";
}

// The 13 lines of the class preset on a class-flag set.
inline Lines ClassPreset(const std::string& flags) {
    Lines out;
    for (int i = 0; i < host::kClassFlagCount; ++i)
        out.push_back(flags + " IClassFlags.Flag(" + std::to_string(i) + ":Long) = False");
    return out;
}

inline void Append(Lines& to, const Lines& more) {
    to.insert(to.end(), more.begin(), more.end());
}

// The text the host's table entry holds in these tests: what a copied description reads.
inline std::string TableText(const std::string& table, int value) {
    return table + " entry " + std::to_string(value);
}

// The lines of the variable being filled, as expected transcripts spell them.
inline const std::string kObj = "Variable#obj";
inline const std::string kType = "VariableType#type";
inline const std::string kFlags = "ClassFlags#flags";

inline Lines Head(const std::string& label, const std::string& help) {
    return {kObj + " IVariable.Label = " + host::Quote(label), kObj + " IVariable.Help = " + host::Quote(help)};
}

inline Lines Class(std::initializer_list<int> own) {
    Lines out{kObj + " IVariable.Class -> " + kFlags};
    Append(out, ClassPreset(kFlags));
    for (int f : own) {
        out.push_back(kObj + " IVariable.Class -> " + kFlags);
        out.push_back(kFlags + " IClassFlags.Flag(" + std::to_string(f) + ":Long) = True");
    }
    return out;
}

inline Lines Handling(std::initializer_list<int> own) {
    Lines out{kObj + " IVariable.Handling(0:Long) = False", kObj + " IVariable.Handling(1:Long) = False"};
    for (int f : own) out.push_back(kObj + " IVariable.Handling(" + std::to_string(f) + ":Long) = True");
    return out;
}

// One operation on the type, with the type read afresh before it.
inline Lines OnType(const std::string& op) {
    return {kObj + " IVariable.Type -> " + kType, kType + " IVariableType." + op};
}

inline Lines TypeOps(std::initializer_list<std::string> ops) {
    Lines out;
    for (const auto& op : ops) Append(out, OnType(op));
    return out;
}

// Groups in the order the host saw them: V validity, L label, H help, C class, N handling,
// T type, U constant unit.
inline std::string GroupOrder(const Lines& lines) {
    static const std::pair<const char*, char> kGroups[] = {
        {"IVariable.Validity", 'V'},     {"IVariable.Label", 'L'},    {"IVariable.Help", 'H'},
        {"IVariable.Class ", 'C'},       {"IVariable.Handling", 'N'}, {"IVariable.Type", 'T'},
        {"IVariable.ConstantUnit", 'U'},
    };
    std::string out;
    for (const auto& line : lines) {
        if (!line.starts_with("Variable#")) continue;
        for (const auto& [member, g] : kGroups)
            if (line.find(member) != std::string::npos && (out.empty() || out.back() != g)) out += g;
    }
    return out;
}

// The class flags set True, in the order they were set.
inline std::vector<int> OwnFlags(const Lines& lines) {
    static const std::regex set(R"(IClassFlags\.Flag\((\d+):Long\) = True)");
    std::vector<int> out;
    std::smatch m;
    for (const auto& line : lines)
        if (std::regex_search(line, m, set)) out.push_back(std::stoi(m[1]));
    return out;
}

// The lines of the transcript that name one member, in order.
inline Lines Only(const Lines& lines, const std::string& member) {
    Lines out;
    for (const auto& l : lines)
        if (l.find(member) != std::string::npos) out.push_back(l.substr(l.find(' ') + 1));
    return out;
}

// One read of a variable's current value: a new item reference (numbered by the caller, since every
// read makes its own), GetVariable and Value.
inline Lines Read(int& n, const std::string& name, const std::string& value) {
    const std::string ref = "ItemRef#r" + std::to_string(++n);
    return {"create ItemRef -> " + ref, ref + " IItemRef.Init(\"" + name + "\", 0:Long)",
            "Kernel#k IKernel.GetVariable(" + ref + ") -> Variable#" + name,
            "Variable#" + name + " IVariable.Value -> " + value};
}

// A new FLOAT type with the defaults of every arithmetic type.
inline Lines NewFloatType() {
    Lines out{"create VariableType -> " + kType, kObj + " IVariable.Type = " + kType};
    Append(out, TypeOps({"TypeCode = 0:Long", "ScalingFactor = 1:Integer", "DisplayFormat = \"%G\"",
                         "EditFormat = \"%G\"", "ArithmeticFlag = False"}));
    return out;
}

struct Universe {
    memhost::Host h;
    Ptr<frame::DDDataModel> model = std::make_shared<frame::DDDataModel>();

    Universe() {
        h.SetModel(model);
        h.RegisterAll();
        FillTable("physical_signaling_codes", {0, 1, 2, 3, 4, 6});
        FillTable("operating_mode_code", {0});
        FillTable("loop_current_mode_codes", {0, 1});
        FillTable("flag_assignment", {1, 2, 4, 8, 64, 128});
        FillArray("pvVariables", {0, 2});
        FillArray("mappableVariables", {0, 1, 2, 244, 245});
        FillArray("deviceVariables", {0, 1, 2, 244, 245, 246, 247, 248, 249});
        FillArray("burstVariables", {0, 1, 2, 244, 245, 246, 247, 248, 249, 250});
    }

    // The host's object of a registered item, which its kernel hands out.
    template <class T>
    std::shared_ptr<T> Registered(const std::string& name, std::int32_t kind) {
        auto item = h.GetCore().Find(name, kind);
        EXPECT_TRUE(item) << name;
        return std::dynamic_pointer_cast<T>(item);
    }

    // The host holds these entries for a table variable and computes it no further.
    void FillTable(const std::string& name, const std::vector<int>& values) {
        auto var = Registered<memhost::Variable>(name, host::kVariableKind);
        auto type = std::dynamic_pointer_cast<memhost::VariableType>(var->type);
        type->enumValues.clear();
        for (int v : values) {
            auto e = h.New<memhost::EnumValue>("EnumValue");
            e->value = v;
            e->description = TableText(name, v);
            type->enumValues.emplace_back(v, e);
        }
        MarkComputed(var);
    }

    // The host holds these elements for an item array and computes it no further.
    void FillArray(const std::string& name, const std::vector<std::int16_t>& indexes) {
        auto array = Registered<memhost::ItemArray>(name, host::kItemArrayKind);
        auto list = h.New<memhost::ElementList>("ElementList");
        for (auto i : indexes) {
            auto e = h.New<memhost::ArrayElement>("ArrayElement");
            e->index = i;
            list->items.push_back(e);
        }
        array->elements = list;
        MarkComputed(array);
    }

    template <class T>
    void MarkComputed(const std::shared_ptr<T>& item) {
        h.GetCore().computed.insert(static_cast<const host::IObject*>(item.get()));
    }

    // A host variable object as the host hands it to a Compute member.
    Ptr<memhost::Variable> NewObj() { return h.New<memhost::Variable>("Variable"); }

    // ComputeVarAttrs on a fresh transcript.
    void Compute(const std::string& name, const Ptr<memhost::Variable>& obj) {
        Ptr<host::IVariable> o = obj;
        std::string n = name;
        h.Log().Clear();
        model->ComputeVarAttrs(h.Kernel(), h.ComponentModel(), n, o);
    }

    Ptr<memhost::Variable> Compute(const std::string& name) {
        auto obj = NewObj();
        Compute(name, obj);
        return obj;
    }

    static std::shared_ptr<memhost::VariableType> TypeOf(const Ptr<memhost::Variable>& v) {
        return std::dynamic_pointer_cast<memhost::VariableType>(v->type);
    }
};

}  // namespace vartest
