#pragma once
#include <string>

// Screen and event logging to the host's analytics wrapper, one host call
// each. Texts may be null; the host then gets "".
class OrviAnalytics {
public:
    static void logScreen(const char* screenName);
    static void logAction(const char* first, const char* second);
    static void logEvent(std::string eventName);
    static void addEvent(std::string key, std::string value);
    static void addEvent(std::string key, int value);
};
