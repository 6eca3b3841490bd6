/*
 * Sends screens, actions and event values to the Firebase wrapper, each as one host call made on
 * the spot with nothing kept on this side.
 */
#include "bridge/OrviAnalytics.h"

#include "bridge/HostClasses.h"
#include "bridge/HostStaticCall.h"

void OrviAnalytics::logScreen(const char* screenName) {
    HostStaticCall::callVoid(HostClass::kFirebase, "logScreen", {screenName});
}

void OrviAnalytics::logAction(const char* first, const char* second) {
    HostStaticCall::callVoid(HostClass::kFirebase, "logEvent", {first, second});
}

void OrviAnalytics::logEvent(std::string eventName) {
    HostStaticCall::callVoid(HostClass::kFirebase, "logCustom", {eventName});
}

void OrviAnalytics::addEvent(std::string key, std::string value) {
    HostStaticCall::callVoid(HostClass::kFirebase, "addToBundle", {key, value});
}

// The int makes the signature "(Ljava/lang/String;I)V", a different host method from the two-text
// addToBundle.
void OrviAnalytics::addEvent(std::string key, int value) {
    HostStaticCall::callVoid(HostClass::kFirebase, "addToBundle", {key, value});
}
