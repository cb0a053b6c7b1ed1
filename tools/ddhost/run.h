// ddhost run: one method run on the in-memory host, scripted from the command line or answered
// by a person at a terminal, shown as the host calls it made and how it ended.
#pragma once

#include <CLI/CLI.hpp>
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
    bool inAbort = false;               // --in-abort: the run is an abort method's
};

// The options of the run command.
void AddRunOptions(CLI::App& command, RunOptions& o);

// Runs the registered method `item` through the component the host holds, prints every host call of the
// run in the format of trace, then how it ended. 0 when it completed or was aborted, 1 when it
// failed. Without answers and with a terminal on standard input, a person answers the prompts.
int RunMethod(memhost::Host& h, const Registered& item, const RunOptions& o);

}  // namespace ddhost
