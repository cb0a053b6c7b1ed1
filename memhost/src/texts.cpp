#include "memhost/texts.h"

#include <algorithm>
#include <array>

namespace memhost {

namespace {
constexpr std::array<const char*, 3> kMarkers = {"|fr|", "|de|", "|kt|"};

// Where the next language marker begins at or after from; npos when none does.
std::size_t NextMarker(const std::string& text, std::size_t from) {
    std::size_t best = std::string::npos;
    for (const char* m : kMarkers) best = std::min(best, text.find(m, from));
    return best;
}
}  // namespace

std::vector<std::pair<std::string, std::string>> Languages(const std::string& text) {
    auto at = NextMarker(text, 0);
    std::vector<std::pair<std::string, std::string>> out = {{"en", text.substr(0, at)}};
    while (at != std::string::npos) {
        const auto begin = at + 4;  // every marker is four letters long
        const auto next = NextMarker(text, begin);
        out.emplace_back(text.substr(at + 1, 2), text.substr(begin, next == std::string::npos ? next : next - begin));
        at = next;
    }
    return out;
}

std::string ChooseLanguage(const std::string& text, const std::string& lang) {
    const auto languages = Languages(text);
    for (const auto& [code, words] : languages)
        if (code == lang) return words;
    return languages.front().second;
}

}  // namespace memhost
