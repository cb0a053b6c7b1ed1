// The texts that the component hands over: multilingual, stored as
// "English|fr|French|de|German|kt|Romaji", English first.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace memhost {

// The languages of a multilingual text, English first, then those the text has, in its order:
// {"en", "English"}, {"fr", "French"}, ...
std::vector<std::pair<std::string, std::string>> Languages(const std::string& text);

// One language of a multilingual text: "en" gives the English text, "fr", "de" or "kt" that
// language's text, or the English one where it has none.
std::string ChooseLanguage(const std::string& text, const std::string& lang);

}  // namespace memhost
