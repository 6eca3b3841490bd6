#include "services/archive/ArchiveDisguise.h"

#include "ArchiveTest.h"
#include "services/archive/ArchiveExtractor.h"
#include "services/archive/ArchivePassword.h"

namespace kaltest {

namespace {

using ArchiveDisguiseTest = ArchiveTest;

const std::string kMarker = ArchiveDisguise::kMarker;

// Repeats the alphabet, so the byte at offset n is 'a' + n % 26 and a cut at the wrong place shows
// up in the comparison.
std::string filler(std::size_t n) {
    std::string s;
    for (std::size_t i = 0; i < n; ++i) s += static_cast<char>('a' + i % 26);
    return s;
}

TEST_F(ArchiveDisguiseTest, MarkerIsTakenOutWhereItFirstStandsElseTheFirstSixBytesGo) {
    const std::string body = filler(30000);
    const struct {
        const char* label;
        std::string data;
        std::string restored;
    } cases[] = {
        {"at 0", kMarker + body, body},
        {"at 19999", body.substr(0, 19999) + kMarker + body.substr(19999), body},
        {"first of two", body.substr(0, 10) + kMarker + body.substr(10, 10) + kMarker,
         body.substr(0, 20) + kMarker},
        {"at 20000: too far", body.substr(0, 20000) + kMarker, body.substr(6, 19994) + kMarker},
        {"missing from long data", body, body.substr(6)},
        {"short data holding it", "PK" + kMarker + "xy", "PKxy"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        std::string data = c.data;
        ASSERT_TRUE(ArchiveDisguise::strip(data));
        EXPECT_EQ(data, c.restored);
    }
}

TEST_F(ArchiveDisguiseTest, MissingOrShortArchiveIsLoggedAndNothingWritten) {
    const std::string out = zipPath();
    EXPECT_FALSE(ArchiveDisguise::restoreFile("internal/data/orvi.app", out));
    EXPECT_NE(log().find("missing"), std::string::npos);
    // Neither filler holds the marker, and that is what makes them too short. A small file that
    // does hold it is restored, as the next test shows.
    for (const std::size_t size : {std::size_t{1}, std::size_t{19999}}) {
        SCOPED_TRACE(size);
        clearLog();
        writeFile(dir_ / "res" / "internal" / "data" / "orvi.app", filler(size));
        EXPECT_FALSE(ArchiveDisguise::restoreFile("internal/data/orvi.app", out));
        EXPECT_NE(log().find("too short"), std::string::npos);
    }
    EXPECT_FALSE(fs::exists(out));
}

// The whole road: disguise a real encrypted archive, restore it, extract it
// with the built-in piece and the data file's tail.
TEST_F(ArchiveDisguiseTest, RestoredArchiveExtracts) {
    // The argument is appended to the built-in piece, hence the four extra characters.
    const std::string password = ArchivePassword::make("tail");
    ASSERT_EQ(password.size(), ArchivePassword::kPieceLength + 4);
    EXPECT_EQ(password.substr(ArchivePassword::kPieceLength), "tail");

    const fs::path plain = dir_ / "plain.zip";
    writeEncryptedZip(plain, {{"Resources/gfx/a.png", "PNGDATA"}}, password, false, false);
    const std::string zip = readFile(plain);
    // Offset 9 lies inside the zip's first local header, whose fixed part is 30 bytes long.
    writeFile(dir_ / "res" / "internal" / "data" / "orvi.app", zip.substr(0, 9) + kMarker + zip.substr(9));

    ASSERT_TRUE(ArchiveDisguise::restoreFile("internal/data/orvi.app", zipPath()));
    // Compared before extraction, since a successful unzip with deleteAfter removes the file.
    EXPECT_EQ(readFile(zipPath()), zip);
    ArchiveProgress progress;
    ASSERT_TRUE(ArchiveExtractor::unzipFile(zipPath(), true, password, progress));
    EXPECT_EQ(readFile(data() / "Resources" / "gfx" / "a.png"), "PNGDATA");
}

}  // namespace
}  // namespace kaltest
