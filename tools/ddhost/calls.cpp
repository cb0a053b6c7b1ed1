/*
 * Reads host calls back out of their transcript tails. Arguments splits a tail into argument
 * texts. TextOf uses Unquote to turn a string argument back into its text. ReportedLines applies
 * both to the first argument of each successful IErrorLog Report call.
 */
#include "ddhost/calls.h"

#include <charconv>

namespace ddhost {

namespace {

// The text of a quoted argument as the transcript quotes it, unquoted.
std::string Unquote(const std::string& quoted) {
    std::string out;
    // Skips the outer quotes. `\xHH` becomes one byte, and `i += 3` plus the loop step pass all
    // four characters. Any other escape keeps only the escaped character, and a backslash right
    // before the closing quote stays as it is.
    for (std::size_t i = 1; i + 1 < quoted.size(); ++i) {
        if (quoted[i] != '\\' || i + 2 >= quoted.size()) {
            out += quoted[i];
        } else if (quoted[i + 1] == 'x' && i + 4 < quoted.size()) {
            unsigned value = 0;
            std::from_chars(quoted.data() + i + 2, quoted.data() + i + 4, value, 16);
            out += static_cast<char>(value);
            i += 3;
        } else {
            out += quoted[++i];
        }
    }
    return out;
}

}  // namespace

std::vector<std::string> Arguments(const std::string& tail) {
    std::vector<std::string> out;
    if (!tail.starts_with('(')) return out;
    std::string current;
    bool quoted = false;
    for (std::size_t i = 1; i < tail.size(); ++i) {
        const char c = tail[i];
        if (quoted) {
            current += c;
            // Copies the escaped character with its backslash, so an escaped quote does not end
            // quoted mode and a comma inside quotes never splits.
            if (c == '\\' && i + 1 < tail.size()) {
                current += tail[++i];
            } else if (c == '"') {
                quoted = false;
            }
        } else if (c == '"') {
            quoted = true;
            current += c;
        } else if (c == ',' || c == ')') {
            // An empty text is kept before a comma but not before ")", so "()" gives no arguments
            // while "(a, )" gives ["a", ""]; only "," or ")" emits an argument.
            if (!current.empty() || c == ',') out.push_back(current);
            current.clear();
            if (c == ')') break;
            if (i + 1 < tail.size() && tail[i + 1] == ' ') ++i;
        } else {
            current += c;
        }
    }
    return out;
}

std::string TextOf(const std::string& argument) {
    const auto end = argument.rfind('"');
    // The last quote bounds the text, which drops a suffix such as ":String"; an argument with
    // only one quote comes back unchanged.
    if (!argument.starts_with('"') || end == 0 || end == std::string::npos) return argument;
    return Unquote(argument.substr(0, end + 1));
}

std::vector<std::string> ReportedLines(const std::vector<memhost::Call>& calls) {
    std::vector<std::string> out;
    for (const auto& c : calls) {
        if (c.iface != "IErrorLog" || c.member != "Report" || c.failed) continue;
        const auto args = Arguments(c.tail);
        // A report with no arguments still counts, as an empty line, so the lines stay in step
        // with the calls.
        out.push_back(args.empty() ? std::string() : TextOf(args.front()));
    }
    return out;
}

}  // namespace ddhost
