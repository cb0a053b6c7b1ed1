// What the method tests say about the calls of a run: lines of the transcript that many runs
// share, abort methods listed by the host, and a run's calls on its own context in short.
#pragma once

#include <algorithm>
#include <initializer_list>
#include <regex>
#include <string>
#include <vector>

#include "methods/fixture.h"

namespace methods_test {

inline const std::string kContext = "MethodContext#1 IMethodBuiltins.";

// The start of a body with the status byte array and the method presets.
inline std::vector<std::string> Start(const std::string& method) {
    return {"create ByteArray -> ByteArray#1",
            "ByteArray#1 IByteArray.Size = 3:Long",
            "ComponentModel IComponentModel.GetMethodContext(Method#1, \"" + method + "\") -> MethodContext#1",
            kContext + "SetStatusHandling(255:Byte, 0:Long)",
            kContext + "SetResponseCodeHandling(0:Long)",
            kContext + "SetXmtrStatusHandling(255:Byte, 0:Long)",
            kContext + "SetXmtrResponseCodeHandling(0:Long)"};
}

// The opening warning that "method_cancelled" guards, after its locals hand-off: shown, its abort
// check, then the abort list moved over to "return_to_auto".
inline std::vector<std::string> LoopWarning() {
    return {kContext + "Acknowledge(\"Warning - Loop should be removed from automatic control.\", 0:Integer) -> 0:Long",
            kContext + "Aborted -> False", kContext + "RemoveAbortMethod(\"method_cancelled\") -> True",
            kContext + "AddAbortMethod(\"return_to_auto\") -> True"};
}

// The locals hand-off of a body whose one local is the status byte array, into collection n.
inline std::vector<std::string> StatusLocals(int n) {
    const std::string c = "KeyedCollection#" + std::to_string(n);
    return {"create KeyedCollection -> " + c, c + " KeyedCollection.Add(ByteArray#1:Object, \"status\")",
            kContext + "Locals = " + c};
}

// The lines that hold `what`.
inline long CountOf(const std::vector<std::string>& lines, const std::string& what) {
    return std::count_if(lines.begin(), lines.end(),
                         [&](const std::string& l) { return l.find(what) != std::string::npos; });
}

inline void Append(std::vector<std::string>& to, const std::vector<std::string>& lines) {
    to.insert(to.end(), lines.begin(), lines.end());
}

// Abort methods that the host lists before the run, as item references of kind 4.
inline void ListAbortMethods(MethodHost& m, std::initializer_list<const char*> names) {
    for (const char* n : names) {
        auto ref = m.h.New<memhost::ItemRef>("ItemRef");
        ref->name = n;
        ref->kind = host::kMethodKind;
        m.h.Session().abortList.push_back(ref);
    }
}

// A call on the run's own context shortened to what a list of calls names: the builtin, with its
// arguments where they steer or carry something (types, the status byte array and the results
// left out); a prompt with the variable it asks for, if any; "Item" for a read of the status
// byte. Empty for any other line.
inline std::string Shortened(const std::string& line) {
    if (line.starts_with("ByteArray#1 IByteArray.Item(")) return "Item";
    if (!line.starts_with(kContext)) return {};
    std::string call = line.substr(kContext.size());
    call = call.substr(0, call.find(" -> "));
    const std::string member = call.substr(0, call.find_first_of("( "));
    if (member == "Acknowledge" || member == "Delay" || member == "Locals") return member;
    if (member == "GetDevVarValue") {
        const auto close = call.rfind('"'), open = call.rfind('"', close - 1);
        return member + "(" + call.substr(open, close - open + 1) + ")";
    }
    static const std::regex types(":(Long|Integer|Byte|Single|Double)|, ByteArray#1");
    return std::regex_replace(call, types, "");
}

// The run's calls on its own context, shortened; the reads of the status byte where asked for.
inline std::vector<std::string> Sequence(const Outcome& o, bool withItem = true) {
    std::vector<std::string> out;
    for (const auto& line : o.calls) {
        auto s = Shortened(line);
        if (!s.empty() && (withItem || s != "Item")) out.push_back(s);
    }
    return out;
}

}  // namespace methods_test
