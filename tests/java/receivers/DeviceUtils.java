package org.bosunvale;

public final class DeviceUtils {
    public static void flurryLogParams(String event, String key, String value) {
        TestHost.calls.add(event + " " + key + " " + value);
    }
}
