// The items that the component registered with the in-memory host, and one request for an item
// through the Compute member of its kind.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "host/component.h"
#include "memhost/host.h"

namespace ddhost {

// Hands a host object of the kind's class to the kind's Compute member; returns what it returned.
using ComputeCall = host::Object (*)(memhost::Host& h, host::IDDDataModel& model, std::string& name, host::Object& obj);

// An item kind as ddhost names it, with the host class of its objects and its Compute member.
struct KindInfo {
    std::int32_t code;
    const char* name;
    const char* hostClass;
    ComputeCall compute;
};
const std::vector<KindInfo>& Kinds();
const KindInfo* KindByCode(std::int32_t code);
const KindInfo* KindByName(const std::string& name);  // in any letter case
std::string KindNames();                              // "variable, command, ..."
// "name (kind)", and "name (kind 99)" for a kind that ddhost does not know.
std::string NameWithKind(const std::string& name, std::int32_t kind);

struct Registered {
    std::string name;
    std::int32_t kind;
};

// What the host's item container holds, in registration order.
std::vector<Registered> RegisteredItems(const memhost::Host& h);

// One request: a fresh host object of the item's class, carrying the item's reference, handed
// to the Compute member of the item's kind.
struct Request {
    host::Object object;                   // what the member returned (what it filled so far on failure)
    std::string tag;                       // the host's name of the object handed in: "Variable#12"
    std::vector<memhost::Call> calls;      // the host calls the request made
    std::vector<std::string> log;          // the error-log lines the request reported
    std::optional<host::Failure> failure;  // the failure that ended it
};
Request Compute(memhost::Host& h, const host::Ptr<host::IDDDataModel>& model, const Registered& item);

}  // namespace ddhost
