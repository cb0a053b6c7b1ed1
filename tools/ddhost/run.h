// ddhost run: one method run on the in-memory host, scripted from the command line, answered by
// lines on standard input or by a person at a terminal, shown as the host calls it made and how
// it ended.
#pragma once

#include <CLI/CLI.hpp>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "ddhost/items.h"
#include "memhost/host.h"

namespace ddhost {

struct RunOptions {
    std::vector<std::string> answers;   // --answer, in order
    std::vector<std::string> responds;  // --respond CMD=CODE[,CODE...]
    int abortAt = 0;                    // --abort-at: the operator cancels the n-th prompt; 0 none
    std::size_t failAt = 0;             // --fail-at: the n-th host call of the run fails; 0 none
    bool inAbort = false;               // --in-abort: the run is an abort method's
};

// The options of the run command.
void AddRunOptions(CLI::App& command, RunOptions& o);

// Runs the registered method `item` through the component the host holds, prints every host call
// of the run in the format of trace, then how it ended. 0 when it completed or was cancelled, 1
// when it failed, 2 when an option never applied (--fail-at, --abort-at or --respond beyond what
// the run did). Without answers, a person at a terminal answers the prompts; off a terminal the
// answers are read from standard input, one a line.
int RunMethod(memhost::Host& h, const Registered& item, const RunOptions& o);

}  // namespace ddhost
