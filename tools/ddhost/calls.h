// The host calls of a request as the transcript records them, read back: the arguments of a
// call and the texts among them.
#pragma once

#include <string>
#include <vector>

#include "memhost/transcript.h"

namespace ddhost {

// The arguments of a call's tail "(a, "b, c":String, 3:Long) = x", each as the transcript
// wrote it: ["a", "\"b, c\":String", "3:Long"].
std::vector<std::string> Arguments(const std::string& tail);

// A string argument ("text" or "text":String) as its text; any other argument as it is.
std::string TextOf(const std::string& argument);

// The lines that the calls reported to the error log, in order.
std::vector<std::string> ReportedLines(const std::vector<memhost::Call>& calls);

}  // namespace ddhost
