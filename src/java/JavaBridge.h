#pragma once

#include <jni.h>

#include <string>
#include <vector>

/// Texts and calls between the library and the Java classes of the package org.bosunvale.
namespace java {

/// Empty for null.
std::string toUtf8(JNIEnv& env, jstring text);

/// Calls a static method that takes only strings and has no result. One that is missing is skipped, and no Java
/// exception stays pending.
void callStatic(JavaVM& machine, const std::string& className, const std::string& method,
                const std::vector<std::string>& texts);

} // namespace java
