// The launcher scripts/ddhost on a tree whose build is broken: the reason reaches the user on
// standard error and the launcher exits 1 without running anything.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;

// Each test copies the launcher, its bootstrap and the project's presets into a tree of its own,
// writes a broken CMakeLists.txt (and a source), runs the launcher through the shell with both
// streams sent to files, and checks the exit status and standard error. Outcome carries the exit
// code and the two captured streams. Slurp reads a file back, and Write creates parent directories
// first. SetUp must run before a test's Write calls, because it removes and recreates the tree.
struct Outcome {
    int code = -1;
    std::string out, err;
};

std::string Slurp(const fs::path& path) {
    std::ifstream f(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

void Write(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

// A copy of the launcher and its bootstrap in a tree of its own, with the project's presets and
// the CMakeLists.txt and sources a case gives.
class BrokenTree : public ::testing::Test {
protected:
    void SetUp() override {
        // The test name plus the process id keeps the trees of concurrent runs apart.
        root_ = fs::path(K4T7_TEST_OUTPUT_DIR) / "launcher" /
                (std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "_" +
                 std::to_string(getpid()));
        // copy_file with default options throws if the target exists, so leftovers from an earlier
        // run with the same name must go first.
        fs::remove_all(root_);
        const fs::path source(K4T7_SOURCE_DIR);
        fs::create_directories(root_ / "scripts");
        for (const char* script : {"ddhost", "bootstrap.sh"})
            fs::copy_file(source / "scripts" / script, root_ / "scripts" / script);
        fs::copy_file(source / "CMakePresets.json", root_ / "CMakePresets.json");
    }
    void TearDown() override { fs::remove_all(root_); }

    Outcome Launch() {
        const fs::path out = root_ / "out.txt", err = root_ / "err.txt";
        const std::string command =
            "'" + (root_ / "scripts" / "ddhost").string() + "' info >'" + out.string() + "' 2>'" + err.string() + "'";
        const int status = std::system(command.c_str());
        // A launcher killed by a signal reports -1. A stream file that was never created reads
        // back as an empty string.
        return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, Slurp(out), Slurp(err)};
    }

    fs::path root_;
};

TEST_F(BrokenTree, AConfigurationErrorReachesTheUser) {
    Write(root_ / "CMakeLists.txt",
          "cmake_minimum_required(VERSION 3.25)\nproject(broken CXX)\n"
          "message(FATAL_ERROR \"this tree cannot be configured\")\n");
    const Outcome r = Launch();
    // Exit 1 with nothing on standard output shows the launcher stopped before running ddhost.
    EXPECT_EQ(r.code, 1);
    EXPECT_EQ(r.out, "");
    EXPECT_THAT(r.err, HasSubstr("this tree cannot be configured"));
    EXPECT_THAT(r.err, HasSubstr("ddhost: the build could not be configured"));
}

TEST_F(BrokenTree, ACompileErrorReachesTheUser) {
    Write(root_ / "CMakeLists.txt",
          "cmake_minimum_required(VERSION 3.25)\nproject(broken CXX)\n"
          "add_executable(ddhost main.cpp)\nadd_custom_target(k4t7_component)\n");
    // Configuration succeeds here, so the failure comes from compiling this undeclared name.
    Write(root_ / "main.cpp", "int main() { return this_name_is_not_declared; }\n");
    const Outcome r = Launch();
    EXPECT_EQ(r.code, 1);
    EXPECT_EQ(r.out, "");
    EXPECT_THAT(r.err, HasSubstr("this_name_is_not_declared"));
    EXPECT_THAT(r.err, HasSubstr("ddhost: the build failed"));
}

}  // namespace
