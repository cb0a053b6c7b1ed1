// ddhost as a separate process: its exit status, standard output and standard error.
#pragma once

#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#ifndef DDHOST_PATH
#error "the ddhost tests need the ddhost program (DDHOST_PATH)"
#endif

namespace ddhost_test {

struct Result {
    int code = -1;
    std::string out, err;
    [[nodiscard]] std::vector<std::string> Lines() const {
        std::vector<std::string> lines;
        std::istringstream in(out);
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }
};

inline std::string ShellQuote(const std::string& s) {
    std::string q = "'";
    for (char c : s) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return q + "'";
}

inline std::string ReadFile(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

inline std::string OutputDir() {
    const std::string dir = std::string(K4T7_TEST_OUTPUT_DIR) + "/ddhost";
    std::filesystem::create_directories(dir);
    return dir;
}

// Runs ddhost with `input` piped on standard input (none: /dev/null), so that no person is there
// to answer. Standard output goes to `out` when one is given (and is then not read back).
inline Result Ddhost(const std::vector<std::string>& args, const std::string& out = {},
                     const std::optional<std::string>& input = std::nullopt) {
    static std::atomic<int> runs{0};
    const std::string base = OutputDir() + "/run" + std::to_string(getpid()) + "_" + std::to_string(++runs);
    std::string command = ShellQuote(DDHOST_PATH);
    for (const auto& a : args) command += " " + ShellQuote(a);
    std::string in = "/dev/null";
    if (input) {
        in = base + ".in";
        std::ofstream(in, std::ios::binary) << *input;
    }
    command += " <" + ShellQuote(in) + " >" + ShellQuote(out.empty() ? base + ".out" : out) + " 2>" +
               ShellQuote(base + ".err");
    const int status = std::system(command.c_str());
    Result r;
    r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    r.out = ReadFile(base + ".out");
    r.err = ReadFile(base + ".err");
    for (const char* end : {".in", ".out", ".err"}) std::filesystem::remove(base + end);
    return r;
}

}  // namespace ddhost_test
