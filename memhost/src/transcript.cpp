/*
 * Records host calls as an ordered list of Call entries, renders them as text lines, and can make
 * a chosen call throw. Enter appends a call and returns its index, which Returns, MarkFailed and
 * Note later use to fill in that same entry; any index past the end is ignored. FailAt and FailOn
 * arm a fault that Enter fires, and ClearFaults disarms both. Renumber rewrites the object tags in
 * rendered lines into stable per-class numbers, and the Arg overloads format argument values for a
 * call's tail.
 */
#include "memhost/transcript.h"

#include <cstdio>
#include <regex>
#include <utility>

#include "memhost/objects.h"

namespace memhost {

// A create call prints as "create" and the member; any other call prints as object, space,
// iface.member, then the tail verbatim. For example, object "Doc#1", iface "IDoc", member "Save",
// tail "()" and result "True" give "Doc#1 IDoc.Save() -> True".
std::string Call::Text() const {
    std::string line = iface == "create" ? "create " + member : object + " " + iface + "." + member;
    line += tail;
    if (!result.empty()) line += " -> " + result;
    if (failed) line += " !! FAILED";
    if (!note.empty()) line += " -- " + note;
    return line;
}

// While paused, nothing is counted or stored. A failing call is still stored and marked failed
// before the throw, so it shows in the transcript. The key that FailOn matches is "iface.member",
// or "create member" for a create call.
std::size_t Transcript::Enter(std::string object, std::string iface, std::string member, std::string tail) {
    if (paused_ > 0) return kNotRecorded;
    Call c{std::move(object), std::move(iface), std::move(member), std::move(tail), {}, false, {}};
    const std::string key = c.iface == "create" ? "create " + c.member : c.iface + "." + c.member;
    ++total_;
    bool fail = failAt_ != 0 && total_ == failAt_;
    // memberSeen_ advances only on a matching key, so nth counts matching calls, not all calls.
    if (!failMember_.empty() && key == failMember_ && ++memberSeen_ == failMemberNth_) fail = true;
    c.failed = fail;
    calls_.push_back(std::move(c));
    if (fail) {
        failed_ = true;
        throw host::Failure(host::kFail, "injected failure: " + key);
    }
    return calls_.size() - 1;
}

void Transcript::Returns(std::size_t index, std::string result) {
    if (index < calls_.size()) calls_[index].result = std::move(result);
}

void Transcript::MarkFailed(std::size_t index) {
    if (index < calls_.size()) calls_[index].failed = true;
}

void Transcript::Note(std::size_t index, std::string note) {
    if (index < calls_.size()) calls_[index].note = std::move(note);
}

void Transcript::FailAt(std::size_t n) {
    // The count is relative to calls already counted. With 10 counted, FailAt(3) sets 13, so the
    // third recorded call from now fails; 0 disarms.
    failAt_ = n == 0 ? 0 : total_ + n;
}

void Transcript::FailOn(std::string member, std::size_t nth) {
    failMember_ = std::move(member);
    failMemberNth_ = nth;
    memberSeen_ = 0;
}

void Transcript::ClearFaults() {
    failAt_ = 0;
    failMember_.clear();
    failMemberNth_ = 0;
    memberSeen_ = 0;
    failed_ = false;
}

// Without a value source, the held value comes back unchanged.
host::Variant Transcript::ValueOf(const std::string& variable, const host::Variant& held) const {
    return valueSource_ ? valueSource_(variable, held) : held;
}

bool Transcript::Missing(std::size_t index) const {
    return missing_ && index < calls_.size() && missing_(calls_[index]);
}

std::vector<std::string> Transcript::Lines() const {
    std::vector<std::string> out;
    out.reserve(calls_.size());
    for (const auto& c : calls_) out.push_back(c.Text());
    return out;
}

std::string Transcript::Text() const {
    std::string out;
    for (const auto& c : calls_) out += c.Text() + "\n";
    return out;
}

// Only the entries are dropped; total_ and any armed fault keep counting across Clear.
void Transcript::Clear() {
    calls_.clear();
}

// A tag is a capitalized class name, then '#', then word characters. Roles seed the map with fixed
// replacements. Any other tag gets the next number for its class, in order of first appearance
// across all lines. So "Doc#7f" then "Doc#9b" become Doc#1 and Doc#2, and a later Doc#7f stays
// Doc#1.
std::vector<std::string> Renumber(const std::vector<std::string>& lines,
                                  const std::map<std::string, std::string>& roles) {
    static const std::regex tag(R"(\b([A-Z][A-Za-z]*)#(\w+))");
    std::map<std::string, std::string> renamed = roles;
    std::map<std::string, int> perClass;
    std::vector<std::string> out;
    out.reserve(lines.size());
    for (const auto& line : lines) {
        std::string result;
        std::size_t last = 0;
        for (auto it = std::sregex_iterator(line.begin(), line.end(), tag); it != std::sregex_iterator(); ++it) {
            const auto& m = *it;
            result += line.substr(last, static_cast<std::size_t>(m.position()) - last);
            auto [pos, fresh] = renamed.try_emplace(m.str(), "");
            if (fresh) pos->second = m[1].str() + "#" + std::to_string(++perClass[m[1].str()]);
            result += pos->second;
            last = static_cast<std::size_t>(m.position() + m.length());
        }
        result += line.substr(last);
        out.push_back(std::move(result));
    }
    return out;
}

std::string Arg(const std::string& s) {
    return host::Quote(s);
}
std::string Arg(const char* s) {
    return host::Quote(s);
}
std::string Arg(std::int32_t v) {
    return std::to_string(v) + ":Long";
}
std::string Arg(std::int16_t v) {
    return std::to_string(v) + ":Integer";
}
std::string Arg(std::uint8_t v) {
    return std::to_string(v) + ":Byte";
}
std::string Arg(float v) {
    return host::Variant::Single(v).Describe();
}
std::string Arg(double v) {
    return host::Variant::Double(v).Describe();
}
// Any value other than kTrue or kFalse prints as True followed by its raw number in parentheses.
std::string Arg(Bool b) {
    if (b.v == host::kTrue) return "True";
    if (b.v == host::kFalse) return "False";
    return "True(" + std::to_string(b.v) + ")";
}
std::string Arg(const host::Variant& v) {
    if (v.Type() == host::VarType::Object) return Arg(v.AsObject().get()) + ":Object";
    return v.Describe();
}
// Null prints Nothing, and a HostObject prints its tag, which Renumber can later rewrite; any
// other object prints as Object.
std::string Arg(const host::IObject* o) {
    if (!o) return "Nothing";
    if (const auto* h = dynamic_cast<const HostObject*>(o)) return h->Tag();
    return "Object";
}

}  // namespace memhost
