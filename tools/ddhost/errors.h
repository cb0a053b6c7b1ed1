// The two ways a ddhost run ends in error: a command line that cannot mean anything (exit 2)
// and a request that cannot be carried out (exit 1).
#pragma once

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

}  // namespace ddhost
