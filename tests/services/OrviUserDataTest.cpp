#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/system/Random.h"
#include "engine/system/SettingsStore.h"
#include "services/GlobalVar.h"
#include "services/OrviUserData.h"
#include "tests/services/ServicesStore.h"

namespace kaltest {

namespace {

// The store under the fallback key (122 lower-case letters).
using OrviUserDataTest = kaltest::ServicesStore;

TEST_F(OrviUserDataTest, TextsRoundTripThroughTheCodec) {
    const std::vector<std::string> texts = {
        "",
        "a",
        "resourcespath",
        "-5",
        "/data/user/0/app/files/",
        "/home/dévi/ünïcode/",
        "\x7f\x01\xff\x80",
        std::string(122, 'z'),
    };
    for (const auto& t : texts) {
        SCOPED_TRACE(t);
        EXPECT_EQ(OrviUserData::_DecryptString(OrviUserData::_EncryptString(t, false)), t);
        EXPECT_EQ(OrviUserData::_DecryptString(OrviUserData::_EncryptString(t, true)), t);
    }
}

TEST_F(OrviUserDataTest, NamesEncodeTheSameEveryTimeValuesDoNot) {
    // True selects the fixed separator 'O'. "UserXP" has six bytes, so its name holds six codes
    // and six O's.
    const std::string name = OrviUserData::_EncryptString("UserXP", true);
    EXPECT_EQ(OrviUserData::_EncryptString("UserXP", true), name);
    EXPECT_EQ(name.find_first_not_of("0123456789O"), std::string::npos);
    EXPECT_EQ(std::count(name.begin(), name.end(), 'O'), 6);

    const std::string text(40, 'q');
    // With 40 separators drawn per call, two equal results are practically impossible, though both
    // decode to the same text.
    EXPECT_NE(OrviUserData::_EncryptString(text, false), OrviUserData::_EncryptString(text, false));

    // Value separators come from the first 41 letters only.
    const std::string drawn = OrviUserData::_alphabets.substr(0, 41);
    const std::string value = OrviUserData::_EncryptString(std::string(122, 'q'), false);
    // One separator per byte gives 122 characters that are not digits. A minus sign would count as
    // well, so the figure also shows that no code here is negative.
    EXPECT_EQ(std::count_if(value.begin(), value.end(), [](char c) { return c < '0' || c > '9'; }), 122);
    EXPECT_EQ(value.find_first_not_of("0123456789" + drawn), std::string::npos);
}

TEST_F(OrviUserDataTest, TooLongOrZeroByteTextsAreRefused) {
    // One byte more than the key has.
    EXPECT_THROW(OrviUserData::_EncryptString(std::string(123, 'a'), false), std::out_of_range);
    // The explicit length 3 keeps the zero byte and the 'b'; without it the string would end after
    // "a".
    EXPECT_THROW(OrviUserData::_EncryptString(std::string("a\0b", 3), true), std::out_of_range);
    EXPECT_THROW(OrviUserData::SaveStringData("k", std::string(123, 'a')), std::out_of_range);
    EXPECT_THROW(OrviUserData::SaveIntData(std::string(123, 'k'), 1), std::out_of_range);
    // The refused save raised before it wrote, so the load still gives its default.
    EXPECT_EQ(OrviUserData::LoadStringData("k", "none"), "none");
    OrviUserData::SaveStringData("k", std::string(122, 'a'));
    EXPECT_EQ(OrviUserData::LoadStringData("k", "none"), std::string(122, 'a'));
}

TEST_F(OrviUserDataTest, UndecodableTextsAreRefusedByTheDecoder) {
    // The 122 complete codes use up the key, and "1x" adds a 123rd with no key byte left for it.
    const std::string tooMany = OrviUserData::_EncryptString(std::string(122, 'a'), false) + "1x";
    EXPECT_THROW(OrviUserData::_DecryptString(tooMany), std::out_of_range);
    // Key byte 0 is 's' (115): its own code decodes to a zero byte.
    for (const char* text : {"115x", "200x", "-129x"}) {
        SCOPED_TRACE(text);
        EXPECT_THROW(OrviUserData::_DecryptString(text), std::out_of_range);
    }
    // A code counts only once a separator follows it. The two zeros give the first two key
    // letters, and 12 has no separator behind it.
    EXPECT_EQ(OrviUserData::_DecryptString("0O0O12"), "su");  // trailing digits ignored
}

TEST_F(OrviUserDataTest, TypedValuesRoundTrip) {
    // The smallest int is written as a subtraction because 2147483648 does not fit an int.
    for (const int v : {0, 7, -5, 2147483647, -2147483647 - 1}) {
        OrviUserData::SaveIntData("i", v);
        // The default differs from the stored value, so a load that missed the entry would fail
        // here.
        EXPECT_EQ(OrviUserData::LoadIntData("i", 99), v);
    }
    for (const bool v : {true, false}) {
        OrviUserData::SaveBoolData("b", v);
        EXPECT_EQ(OrviUserData::LoadBoolData("b", !v), v);
    }
    OrviUserData::SaveFloatData("f", 0.1f);
    EXPECT_FLOAT_EQ(OrviUserData::LoadFloatData("f", 5.0f), 0.1f);
    OrviUserData::SaveFloatData("f", 1.2345678f);
    // The expected value is the saved one rounded to six decimals.
    EXPECT_FLOAT_EQ(OrviUserData::LoadFloatData("f", 5.0f), 1.234568f);
    OrviUserData::SaveStringData("", "");
    EXPECT_EQ(OrviUserData::LoadStringData("", "x"), "");
    EXPECT_EQ(OrviUserData::LoadIntData("never", 42), 42);
}

TEST_F(OrviUserDataTest, TypedDecodersReadTheLeadingValue) {
    const auto enc = [](const std::string& t) { return OrviUserData::_EncryptString(t, false); };
    // Reading stops at the first character that cannot belong to the number; "abc" has no digit in
    // front and gives 0.
    EXPECT_EQ(OrviUserData::_DecryptInt(enc("12abc")), 12);
    EXPECT_EQ(OrviUserData::_DecryptInt(enc("abc")), 0);
    EXPECT_FALSE(OrviUserData::_DecryptBool(enc("tru")));
    // Only the start of the text decides, so the "false" further on has no effect.
    EXPECT_TRUE(OrviUserData::_DecryptBool(enc("trueXYZfalse")));
    EXPECT_FLOAT_EQ(OrviUserData::_DecryptFloat(enc("2.5zz")), 2.5f);
    const std::string b = OrviUserData::_DecryptString(OrviUserData::_EncryptBool(false));
    // A bool is stored as its word, three more characters and the word again: 5 + 3 + 5 = 13, with
    // the second "false" at index 8.
    EXPECT_EQ(b.size(), 13u);
    EXPECT_EQ(b.substr(0, 5), "false");
    EXPECT_EQ(b.substr(8), "false");
}

TEST_F(OrviUserDataTest, UseBeforeKeySetUpRaisesOnceThenWorks) {
    // Drops the key that the fixture has just set.
    OrviUserData::resetForTests();
    EXPECT_THROW(
        {
            try {
                OrviUserData::SaveIntData("n", 3);
            } catch (const std::invalid_argument& e) {
                EXPECT_STREQ(e.what(), "Belum di init");
                // Thrown on so that EXPECT_THROW still sees the exception after its message was
                // checked.
                throw;
            }
        },
        std::invalid_argument);
    ASSERT_FALSE(logs.empty());
    EXPECT_EQ(logs.back(), "WARNING : Key Belum di set di awal");
    // This load no longer raises, so the failed call must have left a key in place.
    EXPECT_EQ(OrviUserData::LoadIntData("n", 0), 0);  // the failed save wrote nothing
    OrviUserData::SaveIntData("n", 3);
    EXPECT_EQ(OrviUserData::LoadIntData("n", 0), 3);
}

eng::SettingsStore& settings() { return eng::SettingsStore::getInstance(); }

// Fetches the stored text of a name, still encoded, or "" when there is no entry. The look-up
// works because a name encodes the same way every time.
std::string encodedEntry(const std::string& name) {
    return settings().getString(OrviUserData::_EncryptString(name, true), "");
}

TEST_F(OrviUserDataTest, EntriesAreKeptEncodedAndOutliveARestart) {
    OrviUserData::SaveStringData("resourcespath", "/data/rahasia/");
    const std::string first = encodedEntry("resourcespath");
    OrviUserData::SaveStringData("resourcespath", "/data/rahasia/");
    const std::string second = encodedEntry("resourcespath");
    // The same text saved twice leaves different bytes in the store, as its separators are drawn
    // anew.
    EXPECT_NE(first, second);
    EXPECT_EQ(OrviUserData::_DecryptString(first), OrviUserData::_DecryptString(second));
    OrviUserData::SaveIntData("UserXP", 250);

    reopenStore();
    EXPECT_EQ(OrviUserData::LoadStringData("resourcespath", ""), "/data/rahasia/");
    EXPECT_EQ(OrviUserData::LoadIntData("UserXP", 0), 250);
    std::ifstream in(storeFile());
    const std::string file((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    for (const char* plain : {"resourcespath", "rahasia", "UserXP", "250"}) {
        EXPECT_EQ(file.find(plain), std::string::npos) << plain;
    }
}

TEST_F(OrviUserDataTest, PlainEntriesAreCopiedOnceAndLeftInPlace) {
    struct Case {
        const char* name;
        std::function<void()> writePlain;
        std::function<bool()> loadsOld;  // the load gives the plain value
        std::function<void()> changePlain;
    };
    const Case cases[] = {
        {"USER_LANG", [] { GlobalVar::setLanguage(1); },
         [] { return OrviUserData::LoadIntData("USER_LANG", 0) == 1; }, [] { GlobalVar::setLanguage(0); }},
        {"s", [] { settings().setString("s", "lama"); },
         [] { return OrviUserData::LoadStringData("s", "") == "lama"; },
         [] { settings().setString("s", "baru"); }},
        {"b", [] { settings().setBool("b", true); }, [] { return OrviUserData::LoadBoolData("b", false); },
         [] { settings().setBool("b", false); }},
        {"f", [] { settings().setFloat("f", 2.5f); },
         [] { return OrviUserData::LoadFloatData("f", 0) == 2.5f; }, [] { settings().setFloat("f", 9); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.writePlain();
        EXPECT_TRUE(c.loadsOld());
        EXPECT_NE(encodedEntry(c.name), "");
        c.changePlain();
        EXPECT_TRUE(c.loadsOld()) << "the copied entry wins over the plain one";
    }
    EXPECT_EQ(GlobalVar::getLanguage(), 0) << "the plain entry is still there to change";

    settings().setInt("sama", 4);
    EXPECT_EQ(OrviUserData::LoadIntData("sama", 4), 4);
    EXPECT_EQ(encodedEntry("sama"), "") << "a plain value equal to the default is not copied";
}

// Another instance chose another language after this one started: copying
// the old plain entry into the encoded store must not write it back.
TEST_F(OrviUserDataTest, CopyingAPlainEntryWritesOnlyTheEncodedEntry) {
    settings().setInt("USER_LANG", 1);
    const pid_t other = ::fork();
    ASSERT_GE(other, 0);
    if (other == 0) {
        reopenStore();
        GlobalVar::setLanguage(0);
        ::_exit(0);
    }
    int status = -1;
    ::waitpid(other, &status, 0);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_EQ(OrviUserData::LoadIntData("USER_LANG", 0), 1);
    reopenStore();
    EXPECT_EQ(settings().getInt("USER_LANG", -1), 0);
    EXPECT_EQ(OrviUserData::LoadIntData("USER_LANG", 0), 1);
}

// The resources path is read on every sound: an old plain path longer than
// the key must not make every sound throw.
TEST_F(OrviUserDataTest, APlainValueTooLongToCopyIsReadAsItIs) {
    const std::string path = "/" + std::string(200, 'p') + "/";
    settings().setString("resourcespath", path);
    logs.clear();
    for (int i = 0; i < 3; ++i) EXPECT_EQ(OrviUserData::LoadStringData("resourcespath", ""), path);
    EXPECT_EQ(encodedEntry("resourcespath"), "");
    EXPECT_EQ(settings().getString("resourcespath", ""), path);
    EXPECT_EQ(
        std::count_if(logs.begin(), logs.end(),
                      [](const std::string& l) { return l.find("tidak bisa disalin") != std::string::npos; }),
        1);
    EXPECT_EQ(logs.size(), 1u);
}

TEST_F(OrviUserDataTest, SeparatorsComeFromTheSharedRandomEngine) {
    const std::string text(30, 'q');
    // The same seed gives the same separators. Encoding a value uses up draws, so it also moves
    // the numbers that other users of the engine get next.
    eng::Random::seed(11);
    const std::string once = OrviUserData::_EncryptString(text, false);
    eng::Random::seed(11);
    EXPECT_EQ(OrviUserData::_EncryptString(text, false), once);
    eng::Random::seed(11);
    GlobalVar::getRandom(0, 1000);
    EXPECT_NE(OrviUserData::_EncryptString(text, false), once) << "one draw elsewhere moves the sequence";
}

}  // namespace
}  // namespace kaltest
