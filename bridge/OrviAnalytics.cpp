#include "bridge/OrviAnalytics.h"

#include "bridge/HostStaticCall.h"

namespace {

constexpr const char* kFirebase = "com/orvikarya/library/FirebaseWrapper";

}  // namespace

void OrviAnalytics::logScreen(const char* screenName) { HostStaticCall::callVoid(kFirebase, "logScreen", {screenName}); }

void OrviAnalytics::logAction(const char* first, const char* second) {
    HostStaticCall::callVoid(kFirebase, "logEvent", {first, second});
}

void OrviAnalytics::logEvent(std::string eventName) { HostStaticCall::callVoid(kFirebase, "logCustom", {eventName}); }

void OrviAnalytics::addEvent(std::string key, std::string value) {
    HostStaticCall::callVoid(kFirebase, "addToBundle", {key, value});
}

void OrviAnalytics::addEvent(std::string key, int value) {
    HostStaticCall::callVoid(kFirebase, "addToBundle", {key, value});
}
