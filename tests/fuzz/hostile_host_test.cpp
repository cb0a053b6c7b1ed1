// The hostile hosts of the fuzz targets, in the normal suites: every kept input replays cleanly,
// and every request of the whole device survives each edge value of every subtype.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "frame/dd_data_model.h"
#include "fuzz/decisions.h"
#include "fuzz/harness.h"

namespace {

namespace fs = std::filesystem;

std::vector<std::pair<std::string, std::vector<std::uint8_t>>> Corpus(const std::string& target) {
    std::vector<std::pair<std::string, std::vector<std::uint8_t>>> inputs;
    for (const auto& entry : fs::directory_iterator(fs::path(K4T7_SOURCE_DIR) / "fuzz" / "corpus" / target)) {
        std::ifstream f(entry.path(), std::ios::binary);
        inputs.emplace_back(entry.path().filename().string(),
                            std::vector<std::uint8_t>(std::istreambuf_iterator<char>(f), {}));
    }
    EXPECT_FALSE(inputs.empty()) << target;
    return inputs;
}

TEST(FuzzCorpus, EveryKeptInputReplaysCleanly) {
    for (const auto& [name, bytes] : Corpus("items")) {
        SCOPED_TRACE("items/" + name);
        (void)fuzz::HostileItems(bytes.data(), bytes.size());
    }
    for (const auto& [name, bytes] : Corpus("methods")) {
        SCOPED_TRACE("methods/" + name);
        EXPECT_FALSE(fuzz::HostileMethod(bytes.data(), bytes.size()).boundReached);
    }
    for (const auto& [name, bytes] : Corpus("ddhost")) {
        SCOPED_TRACE("ddhost/" + name);
        EXPECT_TRUE(fuzz::DdhostInput(bytes.data(), bytes.size()));
    }
}

// A registered host whose variables all hand out one value (the one it holds: Empty, by default).
struct Answering {
    explicit Answering(std::optional<host::Variant> v = std::nullopt) {
        h.SetModel(model);
        h.RegisterAll();
        if (v) h.Log().SetValueSource([v](const std::string&, const host::Variant&) { return *v; });
    }
    memhost::Host h;
    std::shared_ptr<frame::DDDataModel> model = std::make_shared<frame::DDDataModel>();
};

TEST(HostileValues, EveryRequestSurvivesEachEdgeValueOfEverySubtype) {
    for (const auto& value : fuzz::Special()) {
        SCOPED_TRACE(value.Describe());
        Answering a(value);
        std::size_t failed = 0;
        for (const auto& r : fuzz::Requests()) {
            if (fuzz::Run(a.h, *a.model, r)) ++failed;
            a.h.Log().Clear();
        }
        // A number of any size is compared or shown, never refused; Null, text and objects cannot
        // stand for a number or a text everywhere, so some requests end with a failure, never all.
        if (value.IsNumeric()) {
            EXPECT_EQ(failed, 0u);
        } else {
            EXPECT_LT(failed, fuzz::Requests().size());
        }
    }
}

// Each object that a request's host calls hand back goes missing in turn: the request ends with a
// failure or carries on without it, and never touches what it did not get.
TEST(MissingObjects, EachObjectARequestIsHandedMayBeMissing) {
    Answering a;
    std::size_t handedBack = 0, missingAt = 0, runs = 0;
    a.h.Log().SetMissingObjects([&](const memhost::Call&) { return ++handedBack == missingAt; });
    for (const auto& r : fuzz::Requests()) {
        SCOPED_TRACE(r.name);
        missingAt = 0;
        handedBack = 0;
        ASSERT_FALSE(fuzz::Run(a.h, *a.model, r)) << "a clean request fails";
        const std::size_t objects = handedBack;
        for (missingAt = 1; missingAt <= objects; ++missingAt, ++runs) {
            handedBack = 0;
            (void)fuzz::Run(a.h, *a.model, r);
            a.h.Log().Clear();
        }
    }
    EXPECT_GT(runs, fuzz::Requests().size());
}

// Registration gets four objects back for each item (its object, its reference, the container,
// the object's generic view): the one that is missing ends the Init member with a failure, and
// the items registered before it stay.
TEST(MissingObjects, RegistrationEndsAtTheMissingObjectAndKeepsWhatCameBefore) {
    for (std::size_t missingAt = 1; missingAt <= 12; ++missingAt) {
        SCOPED_TRACE(missingAt);
        memhost::Host h;
        frame::DDDataModel model;
        std::size_t handedBack = 0;
        h.Log().SetMissingObjects([&](const memhost::Call&) { return ++handedBack == missingAt; });
        EXPECT_THROW(model.InitCommands(h.ComponentModel(), h.commandList, h.relationList), host::Failure);
        EXPECT_EQ(h.Items().items.size(), (missingAt - 1) / 4);
    }
}

}  // namespace
