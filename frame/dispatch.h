// The one lookup and the one dispatch recipe that every kind's dispatcher runs over its table.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>

#include "frame/registry.h"

namespace frame {

// The first row, in table order, whose name equals `name` exactly: same length, same
// characters, with case. Null when no row bears the name.
template <class R>
const R* FindRow(std::span<const R> rows, const std::string& name) {
    for (const auto& r : rows)
        if (name == r.name) return &r;
    return nullptr;
}
template <class R, std::size_t N>
const R* FindRow(const R (&rows)[N], const std::string& name) {
    return FindRow(std::span<const R>(rows), name);
}

// The same lookup over a whole table at once, so that a request costs the same wherever its
// item stands in the table: each name leads to the first row, in table order, that bears it.
template <class R>
class RowIndex {
public:
    explicit RowIndex(std::span<const R> rows) {
        byName_.reserve(rows.size());
        for (const auto& r : rows) byName_.try_emplace(std::string_view(r.name), &r);
    }
    [[nodiscard]] const R* Find(const std::string& name) const {
        const auto it = byName_.find(std::string_view(name));
        return it == byName_.end() ? nullptr : it->second;
    }

private:
    std::unordered_map<std::string_view, const R*> byName_;
};
template <class R>
const R* FindRow(const RowIndex<R>& index, const std::string& name) {
    return index.Find(name);
}

// The index of one of the registries, built at its first request and never changed after.
template <auto Table>
const auto& IndexOf() {
    using R = std::remove_const_t<typename decltype(Table())::element_type>;
    static const RowIndex<R> index(Table());
    return index;
}

// The host's objects that a matched request works with; a missing one ends the request with a
// failure before the routine runs, never a dereference.
inline void NeedHostObjects(const Kernel& k, const Model& m) {
    host::Need(k, "kernel");
    host::Need(m, "component model");
}

// Routes one request: the routine of the row named `name` fills `obj`, and its result replaces
// `obj`. A name of no row leaves `obj` as it came; no host call is made.
template <class Obj, class Table>
Ptr<Obj> DispatchRows(const Table& rows, Kernel k, Model m, const std::string& name, Ptr<Obj>& obj) {
    if (const auto* r = FindRow(rows, name)) {
        host::Need(obj, "item object to fill");
        NeedHostObjects(k, m);
        obj = r->routine(std::move(k), std::move(m), obj);
    }
    return obj;
}

// Runs the body of the method named `name` on the caller's own `name`, `obj` and `inAbort`;
// a name of no method runs nothing.
template <class Table>
void RunMethodBody(const Table& rows, Kernel k, Model m, std::string& name, Ptr<host::IDDItem>& obj,
                   host::Bool16& inAbort) {
    if (const auto* r = FindRow(rows, name)) {
        NeedHostObjects(k, m);
        r->body(std::move(k), std::move(m), name, obj, inAbort);
    }
}

}  // namespace frame
