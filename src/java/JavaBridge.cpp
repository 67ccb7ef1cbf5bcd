#include "java/JavaBridge.h"

#include "engine/Platform.h"
#include "engine/Utf8.h"

namespace java {
namespace {

constexpr const char* package = "org/bosunvale/";

// The interface's own UTF functions use a modified encoding that garbles characters beyond U+FFFF, so texts cross as
// UTF-16.
jstring toJava(JNIEnv& env, const std::string& text) {
    const std::u16string units = engine::utf8::toUtf16(text);
    return env.NewString(reinterpret_cast<const jchar*>(units.data()), static_cast<jsize>(units.size()));
}

/// Leaves at the first step that raises an exception.
void lookUpAndCall(JNIEnv& env, const std::string& className, const std::string& method,
                   const std::vector<std::string>& texts) {
    const jclass owner = env.FindClass((package + className).c_str());
    if (!owner)
        return;
    std::string signature = "(";
    for (std::size_t i = 0; i < texts.size(); ++i)
        signature += "Ljava/lang/String;";
    const jmethodID id = env.GetStaticMethodID(owner, method.c_str(), (signature + ")V").c_str());
    if (!id)
        return;
    std::vector<jvalue> arguments;
    for (const std::string& text : texts) {
        arguments.push_back({.l = toJava(env, text)});
        if (!arguments.back().l)
            return;
    }
    env.CallStaticVoidMethodA(owner, id, arguments.data());
}

} // namespace

std::string toUtf8(JNIEnv& env, jstring text) {
    if (!text)
        return {};
    std::vector<jchar> units(env.GetStringLength(text));
    env.GetStringRegion(text, 0, static_cast<jsize>(units.size()), units.data());
    return engine::utf8::fromUtf16(std::u16string(units.begin(), units.end()));
}

void callStatic(JavaVM& machine, const std::string& className, const std::string& method,
                const std::vector<std::string>& texts) {
    JNIEnv* env = nullptr;
    if (machine.AttachCurrentThread(reinterpret_cast<void**>(&env), nullptr) != JNI_OK)
        return;
    // The frame takes the references to the class and the texts with it.
    const bool framed = env->PushLocalFrame(static_cast<jint>(texts.size()) + 1) == JNI_OK;
    if (framed)
        lookUpAndCall(*env, className, method, texts);
    if (env->ExceptionCheck()) {
        env->ExceptionClear();
        engine::log("The call of %s.%s was skipped or failed", className.c_str(), method.c_str());
    }
    if (framed)
        env->PopLocalFrame(nullptr);
}

} // namespace java
