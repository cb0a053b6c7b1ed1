// The lines that records and relations make, as expected transcripts spell them, and one request
// for an item on a fresh host object.
#pragma once

#include <gtest/gtest.h>

#include "tests/commands/fixture.h"

namespace commands_test {

using Lines = std::vector<std::string>;

inline void Append(Lines& to, const Lines& more) {
    to.insert(to.end(), more.begin(), more.end());
}

inline std::string Q(const std::string& s) {
    return host::Quote(s);
}

// One request for the named item on a fresh host object of the class, on a fresh transcript.
template <class Obj, class Member>
void Request(Registered& r, const char* hostClass, std::string name, Member member) {
    Ptr<Obj> obj = r.h.New<Obj>(hostClass);
    r.h.Log().Clear();
    (r.model.*member)(r.h.Kernel(), r.h.ComponentModel(), name, obj);
}

// A record member that names one variable, numbered n among the members and item references.
inline Lines FixedMember(const std::string& obj, int member, int ref, const std::string& name, const std::string& item,
                         int kind, const std::string& description, const std::string& help) {
    const std::string m = "CollectionMember#" + std::to_string(member), r = "ItemRef#" + std::to_string(ref);
    return {"create CollectionMember -> " + m,
            m + " ICollectionMember.Name = " + Q(name),
            "create ItemRef -> " + r,
            r + " IItemRef.Init(" + Q(item) + ", " + std::to_string(kind) + ":Long)",
            m + " ICollectionMember.Reference = " + r,
            m + " ICollectionMember.Description = " + Q(description),
            m + " ICollectionMember.Help = " + Q(help),
            obj + " ICollection.Members -> MemberList#1",
            "MemberList#1 IMemberList.Add(" + m + ")"};
}

// One reference list of a relation: a new list put, then per name a new variable reference, the
// list read again from the relation and the reference appended.
inline Lines ReferenceList(const std::string& obj, const std::string& property, int list, int& ref,
                           const std::vector<std::string>& names) {
    const std::string l = "ReferenceList#" + std::to_string(list);
    Lines out{"create ReferenceList -> " + l, obj + " " + property + " = " + l};
    for (const auto& n : names) {
        const std::string r = "ItemRef#" + std::to_string(++ref);
        Append(out, {"create ItemRef -> " + r, r + " IItemRef.Init(" + Q(n) + ", 0:Long)",
                     obj + " " + property + " -> " + l, l + " IReferenceList.Add(" + r + ")"});
    }
    return out;
}

}  // namespace commands_test
