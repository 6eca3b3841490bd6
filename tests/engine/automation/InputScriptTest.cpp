#include "engine/automation/InputScript.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/automation/RunOptions.h"

namespace kaltest {
namespace {

using Kind = eng::ScriptedInput::Kind;

TEST(InputScriptTest, ReadsEachEventForm) {
    struct Row {
        const char* line;
        double time;
        Kind kind;
        eng::Vec2 at;
        std::optional<eng::Vec2> to;
        bool cancel = false;
    };
    const Row rows[] = {
        {"0.5:touch 512 384", 0.5, Kind::Touch, {512, 384}, std::nullopt},
        {"2 touch 10.5 -3", 2, Kind::Touch, {10.5f, -3}, std::nullopt},
        {"1:touch 1 2 move 30 40", 1, Kind::Touch, {1, 2}, eng::Vec2{30, 40}},
        {"1:touch 1 2 cancel", 1, Kind::Touch, {1, 2}, std::nullopt, true},
        {"1:touch 1 2 move 30 40 cancel", 1, Kind::Touch, {1, 2}, eng::Vec2{30, 40}, true},
        {"3:key back", 3, Kind::BackKey, {}, std::nullopt},
        {"4\tbackground", 4, Kind::Background, {}, std::nullopt},
        {"0:foreground  ", 0, Kind::Foreground, {}, std::nullopt},
        {"5 webview link vexlor:exit?x=1", 5, Kind::WebViewLink, {}, std::nullopt},
        {"1e1:touch -1.5e2 1E5 move 100000 -1e+5",
         10,
         Kind::Touch,
         {-150, 100000},
         eng::Vec2{100000, -100000}},
        {"0.000 touch 0.5 -0", 0, Kind::Touch, {0.5f, 0}, std::nullopt},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.line);
        std::string error;
        const auto input = eng::InputScript::parseLine(row.line, error);
        ASSERT_TRUE(input) << error;
        EXPECT_EQ(input->time, row.time);
        EXPECT_EQ(input->kind, row.kind);
        EXPECT_EQ(input->at, row.at);
        EXPECT_EQ(input->moveTo, row.to);
        EXPECT_EQ(input->cancel, row.cancel);
        EXPECT_EQ(input->url, row.kind == Kind::WebViewLink ? "vexlor:exit?x=1" : "");
    }

    for (const char* bad : {"touch 1 2",
                            "-1:background",
                            "x:background",
                            "1:touch 1",
                            "1:touch 1 y",
                            "1:touch 1 2 move 3",
                            "1:touch 1 2 drag 3 4",
                            "1:touch 1 2 cancel now",
                            "1:touch 1 2 cancel move 3 4",
                            "1:webview link",
                            "1:webview load x",
                            "1:webview link a b",
                            "1:key home",
                            "1:key",
                            "1:background now",
                            "1:jump",
                            "1:",
                            "1.5",
                            "inf:background",
                            "nan:background",
                            "0x2:background",
                            "1e10:background",
                            " 1:background",
                            "+1:background",
                            ".5:background",
                            "1.:background",
                            "1:touch nan nan",
                            "1:touch inf -inf",
                            "1:touch 0x10 2",
                            "1:touch 1 2e",
                            "1:touch 100001 0",
                            "1:touch 1 2 move -1e6 0",
                            "1:touch 1 2 move 3 1e999"}) {
        SCOPED_TRACE(bad);
        std::string error;
        EXPECT_FALSE(eng::InputScript::parseLine(bad, error));
        EXPECT_FALSE(error.empty());
    }
}

TEST(InputScriptTest, ALongLineIsRefusedAndQuotedShort) {
    std::string error;
    const std::string event = "1:webview link http://example.org/";
    const std::string longest = event + std::string(eng::InputScript::kMaxLineBytes - event.size(), 'a');
    EXPECT_TRUE(eng::InputScript::parseLine(longest, error)) << error.substr(0, 200);
    EXPECT_FALSE(eng::InputScript::parseLine(longest + "a", error));
    EXPECT_EQ(error, "a line over 4096 bytes: \"" + longest.substr(0, 80) + "\"...");
    EXPECT_FALSE(eng::InputScript::parseLine("1:touch 1 2 " + std::string(3000, '\t') + "now", error));
    EXPECT_LT(error.size(), 300u) << "at most 80 characters of the line: " << error.substr(0, 400);

    const std::pair<std::string, std::string> excerpts[] = {
        {"say \"hi\"\n", "\"say \\\"hi\\\"\\n\""},
        {std::string(80, 'x'), "\"" + std::string(80, 'x') + "\""},
        {std::string(79, 'x') + "\xC3\xA9\xC3\xA9", "\"" + std::string(79, 'x') + "\xC3\xA9\"..."},
    };
    for (const auto& [text, shown] : excerpts) {
        SCOPED_TRACE(shown);
        EXPECT_EQ(eng::InputScript::excerpt(text), shown)
            << "whole characters, quoted as the trace quotes text";
    }
}

TEST(InputScriptTest, OptionsGatherScriptAndSingleEventsByTime) {
    const auto dir = std::filesystem::temp_directory_path() / ("kal_script_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const std::string script = (dir / "run.txt").string();
    const std::string broken = (dir / "broken.txt").string();
    std::ofstream(script) << "# start\n\n3 foreground\r\n  1 touch 5 6\n";
    std::ofstream(broken) << "1 background\n2 fly\n";

    std::string error;
    auto o = eng::RunOptions::parse({"--at", "2:key back", "--script", script, "--trace", "t.txt", "--dump",
                                     "5:b.json", "--dump", "0.5:a.json", "--at", "1:background"},
                                    error);
    ASSERT_TRUE(o) << error;
    EXPECT_TRUE(o->automated());
    std::vector<std::pair<double, Kind>> order;
    for (const auto& input : o->inputs) order.emplace_back(input.time, input.kind);
    const std::vector<std::pair<double, Kind>> expected = {
        {1, Kind::Touch}, {1, Kind::Background}, {2, Kind::BackKey}, {3, Kind::Foreground}};
    EXPECT_EQ(order, expected) << "by time; at equal times in the order given";
    EXPECT_EQ(o->trace, "t.txt");
    ASSERT_EQ(o->dumps.size(), 2u);
    EXPECT_EQ(o->dumps[0], std::make_pair(0.5, std::string("a.json")));

    auto plain = eng::RunOptions::parse({"--headless", "--quit-after", "1"}, error);
    ASSERT_TRUE(plain);
    EXPECT_FALSE(plain->automated()) << "without these options a run is unchanged";

    const std::vector<std::vector<std::string>> bad = {
        {"--script", broken},        {"--script", (dir / "missing.txt").string()},
        {"--at", "soon:background"}, {"--dump", "1"},
        {"--dump", "x:a.json"},      {"--trace"}};
    for (const auto& args : bad) {
        SCOPED_TRACE(args.back());
        error.clear();
        EXPECT_FALSE(eng::RunOptions::parse(args, error));
        EXPECT_FALSE(error.empty());
    }
    EXPECT_EQ(eng::RunOptions::parse({"--script", broken}, error), std::nullopt);
    EXPECT_NE(error.find("broken.txt:2"), std::string::npos) << error;
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace kaltest
