/*
 * Keeps progress figures by building an entry name from a fixed pattern and a number, then reading
 * or writing one integer under it through OrviUserData. Updates read the old value, change it and
 * write it back, with sums held inside the int range and some counters capped. Nothing is cached
 * here, so the entry names are the only link to saved progress, and changing a pattern loses what
 * was stored under it.
 */
#include "services/OrviDB.h"

#include <climits>
#include <cstdio>
#include <ctime>

#include "services/OrviUserData.h"

namespace {
constexpr int kMaxTrophies = 10;
constexpr int kMaxUsing = 999;
}  // namespace

// Empty by default, in which case today() uses the system clock.
OrviDB::DateSource OrviDB::dateSource_;

void OrviDB::setDateSource(DateSource source) { dateSource_ = std::move(source); }

OrviDB::Date OrviDB::today() {
    if (dateSource_) return dateSource_();
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // tm_mon counts from 0 and tm_year from 1900, so a tm_mon of 11 becomes month 12.
    return {local.tm_mday, local.tm_mon + 1, local.tm_year + 1900};
}

// The format must hold exactly one %d. The longest names built here, such as "MAPSTAR_%d_" with an
// 11-character negative number, take 20 characters and fit the buffer; a longer one would be cut
// short.
std::string OrviDB::name(const char* format, int number) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, format, number);
    return buffer;
}

int OrviDB::read(const std::string& entry) { return OrviUserData::LoadIntData(entry, 0); }

void OrviDB::write(const std::string& entry, int value) { OrviUserData::SaveIntData(entry, value); }

// Adds in 64 bits, because int overflow is undefined: INT_MAX plus 1 gives INT_MAX.
int OrviDB::saturatingAdd(int a, int b) {
    const long long sum = static_cast<long long>(a) + b;
    if (sum > INT_MAX) return INT_MAX;
    if (sum < INT_MIN) return INT_MIN;
    return static_cast<int>(sum);
}

// One leading zero for 9 or less, negatives included.
std::string OrviDB::twoDigits(int value) { return (value <= 9 ? "0" : "") + std::to_string(value); }

int OrviDB::getTrophyTagModule(int module) { return read(name("trophyTag%d", module)); }

void OrviDB::setTrophyTagModule(int module) {
    const std::string entry = name("trophyTag%d", module);
    const int count = read(entry);
    // Also pulls a stored count above the cap back down: 12 becomes 10.
    write(entry, count >= kMaxTrophies ? kMaxTrophies : count + 1);
}

int OrviDB::getUserXP() { return read("UserXP"); }

// A negative amount lowers the total.
void OrviDB::incrementUserXP(int amount) { write("UserXP", saturatingAdd(read("UserXP"), amount)); }

// Records the first start only: once any of the three parts is nonzero, later calls change
// nothing.
void OrviDB::setStartModule(int module) {
    const std::string d = name("start_d%d", module);
    const std::string m = name("start_m%d", module);
    const std::string y = name("start_y%d", module);
    // All three are read, so a record from before encoding is carried over whole.
    const int day = read(d);
    const int month = read(m);
    const int year = read(y);
    if (day != 0 || month != 0 || year != 0) return;
    const Date date = today();
    write(d, date.day);
    write(m, date.month);
    write(y, date.year);
}

// Day 7 and month 12 give "07-12-" followed by the year; a module never started gives "-".
std::string OrviDB::getStartModule(int module) {
    const int d = read(name("start_d%d", module));
    const int m = read(name("start_m%d", module));
    const int y = read(name("start_y%d", module));
    if (d == 0 && m == 0 && y == 0) return "-";
    return twoDigits(d) + "-" + twoDigits(m) + "-" + std::to_string(y);
}

// Adds to the module's running sums instead of replacing them. 3700 seconds are 61 minutes and 40
// seconds, which become 1 hour, 1 minute and 40 seconds.
void OrviDB::setLengthModule(int module, int seconds) {
    const std::string h = name("length_h%d", module);
    const std::string m = name("length_m%d", module);
    const std::string s = name("length_s%d", module);
    const int hoursSum = read(h);
    const int minutesSum = read(m);
    const int secondsSum = read(s);
    int minutes = seconds / 60;
    const int rest = seconds % 60;
    int hours = 0;
    // Exactly 60 minutes stay minutes.
    if (minutes > 60) {
        hours = minutes / 60;
        minutes %= 60;
    }
    write(h, saturatingAdd(hoursSum, hours));
    write(m, saturatingAdd(minutesSum, minutes));
    write(s, saturatingAdd(secondsSum, rest));
}

std::string OrviDB::getLengthModule(int module) {
    return twoDigits(read(name("length_h%d", module))) + ":" + twoDigits(read(name("length_m%d", module))) +
           ":" + twoDigits(read(name("length_s%d", module)));
}

void OrviDB::setUsedModule(int module) {
    const std::string entry = name("used%d", module);
    write(entry, saturatingAdd(read(entry), 1));
}

std::string OrviDB::getUsedModule(int module) { return std::to_string(read(name("used%d", module))) + " X"; }

// Returns true only when a new best was stored. An equal score is no record, and as an unset entry
// reads 0, a first score of 0 is not written.
bool OrviDB::setHighScoresModule(int module, int score) {
    const std::string entry = name("highscore%d", module);
    if (read(entry) >= score) return false;
    write(entry, score);
    return true;
}

int OrviDB::getHighScores(int module) { return read(name("highscore%d", module)); }

std::string OrviDB::getHighScoresModule(int module) { return std::to_string(getHighScores(module)); }

// The key goes to the store as given, so it must not equal a name built here, such as "used3".
void OrviDB::incrementUsing(std::string key) {
    const int count = read(key);
    write(key, count >= kMaxUsing ? kMaxUsing : count + 1);
}

int OrviDB::getUsing(std::string key) { return read(key); }

int OrviDB::getMapState(int map) { return read(name("MAP_%d_", map)); }

int OrviDB::getMapStar(int map) { return read(name("MAPSTAR_%d_", map)); }

// Overwrites without comparing, so a lower value replaces a higher one.
void OrviDB::setMapState(int map, int value) { write(name("MAP_%d_", map), value); }

void OrviDB::setMapStar(int map, int value) { write(name("MAPSTAR_%d_", map), value); }
