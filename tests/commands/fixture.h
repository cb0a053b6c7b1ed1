// A host with every item registered, and the records that reference expressions resolve
// through, set up by hand so that each test decides what the arrays hold.
#pragma once

#include <cstdio>
#include <map>
#include <memory>
#include <regex>
#include <string>
#include <utility>
#include <vector>

#include "frame/dd_data_model.h"
#include "memhost/host.h"

namespace commands_test {

using host::Ptr;

inline std::vector<std::string> Renumbered(const std::vector<std::string>& lines) {
    return memhost::Renumber(lines);
}

struct Member {
    const char* name;
    const char* item;
    std::int32_t kind;
};

class Registered {
public:
    Registered() {
        h.SetModel(std::make_shared<frame::DDDataModel>());
        h.RegisterAll();
    }

    template <class T>
    Ptr<T> Item(const std::string& name, std::int32_t kind) {
        auto item = std::dynamic_pointer_cast<T>(h.GetCore().Find(name, kind));
        if (!item) throw std::runtime_error("not registered: " + name);
        // What the test sets stays as it is: the kernel does not compute the item again.
        h.GetCore().computed.insert(static_cast<const host::IObject*>(item.get()));
        return item;
    }

    // The value the host holds for a variable. The kernel hands the variable out as it is, without
    // computing its attributes.
    void SetValue(const std::string& name, host::Variant v) {
        h.SetValue(name, std::move(v));
        Item<memhost::Variable>(name, host::kVariableKind);
    }

    // A host item that the component does not register, reachable by name and kind.
    template <class T>
    Ptr<T> AddItem(const std::string& className, const std::string& name, std::int32_t kind) {
        auto item = h.New<T>(className);
        item->reference = Ref(name, kind);
        h.Items().items.push_back(item);
        h.GetCore().computed.insert(static_cast<const host::IObject*>(item.get()));
        return item;
    }

    Ptr<memhost::ItemRef> Ref(const std::string& name, std::int32_t kind) {
        auto r = h.New<memhost::ItemRef>("ItemRef");
        r->name = name;
        r->kind = kind;
        return r;
    }

    // The elements of an item array: index and the item each names.
    void SetElements(const std::string& array, const std::vector<std::pair<std::int16_t, Member>>& elements) {
        auto list = h.New<memhost::ElementList>("ElementList");
        for (const auto& [index, target] : elements) {
            auto e = h.New<memhost::ArrayElement>("ArrayElement");
            e->index = index;
            e->reference = Ref(target.item, target.kind);
            e->referenceSet = true;
            list->items.push_back(e);
        }
        Item<memhost::ItemArray>(array, host::kItemArrayKind)->elements = list;
    }

    // The members of a record, registered or added by the test.
    void SetMembers(const std::string& record, const std::vector<Member>& members) {
        auto c = std::dynamic_pointer_cast<memhost::Collection>(h.GetCore().Find(record, host::kCollectionKind));
        if (!c) c = AddItem<memhost::Collection>("Collection", record, host::kCollectionKind);
        h.GetCore().computed.insert(static_cast<const host::IObject*>(c.get()));
        auto list = h.New<memhost::MemberList>("MemberList");
        for (const auto& m : members) {
            auto cm = h.New<memhost::CollectionMember>("CollectionMember");
            cm->name = m.name;
            cm->reference = Ref(m.item, m.kind);
            cm->referenceSet = true;
            list->items.push_back(cm);
        }
        c->members = list;
    }

    // A fresh command object, as the host makes one, and its computation through the component.
    Ptr<memhost::Command> Compute(const std::string& name) {
        auto cmd = h.New<memhost::Command>("Command");
        return Compute(name, cmd);
    }
    Ptr<memhost::Command> Compute(std::string name, const Ptr<memhost::Command>& cmd) {
        Ptr<host::ICommand> obj = cmd;
        model.ComputeCmdAttrs(h.Kernel(), h.ComponentModel(), name, obj);
        return cmd;
    }

    memhost::Host h;
    frame::DDDataModel model;
};

inline std::string RefName(const Ptr<host::IItemRef>& r) {
    auto ref = std::dynamic_pointer_cast<memhost::ItemRef>(r);
    return ref && ref->name ? *ref->name : std::string();
}

template <class T, class I>
Ptr<T> As(const Ptr<I>& p) {
    return std::dynamic_pointer_cast<T>(p);
}

// The items of a data-item list, in list order, one text each: a variable reference by its
// name ("<empty>" for an empty reference, "<unset>" when none was set), "&0xF8" for a mask,
// "+INFO" or "+INFO,INDEX" for qualifiers, "!nomask" for a reference item without its Mask
// call; a constant as "=254" ("=254:Long" when not a 16-bit integer) and "!extra" when it
// carries more than its value.
inline std::vector<std::string> Items(const Ptr<host::IDataItemList>& list) {
    std::vector<std::string> out;
    auto l = As<memhost::DataItemList>(list);
    if (!l) return {"<no list>"};
    for (const auto& i : l->items) {
        auto d = As<memhost::DataItem>(i);
        std::string s;
        if (d->kind == host::kConstantItem) {
            const auto& v = *d->value;
            s = "=" + (v.Type() == host::VarType::Integer ? std::to_string(v.AsInteger()) : v.Describe());
            if (d->referenceSet || d->mask || d->info || d->index) s += "!extra";
        } else {
            s = !d->referenceSet ? "<unset>" : d->reference ? RefName(d->reference) : "<empty>";
            if (!d->mask) {
                s += "!nomask";
            } else if (*d->mask != 0) {
                char hex[16];
                std::snprintf(hex, sizeof hex, "&0x%02X", static_cast<unsigned>(*d->mask));
                s += hex;
            }
            if (d->info) s += *d->info == host::kTrue ? "+INFO" : "+INFO?";
            if (d->index) s += std::string(d->info ? "," : "+") + (*d->index == host::kTrue ? "INDEX" : "INDEX?");
        }
        out.push_back(s);
    }
    return out;
}

}  // namespace commands_test
