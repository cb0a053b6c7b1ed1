// Item names as a person types them: the registered names closest to a name that is not one.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace ddhost {

// The number of single-letter insertions, deletions and substitutions that turn a into b,
// letter case aside.
std::size_t EditDistance(const std::string& a, const std::string& b);

// The names among `names` that a person who typed `typed` most likely meant, closest first (by
// edit distance, then in the order given), at most `most`: those within a third of the typed
// length (at least 2) and those that contain it. Empty when none is close.
std::vector<std::string> ClosestNames(const std::string& typed, const std::vector<std::string>& names,
                                      std::size_t most = 5);

// Whether a and b are the same word, letter case aside.
bool SameLetters(const std::string& a, const std::string& b);

// "a", "a or b", "a, b or c" (or with another last word: "a, b and c").
std::string Alternatives(const std::vector<std::string>& words, const std::string& last = "or");

}  // namespace ddhost
