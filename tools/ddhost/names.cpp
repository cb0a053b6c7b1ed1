/*
 * Compares and ranks item names against text a person typed, ignoring letter case throughout.
 * EditDistance computes the distance one table row at a time. ClosestNames skips names whose
 * length alone rules them out and measures the rest. It keeps those close enough or containing the
 * typed text, sorts them stably by distance and drops duplicates. Alternatives joins words into a
 * readable list for messages.
 */
#include "ddhost/names.h"

#include <algorithm>
#include <cctype>

namespace ddhost {

namespace {

std::string Lower(const std::string& s) {
    std::string out = s;
    // The unsigned char parameter keeps std::tolower defined for bytes above 127.
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
    return out;
}

}  // namespace

bool SameLetters(const std::string& a, const std::string& b) {
    // Sizes are compared first, so std::equal never reads past the end of b.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](unsigned char x, unsigned char y) {
               return std::tolower(x) == std::tolower(y);
           });
}

std::size_t EditDistance(const std::string& a, const std::string& b) {
    const std::string x = Lower(a), y = Lower(b);
    // One row of the distance table at a time.
    std::vector<std::size_t> row(y.size() + 1);
    for (std::size_t j = 0; j <= y.size(); ++j) row[j] = j;
    for (std::size_t i = 1; i <= x.size(); ++i) {
        // diagonal keeps the previous row's value at j-1 before that cell is overwritten; "cat"
        // against "cut" ends at 1, one substitution.
        std::size_t diagonal = row[0];
        row[0] = i;
        for (std::size_t j = 1; j <= y.size(); ++j) {
            const std::size_t above = row[j];
            // Deletion, insertion, or substitution, which is free when the letters match.
            row[j] = std::min({above + 1, row[j - 1] + 1, diagonal + (x[i - 1] == y[j - 1] ? 0 : 1)});
            diagonal = above;
        }
    }
    return row[y.size()];
}

std::vector<std::string> ClosestNames(const std::string& typed, const std::vector<std::string>& names,
                                      std::size_t most) {
    // Typed text of 11 letters gives a bound of 3; anything of 8 letters or fewer gives 2.
    const std::size_t near = std::max<std::size_t>(2, typed.size() / 3);
    const std::string lower = Lower(typed);
    struct Candidate {
        std::size_t distance, order;
        const std::string* name;
    };
    std::vector<Candidate> candidates;
    for (std::size_t n = 0; n < names.size(); ++n) {
        // Empty typed text contains nothing here, so only the distance can admit a name.
        const bool contains = !lower.empty() && Lower(names[n]).find(lower) != std::string::npos;
        // The distance is at least the difference in length: a name far longer or shorter than
        // the text typed is not measured, so that no text, however long, takes long.
        const auto apart = std::max(typed.size(), names[n].size()) - std::min(typed.size(), names[n].size());
        if (!contains && apart > near) continue;
        const auto distance = EditDistance(typed, names[n]);
        if (distance <= near || contains) candidates.push_back({distance, n, &names[n]});
    }
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](const Candidate& a, const Candidate& b) { return a.distance < b.distance; });
    std::vector<std::string> out;
    for (const auto& c : candidates) {
        // A `most` of 0 gives an empty list; a name listed twice keeps only its closest place.
        if (out.size() == most) break;
        if (std::find(out.begin(), out.end(), *c.name) == out.end()) out.push_back(*c.name);
    }
    return out;
}

std::string Alternatives(const std::vector<std::string>& words, const std::string& last) {
    std::string out;
    for (std::size_t n = 0; n < words.size(); ++n) {
        // {"a","b","c"} with "and" gives "a, b and c"; one word has no separator, and an empty
        // list gives "".
        if (n > 0) out += n + 1 == words.size() ? " " + last + " " : ", ";
        out += words[n];
    }
    return out;
}

}  // namespace ddhost
