// The two ways a ddhost run ends in error: a command line that cannot mean anything (exit 2)
// and a request that cannot be carried out (exit 1).
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <stdexcept>
#include <string>

#include "host/failure.h"

namespace ddhost {

struct UsageError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct RunError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// A status code as the platform writes it: 0x80004005.
inline std::string Hex(std::int32_t code) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "0x%08X", static_cast<unsigned>(code));
    return buf;
}

// A failure as ddhost reports it: "0x80004005 the text".
inline std::string FailureText(const host::Failure& f) {
    return Hex(f.Code()) + " " + f.Text();
}

// What --fail-at says when the request or run it was given for makes fewer calls: "--fail-at 60:
// the run of zero_trim makes 52 host call(s); nothing was injected".
inline std::string NothingInjected(std::size_t failAt, const std::string& what, std::size_t calls) {
    return "--fail-at " + std::to_string(failAt) + ": " + what + " makes " + std::to_string(calls) +
           " host call(s); nothing was injected";
}

}  // namespace ddhost
