/*
 * Checks that message texts arrive unchanged, whether the SDL box logs them without a display or a
 * recorder stores them, and that the application version has a strict form.
 */
#include "engine/system/MessageBox.h"

#include <gtest/gtest.h>

#include <cstdio>

#include "SystemTest.h"
#include "engine/system/AppVersion.h"
#include "engine/system/RecordingMessageBox.h"
#include "engine/system/SdlMessageBox.h"

namespace {

class MessageBoxTest : public systemtest::SystemTest {};

TEST_F(MessageBoxTest, HeadlessTheTextsGoToTheLogAsReceived) {
    ASSERT_TRUE(eng::SdlMessageBox::isHeadless());
    eng::SdlMessageBox box;
    // The percent sequences would be altered or read stray arguments if the text were ever used as
    // a format string.
    box.show("Screenshot Captured", "saved 100% to %s %n");
    ASSERT_EQ(logLines.size(), 1u);
    EXPECT_EQ(logLines[0], "MessageBox: Screenshot Captured: saved 100% to %s %n");
}

TEST_F(MessageBoxTest, TheRecorderKeepsTitleMessageAndTime) {
    eng::RecordingMessageBox& box = eng::RecordingMessageBox::install();
    // The recorder stamps messages with the test's clock, moved by hand here, so the time is
    // exactly 1.5.
    advance(1.5);
    eng::MessageBox::shared().show("Connection Failed", "Could not connect\n%d");
    ASSERT_EQ(box.shown().size(), 1u);
    EXPECT_DOUBLE_EQ(box.shown()[0].time, 1.5);
    EXPECT_EQ(box.shown()[0].title, "Connection Failed");
    EXPECT_EQ(box.shown()[0].message, "Could not connect\n%d");
    // The shared box outlives the test, so the recorder is taken out again.
    eng::MessageBox::install(nullptr);
}

TEST(AppVersionTest, IsTheProjectVersion) {
    // Three dot-separated numbers, as CMake's project version gives them.
    const std::string text = eng::AppVersion::text();
    int major = 0, minor = 0, patch = 0, used = 0;
    // %n stores how many characters were read and does not add to the result of 3. For 1.2.3 it
    // gives 5, the whole length; a suffix such as 1.2.3-x would leave it short and fail below.
    ASSERT_EQ(std::sscanf(text.c_str(), "%d.%d.%d%n", &major, &minor, &patch, &used), 3) << text;
    EXPECT_EQ(static_cast<std::size_t>(used), text.size()) << text;
}

}  // namespace
