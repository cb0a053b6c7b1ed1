// The notation of the command tables that the command tests hold the host's objects against: a
// command's number, operation, request and reply items in wire order, and response codes.
#pragma once

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "tests/commands/fixture.h"

namespace commands_test {

struct Code {
    std::int32_t number;
    std::int32_t type;
    std::string english;  // the key of its whole description
};

// The items are texts as Items() gives them, or a notation of the test that names a reference
// expression.
struct Case {
    std::string name;
    std::int32_t number;
    std::int32_t operation;
    std::vector<std::string> request;
    std::vector<std::string> reply;
    std::vector<Code> codes;
};

inline void PrintTo(const Case& c, std::ostream* os) {
    *os << c.name;
}

inline Ptr<memhost::Transaction> OnlyTransaction(const Ptr<memhost::Command>& cmd) {
    auto list = As<memhost::TransactionList>(cmd->transactions);
    EXPECT_EQ(list->items.size(), 1u);
    return As<memhost::Transaction>(list->items.at(0));
}

// Number, operation and the one transaction's number as the table gives them, and the response
// codes in order, each with its type, its whole description and an empty help.
inline void ExpectNumberOperationAndCodes(const Ptr<memhost::Command>& cmd, const Case& c,
                                          const std::function<std::string(const std::string&)>& whole) {
    EXPECT_EQ(cmd->number, c.number);
    EXPECT_EQ(cmd->operation, c.operation);
    EXPECT_EQ(OnlyTransaction(cmd)->number, 0);
    auto codes = As<memhost::ResponseCodeList>(cmd->responseCodes);
    ASSERT_EQ(codes->items.size(), c.codes.size());
    for (std::size_t i = 0; i < c.codes.size(); ++i) {
        auto code = As<memhost::ResponseCode>(codes->items[i]);
        EXPECT_EQ(code->number, c.codes[i].number) << i;
        EXPECT_EQ(code->type, c.codes[i].type) << i;
        EXPECT_EQ(code->description, whole(c.codes[i].english)) << i;
        EXPECT_EQ(code->help, "") << i;
    }
}

}  // namespace commands_test
