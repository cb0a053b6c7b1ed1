// What the operator may answer at a prompt. The in-memory host takes an answer only where the
// prompt can hold it: a position among the options, a number that a Single holds, a value of the
// device variable's type. Any other answer is refused, never turned into another value.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "host/variant.h"

namespace memhost {

class Variable;
class VariableType;

// The description of an enumerated variable's entry for a value, in English; none when the
// variable is not enumerated or has no entry for the value.
std::optional<std::string> EntryDescription(const Variable* variable, const host::Variant& value);

// An answer as a refusal names it: text quoted, any other value with its subtype.
std::string AnswerText(const host::Variant& answer);

class Wanted {
public:
    // Acknowledge and Delay take no answer.
    static Wanted Nothing();
    // SelectFromList: the 0-based position of one of the ";"-separated options.
    static Wanted Position(const std::string& options);
    // GetLocalVarValue: a finite number that a Single holds.
    static Wanted Number();
    // GetDevVarValue: a value of the variable's type; with no type known, any value. The value of
    // a variable that can be written but not read (a password) is never shown.
    static Wanted ValueOf(const std::string& name, const Variable* variable);

    [[nodiscard]] bool TakesAnswer() const { return kind_ != Kind::Nothing; }
    // What the prompt takes, for a person: "a whole number from 0 to 2", "a number".
    [[nodiscard]] const std::string& What() const { return what_; }
    // What to choose from, where the prompt offers choices: the options of a list, the entries of
    // an enumerated variable, each with the number that chooses it.
    [[nodiscard]] const std::vector<std::pair<std::int64_t, std::string>>& Choices() const { return choices_; }

    struct Taken {
        std::optional<host::Variant> value;  // what the prompt hands over; none when refused
        std::string why;                     // why it was refused: "is not a whole number"
    };
    // The value that the prompt takes for the answer. Text stands for what a person typed: it is
    // read as a number where the prompt wants one. A hostile operator (`anyAnswer`) gets every
    // number through as far as the prompt's result can hold it: any whole position, a Single
    // beyond its range as an infinity, not-a-number as it is.
    [[nodiscard]] Taken Take(const host::Variant& answer, bool anyAnswer = false) const;

    // A taken value as the transcript notes it: 1 (20mA), 10.5, "0042".
    [[nodiscard]] std::string Describe(const host::Variant& taken) const;
    // An answer as a refusal names it (AnswerText), unless its value is not to be shown.
    [[nodiscard]] std::string Shown(const host::Variant& answer) const;
    // Why the answer was refused and what the prompt takes: "\"7\" is no position in the list; it
    // takes a whole number from 0 to 4".
    [[nodiscard]] std::string Refusal(const host::Variant& answer, const std::string& why) const;
    [[nodiscard]] bool Hidden() const { return hidden_; }

private:
    enum class Kind : std::uint8_t { Nothing, Position, Number, Whole, Text, Any };
    Wanted(Kind kind, std::string what) : kind_(kind), what_(std::move(what)) {}
    static Wanted ForType(const std::string& variable, const VariableType* type);
    static Wanted Range(std::int64_t min, std::int64_t max);  // a whole number from min to max

    Kind kind_;
    std::string what_;
    std::vector<std::pair<std::int64_t, std::string>> choices_;
    // Whole: the range; with choices, one of them.
    std::int64_t min_ = 0, max_ = 0;
    bool oneOfChoices_ = false;
    bool bits_ = false;        // Whole: any combination of the choices, as bits
    bool double_ = false;      // Number: the variable is 8 bytes wide
    std::size_t length_ = 0;   // Text: characters at most
    bool packed_ = false;      // Text: the packed character set only
    bool hidden_ = false;      // the value is not shown
};

}  // namespace memhost
