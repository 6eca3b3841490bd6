#pragma once
#include <functional>
#include <string>

// A child's progress kept as integer entries of the encoded settings store:
// trophies, experience, first start date, time spent, uses, best scores,
// free-named counters and map places. Every entry reads 0 until written.
class OrviDB {
public:
    OrviDB() = delete;

    struct Date {
        int day = 0;    // 1..31
        int month = 0;  // 1..12
        int year = 0;   // four digits
    };
    using DateSource = std::function<Date()>;

    static int getTrophyTagModule(int module);
    static void setTrophyTagModule(int module);
    static int getUserXP();
    static void incrementUserXP(int amount);
    static void setStartModule(int module);
    static std::string getStartModule(int module);
    static void setLengthModule(int module, int seconds);
    static std::string getLengthModule(int module);
    static void setUsedModule(int module);
    static std::string getUsedModule(int module);
    static bool setHighScoresModule(int module, int score);
    static int getHighScores(int module);
    static std::string getHighScoresModule(int module);
    static void incrementUsing(std::string key);
    static int getUsing(std::string key);
    static int getMapState(int map);
    static int getMapStar(int map);
    static void setMapState(int map, int value);
    static void setMapStar(int map, int value);

    // Where "today" comes from; empty restores the local date.
    static void setDateSource(DateSource source);

private:
    static Date today();
    static std::string name(const char* format, int number);
    static int read(const std::string& entry);
    static void write(const std::string& entry, int value);
    static int saturatingAdd(int a, int b);
    static std::string twoDigits(int value);

    static DateSource dateSource_;
};
