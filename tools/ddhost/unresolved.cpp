#include "ddhost/unresolved.h"

#include <charconv>
#include <map>
#include <optional>
#include <set>

#include "ddhost/calls.h"
#include "host/codes.h"

namespace ddhost {

namespace {

// The number of a value "8:Long"; nullopt for any other value.
std::optional<std::int64_t> NumberOf(const std::string& value) {
    std::int64_t v = 0;
    const auto colon = value.find(':');
    const auto end = value.data() + (colon == std::string::npos ? value.size() : colon);
    auto [p, ec] = std::from_chars(value.data(), end, v);
    if (ec != std::errc() || p != end) return std::nullopt;
    return v;
}

// An object as the transcript names it: Class#number.
bool IsTag(const std::string& s) {
    const auto hash = s.find('#');
    return hash != std::string::npos && hash > 0 && hash + 1 < s.size() &&
           s.find_first_not_of("0123456789", hash + 1) == std::string::npos;
}

std::string ClassOf(const std::string& tag) {
    return tag.substr(0, tag.find('#'));
}

// The host classes of the entries that take the result of an expression.
bool IsEntryClass(const std::string& cls) {
    static const std::set<std::string> entries = {"DataItem", "CollectionMember", "ArrayElement", "MenuItem",
                                                  "EditDisplayItem"};
    return entries.contains(cls);
}

std::string KindText(std::int64_t kind) {
    const auto* k = KindByCode(static_cast<std::int32_t>(kind));
    return k ? k->name : std::to_string(kind);
}

// One evaluation of array[index] or array[index].MEMBER, as the host saw it.
struct Evaluation {
    std::string array, index, value;         // the value the index variable held, as the transcript shows it
    bool found = false;                      // whether the array handed out an item for it
    std::optional<std::string> member;       // the member asked for
    bool memberFound = false;                // whether the element had it
    std::optional<std::int64_t> memberKind;  // the kind of item the member names, where it was read
    std::vector<std::size_t> reports;        // the error-log lines written while it was open
    std::string entry, entryMember;          // the object and the member that took its result
};

// The evaluations of a request and where its objects ended up in the filled object.
struct Reading {
    std::vector<Evaluation> evaluations;
    std::map<std::string, std::pair<std::string, std::string>> parent;  // object -> (holder, member)
    std::map<std::string, std::vector<std::string>> lists;              // list -> its entries in order
    std::map<std::string, std::string> identity;                        // entry -> "index 246", "DAQ"
};

Reading Read(const std::vector<memhost::Call>& calls, const std::string& root) {
    Reading r;
    std::map<std::string, std::string> refNames, arrays, variables;
    std::string indexVariable;
    constexpr std::size_t kNone = static_cast<std::size_t>(-1);
    std::size_t open = kNone;  // the evaluation whose entry has not been given its result yet
    std::size_t reports = 0;
    for (const auto& c : calls) {
        if (c.iface == "create") continue;
        const auto args = Arguments(c.tail);
        const bool write = c.tail.starts_with(" = ");
        const std::string written = write ? c.tail.substr(3) : std::string();

        if (c.iface == "IItemRef" && c.member == "Init" && !args.empty()) {
            refNames[c.object] = TextOf(args[0]);
        } else if (c.iface == "IKernel" && c.member == "GetArray" && !args.empty()) {
            arrays[c.result] = refNames[args[0]];
        } else if (c.iface == "IKernel" && c.member == "GetVariable" && !args.empty()) {
            variables[c.result] = refNames[args[0]];
        } else if (c.iface == "IVariable" && c.member == "Value" && variables.contains(c.object)) {
            indexVariable = variables[c.object];
        } else if (c.iface == "IKernel" && c.member == "GetArrayElement" && args.size() == 2) {
            Evaluation e;
            e.array = arrays.contains(args[0]) ? arrays[args[0]] : args[0];
            e.index = indexVariable;
            e.value = args[1];
            e.found = c.result != "Nothing" && !c.result.empty();
            r.evaluations.push_back(e);
            open = r.evaluations.size() - 1;
        } else if (c.iface == "IKernel" && c.member == "GetCollectionMember" && args.size() == 2 && open != kNone &&
                   !r.evaluations[open].member) {
            r.evaluations[open].member = TextOf(args[1]);
            r.evaluations[open].memberFound = c.result != "Nothing" && !c.result.empty();
        } else if (c.iface == "IItemRef" && c.member == "Kind" && open != kNone && r.evaluations[open].memberFound &&
                   !r.evaluations[open].memberKind) {
            r.evaluations[open].memberKind = NumberOf(c.result);
        } else if (c.iface == "IErrorLog" && c.member == "Report") {
            if (open != kNone) r.evaluations[open].reports.push_back(reports);
            ++reports;
        }

        // The first entry touched after an evaluation is the one that takes its result.
        if (open != kNone && (c.object == root || IsEntryClass(ClassOf(c.object))) &&
            r.evaluations[open].entry.empty()) {
            r.evaluations[open].entry = c.object;
            r.evaluations[open].entryMember = c.member;
            open = kNone;
        }

        // Where objects end up: set as an attribute, read back as one, or added to a list.
        if (write && IsTag(written)) {
            r.parent[written] = {c.object, c.member};
        } else if (c.tail.empty() && IsTag(c.result) && c.result != c.object && !r.parent.contains(c.result)) {
            r.parent[c.result] = {c.object, c.member};
        } else if (c.member == "Add" && !args.empty() && IsTag(args[0])) {
            auto& list = r.lists[c.object];
            const bool inFront = args.size() >= 2 && NumberOf(args[1]).value_or(0) != 0;
            list.insert(inFront ? list.begin() : list.end(), args[0]);
        }
        if (write && c.iface == "IArrayElement" && c.member == "Index") {
            r.identity[c.object] = "index " + std::to_string(NumberOf(written).value_or(0));
        } else if (write && c.iface == "ICollectionMember" && c.member == "Name") {
            r.identity[c.object] = TextOf(written);
        }
    }
    return r;
}

// Where an object stands in the filled object: "Transactions[0].Reply[3]".
std::string PathOf(const Reading& r, const std::string& tag, const std::string& root, int depth = 0) {
    if (tag == root || depth > 32) return {};
    for (const auto& [list, entries] : r.lists) {
        for (std::size_t n = 0; n < entries.size(); ++n)
            if (entries[n] == tag) return PathOf(r, list, root, depth + 1) + "[" + std::to_string(n) + "]";
    }
    if (const auto it = r.parent.find(tag); it != r.parent.end()) {
        const auto above = PathOf(r, it->second.first, root, depth + 1);
        return above.empty() ? it->second.second : above + "." + it->second.second;
    }
    return tag;
}

std::string Why(const Evaluation& e) {
    if (!e.found) return e.index + " is " + e.value + ", which selects no item in " + e.array;
    const std::string element = "the element that " + e.index + " = " + e.value + " selects in " + e.array;
    if (e.member && !e.memberFound) return element + " has no member " + *e.member;
    if (e.member && e.memberKind)
        return "member " + *e.member + " of " + element + " is of the kind " + KindText(*e.memberKind);
    return "see the error log";
}

// The evaluations that wrote to the error log, with the position of each among the evaluations
// of its array and index variable (the same in every request for the item).
std::vector<std::pair<const Evaluation*, std::size_t>> Problems(const Reading& r) {
    std::vector<std::pair<const Evaluation*, std::size_t>> out;
    std::map<std::pair<std::string, std::string>, std::size_t> seen;
    for (const auto& e : r.evaluations) {
        const auto nth = seen[{e.array, e.index}]++;
        if (!e.reports.empty()) out.emplace_back(&e, nth);
    }
    return out;
}

Unresolved Describe(const Reading& r, const Evaluation& e, const std::string& root) {
    Unresolved u;
    u.entry = e.entry == root ? e.entryMember : PathOf(r, e.entry, root);
    if (const auto it = r.identity.find(e.entry); it != r.identity.end()) u.entry += " (" + it->second + ")";
    // A missing element of the member form is reported twice: for the element and for the member.
    const bool memberForm = e.member || (!e.found && e.reports.size() >= 2);
    u.expression = e.array + "[" + e.index + "]" + (memberForm ? "." + e.member.value_or("?") : "");
    u.why = Why(e);
    u.log = e.reports;
    return u;
}

// The index of an element of `array` that names a record; nullopt when none does.
std::optional<std::int16_t> RecordIndex(memhost::Host& h, const std::string& array) {
    memhost::Transcript::PauseScope pause(h.Log());
    auto ref = h.New<memhost::ItemRef>("ItemRef");
    ref->name = array;
    ref->kind = host::kItemArrayKind;
    auto a = std::dynamic_pointer_cast<memhost::ItemArray>(h.Kernel()->GetArray(ref));
    auto list = a ? std::dynamic_pointer_cast<memhost::ElementList>(a->elements) : nullptr;
    if (!list) return std::nullopt;
    for (const auto& e : list->items) {
        auto element = std::dynamic_pointer_cast<memhost::ArrayElement>(e);
        auto named = element ? std::dynamic_pointer_cast<memhost::ItemRef>(element->reference) : nullptr;
        if (named && named->name && named->kind == host::kCollectionKind && element->index) return element->index;
    }
    return std::nullopt;
}

// The members that the evaluations of array[index] ask for, in order, when the index variable
// selects a record; none when no element of the array is a record.
std::vector<std::optional<std::string>> MembersAskedFor(memhost::Host& h, const host::Ptr<host::IDDDataModel>& model,
                                                        const Registered& item, const std::string& array,
                                                        const std::string& index) {
    auto& core = h.GetCore();
    const auto logSize = h.ErrorLines().size();
    const auto held = core.values.find(index);
    const std::optional<host::Variant> before =
        held == core.values.end() ? std::nullopt : std::optional<host::Variant>(held->second);
    std::vector<std::optional<std::string>> members;
    if (const auto record = RecordIndex(h, array)) {
        h.SetValue(index, host::Variant::Integer(*record));
        h.Invalidate();
        const auto probe = Compute(h, model, item);
        for (const auto& e : Read(probe.calls, probe.tag).evaluations)
            if (e.array == array && e.index == index) members.push_back(e.member);
    }
    // The host as it was.
    if (before) {
        h.SetValue(index, *before);
    } else {
        core.values.erase(index);
    }
    h.Invalidate();
    core.errorLog->lines.resize(std::min(logSize, core.errorLog->lines.size()));
    return members;
}

}  // namespace

std::string Reason(const Unresolved& u) {
    return u.expression + ": " + u.why;
}

std::vector<Unresolved> ReadUnresolved(const std::vector<memhost::Call>& calls, const std::string& root) {
    const auto reading = Read(calls, root);
    std::vector<Unresolved> out;
    for (const auto& [e, nth] : Problems(reading)) out.push_back(Describe(reading, *e, root));
    return out;
}

std::vector<Unresolved> FindUnresolved(memhost::Host& h, const host::Ptr<host::IDDDataModel>& model,
                                       const Registered& item, const Request& r) {
    const auto reading = Read(r.calls, r.tag);
    std::vector<Unresolved> out;
    std::map<std::pair<std::string, std::string>, std::vector<std::optional<std::string>>> asked;
    for (const auto& [e, nth] : Problems(reading)) {
        Evaluation known = *e;
        if (!known.found && known.reports.size() >= 2 && !known.member) {
            const std::pair<std::string, std::string> key = {known.array, known.index};
            if (!asked.contains(key)) asked[key] = MembersAskedFor(h, model, item, known.array, known.index);
            if (nth < asked[key].size()) known.member = asked[key][nth];
        }
        out.push_back(Describe(reading, known, r.tag));
    }
    return out;
}

}  // namespace ddhost
