#include "engine/automation/EventTrace.h"

#include <gtest/gtest.h>

namespace kaltest {
namespace {

TEST(EventTraceTest, QuotedTextKeepsAnEventOnOneLine) {
    const std::pair<std::string, std::string> rows[] = {
        {"", "\"\""},
        {"Halaman 2", "\"Halaman 2\""},
        {"say \"hi\"", "\"say \\\"hi\\\"\""},
        {"C:\\dir", "\"C:\\\\dir\""},
        {"two\nlines\r\tend", "\"two\\nlines\\r\\tend\""},
        {std::string("bell\x07", 5), "\"bell\\u0007\""},
        {"kata \xC3\xA9", "\"kata \xC3\xA9\""},
    };
    for (const auto& [text, quoted] : rows) {
        SCOPED_TRACE(quoted);
        EXPECT_EQ(eng::EventTrace::quote(text), quoted);
    }
}

TEST(EventTraceTest, AWriteTheDiskRefusesIsRememberedAndNothingFollows) {
    eng::EventTrace trace;
    ASSERT_TRUE(trace.open("/dev/full"));
    EXPECT_EQ(trace.failure(), "");
    trace.write("log", "one");
    EXPECT_EQ(trace.failure(), "trace /dev/full could not be written: No space left on device");
    trace.write("log", "two");
    EXPECT_FALSE(trace.close());
    EXPECT_EQ(trace.failure(), "trace /dev/full could not be written: No space left on device")
        << "the first";

    ASSERT_TRUE(trace.open("/dev/null"));
    trace.write("log", "one");
    EXPECT_EQ(trace.failure(), "") << "a new file starts clean";
    EXPECT_TRUE(trace.close());
}

}  // namespace
}  // namespace kaltest
