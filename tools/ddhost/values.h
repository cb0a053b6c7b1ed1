// Values that a person puts into the host's value store from the command line.
#pragma once

#include <string>

#include "host/variant.h"

namespace ddhost {

struct Setting {
    std::string name;
    host::Variant value;
};

// "VAR=VALUE" or "VAR=VALUE:Subtype". Without a subtype the value is an Integer when it is a
// whole number that fits 16 bits, a Long when it fits 32, a Double when it is any other number,
// and a String otherwise. Subtypes: Boolean, Byte, Integer, Long, Single, Double, String, Empty,
// Null. UsageError when the text cannot be such a value.
Setting ParseSetting(const std::string& text);

// A value alone, "VALUE" or "VALUE:Subtype", by the same rules; `what` names the option and its
// text in an error ("--answer 5:Long").
host::Variant ParseValue(const std::string& what, const std::string& value);

// An answer to a prompt: "VALUE:Subtype" as ParseValue reads it; without a subtype the text as
// typed, for the prompt to read as what it takes (a position, a number, a text).
host::Variant ParseAnswer(const std::string& what, const std::string& answer);

}  // namespace ddhost
