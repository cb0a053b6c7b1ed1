// The one lookup and the one dispatch recipe that every kind's dispatcher runs over its table.
#pragma once

#include <span>
#include <string>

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

// The host's objects that a matched request works with; a missing one ends the request with a
// failure before the routine runs, never a dereference.
inline void NeedHostObjects(const Kernel& k, const Model& m) {
    host::Need(k, "kernel");
    host::Need(m, "component model");
}

// Routes one request: the routine of the row named `name` fills `obj`, and its result replaces
// `obj`. A name of no row leaves `obj` as it came; no host call is made.
template <class Obj>
Ptr<Obj> DispatchRows(std::span<const Row<Obj>> rows, Kernel k, Model m, const std::string& name, Ptr<Obj>& obj) {
    const std::string copy = name;
    if (const auto* r = FindRow(rows, copy)) {
        host::Need(obj, "item object to fill");
        NeedHostObjects(k, m);
        obj = r->routine(std::move(k), std::move(m), obj);
    }
    return obj;
}

// Runs the body of the method named `name` on the caller's own `name`, `obj` and `inAbort`;
// a name of no method runs nothing.
inline void RunMethodBody(std::span<const MethodRow> rows, Kernel k, Model m, std::string& name,
                          Ptr<host::IDDItem>& obj, host::Bool16& inAbort) {
    const std::string copy = name;
    if (const auto* r = FindRow(rows, copy)) {
        NeedHostObjects(k, m);
        r->body(std::move(k), std::move(m), name, obj, inAbort);
    }
}

}  // namespace frame
