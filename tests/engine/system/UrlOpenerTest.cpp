/*
 * Checks which web addresses are let through and how they reach the program that opens them. The
 * first test installs a recording opener behind UrlOpener::getInstance() and compares what it
 * recorded with a table. The second starts a real child process, a shell script written to a
 * temporary folder, and reads back the arguments it was given.
 */
#include "engine/system/UrlOpener.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <thread>

#include "SystemTest.h"
#include "engine/system/RecordingUrlOpener.h"
#include "engine/system/XdgUrlOpener.h"

namespace kaltest {

namespace fs = std::filesystem;

namespace {

using eng::RecordingUrlOpener;
using eng::UrlOpener;

class UrlOpenerTest : public SystemTest {};

TEST_F(UrlOpenerTest, OnlyPlainHttpAndHttpsAddressesAreOpened) {
    struct Row {
        std::string url;
        bool opens;
    };
    // The last row passes an explicit length, because a string built from the literal alone would
    // end at the NUL: 21 characters of address plus the NUL make 22.
    const Row rows[] = {
        {"https://example.test/apps?lang=id", true},
        {"http://example.test", true},
        {"HTTPS://EXAMPLE.TEST/", true},
        {"https://example.test/a b;$(rm -rf x)&c='1'", true},  // goes out as one argument, no shell
        {"", false},
        {"https://", false},
        {"ftp://example.test", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"httpsx://example.test", false},
        {"example.test", false},
        {"-https://example.test", false},
        {"--help", false},
        {" https://example.test", false},
        {"https://example.test/\nline", false},
        {"https://example.test/\tx", false},
        {"https://example.test/\x7f", false},
        {std::string("https://example.test/\0x", 22), false},
    };
    RecordingUrlOpener& opener = RecordingUrlOpener::install();
    int refused = 0;
    for (const Row& r : rows) {
        SCOPED_TRACE(r.url);
        // Comparing with the size before the call shows that a refused address records nothing and
        // an accepted one adds exactly one entry.
        const std::size_t before = opener.opened().size();
        EXPECT_EQ(UrlOpener::getInstance().open(r.url), r.opens);
        EXPECT_EQ(opener.opened().size(), before + (r.opens ? 1 : 0));
        if (r.opens) {
            EXPECT_EQ(opener.opened().back().url, r.url);
        }
        // Adds one for each refused row, so that the log must hold one refusal line per row and no
        // more.
        refused += !r.opens;
    }
    EXPECT_EQ(countLogged("refused a web address"), refused);
    UrlOpener::install(nullptr);
}

TEST_F(UrlOpenerTest, TheOpenerProgramGetsTheAddressAsItsOneArgument) {
    // The process id in the name keeps test processes running at the same time out of each other's
    // folder.
    const fs::path dir = fs::temp_directory_path() / ("kal_url_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    const fs::path script = dir / "opener.sh";
    const fs::path out = dir / "args.txt";
    // The script writes the argument count and then each argument, all followed by a bar. It fills
    // a .part file and renames it, so the wait below cannot see args.txt half written. The stream
    // is a temporary and closes at the end of the statement, before the script is run.
    std::ofstream(script) << "#!/bin/sh\nprintf '%s|' \"$#\" \"$@\" > '" << out.string() << ".part'\nmv '"
                          << out.string() << ".part' '" << out.string() << "'\n";
    fs::permissions(script, fs::perms::owner_all);

    const std::string url = "https://example.test/a b;echo x>$HOME/y&c='1'";
    eng::XdgUrlOpener opener(script.string());
    ASSERT_TRUE(opener.open(url));
    // The script runs in its own process and may finish after open() has returned, so its result
    // is awaited for up to 500 times 10 ms, about five seconds.
    for (int i = 0; i < 500 && !fs::exists(out); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    std::ifstream in(out);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()),
              "1|" + url + "|");

    // A program that cannot be started has to be reported to the caller as false, not only in the
    // log.
    eng::XdgUrlOpener missing((dir / "no-such-program").string());
    EXPECT_FALSE(missing.open(url));
    EXPECT_EQ(countLogged("could not start"), 1);
    fs::remove_all(dir);
}

}  // namespace
}  // namespace kaltest
