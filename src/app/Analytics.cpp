/*
 * Forwards the three strings, in this order, through engine::callHost.
 */
#include "app/Analytics.h"

#include "engine/Platform.h"

void flurryLogParams(const std::string& eventName, const std::string& key, const std::string& value) {
    engine::callHost("DeviceUtils", "flurryLogParams", {eventName, key, value});
}
