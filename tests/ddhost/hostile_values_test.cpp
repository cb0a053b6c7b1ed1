// ddhost with host values that are not what a device would hold.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "ddhost/runner.h"

namespace {

using ddhost_test::Ddhost;
using ::testing::HasSubstr;

// A text value is any bytes. An entry that copies it (the custom unit of scaled_variable_units)
// still shows, as JSON too, with what is not UTF-8 replaced by U+FFFD.
TEST(DdhostHostileValues, TextThatIsNotUtf8StillShowsAsJson) {
    const std::string set = "scaled_units_string_long=\xff\xfe:String";
    const auto show = Ddhost({"show", "scaled_variable_units", "--json", "--set", set});
    ASSERT_EQ(show.code, 0) << show.err;
    EXPECT_THAT(show.out, HasSubstr("\"Description\": \"\xEF\xBF\xBD\xEF\xBF\xBD\""));
    const auto dump = Ddhost({"dump", "--set", set});
    ASSERT_EQ(dump.code, 0) << dump.err;
    EXPECT_THAT(dump.out, HasSubstr("\"Description\":\"\xEF\xBF\xBD\xEF\xBF\xBD\""));
}

}  // namespace
