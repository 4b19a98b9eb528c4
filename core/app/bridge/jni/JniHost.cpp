// The host reached through JNI: each Host call becomes a call of the Java host class
// "com/qv/poker/root", found by name and signature. A missing class or method, or one that throws,
// sends nothing and answers the default (empty text, 0).

#include <vector>

#include "core/app/bridge/jni/JniValues.h"
#include "core/host/Host.h"

namespace {

// FindClass wants slashes between the parts of the name, not dots.
constexpr const char* kHostClass = "com/qv/poker/root";
constexpr jint kJniVersion = JNI_VERSION_1_6;

// Set in JNI_OnLoad and cleared in JNI_OnUnload. While it is null currentEnv() gives null, and the
// calls below fall back to their defaults.
JavaVM* javaVm = nullptr;
jclass hostClass = nullptr;      // a global reference, taken where the library's class loader sees it
jobject hostActivity = nullptr;  // a global reference to the running host instance

// A JNIEnv belongs to one thread, so it is fetched for each call and not stored. GetEnv does not
// attach a thread: on one unknown to the Java VM the result is null and the call sends nothing.
JNIEnv* currentEnv() {
    JNIEnv* env = nullptr;
    if (!javaVm || javaVm->GetEnv(reinterpret_cast<void**>(&env), kJniVersion) != JNI_OK) return nullptr;
    return env;
}

/// The host class as a new local reference; null when it cannot be found.
jclass findHostClass(JNIEnv* env) {
    // Hands out a fresh local reference even when the class is cached, so a caller can release
    // what it gets without touching the global one.
    if (hostClass) return static_cast<jclass>(env->NewLocalRef(hostClass));
    // Reached when JNI_OnLoad did not find the class. A failed lookup leaves an exception pending,
    // which has to be cleared before further JNI calls.
    jclass found = env->FindClass(kHostClass);
    return jni::clearException(env) ? nullptr : found;
}

/// A static host method with its class; nothing when either is missing.
struct StaticMethod {
    JNIEnv* env = nullptr;
    jni::LocalRef type;
    jmethodID id = nullptr;

    // Looks up the class, then the method. A missing env, class or method leaves id null.
    StaticMethod(JNIEnv* e, const char* name, const char* signature) : env(e), type(e, e ? findHostClass(e) : nullptr) {
        if (!type) return;
        id = env->GetStaticMethodID(static_cast<jclass>(type.get()), name, signature);
        if (jni::clearException(env)) id = nullptr;
    }
    // id is set only after env and class were found, so this one test vouches for all three and
    // callers need no other.
    explicit operator bool() const { return id != nullptr; }
    [[nodiscard]] jclass cls() const { return static_cast<jclass>(type.get()); }
};

/// Java strings for the arguments of one call, released with it.
class Strings {
public:
    // Needs a valid env, so it is created after the method test.
    explicit Strings(JNIEnv* newEnv) : env(newEnv) {}
    // Without this the local references would stay until control returns to Java, and they could
    // pile up when many calls are made from native code.
    ~Strings() {
        for (jstring s : made)
            if (s) env->DeleteLocalRef(s);
    }
    // A copy would release the same references a second time.
    Strings(const Strings&) = delete;
    Strings& operator=(const Strings&) = delete;
    jstring operator()(const std::string& text) {
        // A failed conversion is stored and returned as null; callers test for it, and the
        // destructor skips it.
        made.push_back(jni::newString(env, text));
        return made.back();
    }

private:
    JNIEnv* env;
    std::vector<jstring> made;
};

// The arguments travel through C varargs, where nothing converts them to the Java signature.
// Callers therefore pass exact JNI types, such as jint(waiting) for "(I)V".
template <class... Args>
void callStaticVoid(const char* name, const char* signature, Args... args) {
    StaticMethod method(currentEnv(), name, signature);
    if (!method) return;
    method.env->CallStaticVoidMethod(method.cls(), method.id, args...);
    // An exception thrown by the Java method would stay pending and upset the next JNI call on
    // this thread.
    jni::clearException(method.env);
}

// Takes one to three texts. Any other number would select the three-text form, which reads
// values[2].
void callStaticVoidText(const char* name, const std::vector<std::string>& texts) {
    // The signature chosen here and the branch that makes the call below both depend on the number
    // of texts and must be changed together.
    StaticMethod method(currentEnv(), name,
                        texts.size() == 1   ? "(Ljava/lang/String;)V"
                        : texts.size() == 2 ? "(Ljava/lang/String;Ljava/lang/String;)V"
                                            : "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V");
    if (!method) return;
    Strings strings(method.env);
    std::vector<jstring> values;
    values.reserve(texts.size());
    for (const auto& text : texts) values.push_back(strings(text));
    // One text that could not be converted cancels the whole call, so Java is not handed a null in
    // its place.
    for (jstring value : values)
        if (!value) return;
    if (values.size() == 1)
        method.env->CallStaticVoidMethod(method.cls(), method.id, values[0]);
    else if (values.size() == 2)
        method.env->CallStaticVoidMethod(method.cls(), method.id, values[0], values[1]);
    else
        method.env->CallStaticVoidMethod(method.cls(), method.id, values[0], values[1], values[2]);
    jni::clearException(method.env);
}

// The reference is wrapped first, so it is covered on both paths, and the exception is cleared
// before the text is read.
std::string textAnswer(JNIEnv* env, jobject answer) {
    jni::LocalRef held(env, answer);
    if (jni::clearException(env)) return {};
    return jni::text(env, static_cast<jstring>(held.get()));
}

std::string callStaticText(const char* name) {
    StaticMethod method(currentEnv(), name, "()Ljava/lang/String;");
    if (!method) return {};
    return textAnswer(method.env, method.env->CallStaticObjectMethod(method.cls(), method.id));
}

int callStaticInt(const char* name) {
    StaticMethod method(currentEnv(), name, "()I");
    if (!method) return 0;
    jint answer = method.env->CallStaticIntMethod(method.cls(), method.id);
    // After an exception the returned number means nothing, so 0 takes its place. A caller cannot
    // tell this from a 0 that Java answered.
    return jni::clearException(method.env) ? 0 : answer;
}

/// An instance method of the host activity, with its arguments already made.
template <class... Args>
void callActivity(JNIEnv* env, const char* name, const char* signature, Args... args) {
    // Before nativeAttachHost has supplied an instance, instance calls are dropped without a sign.
    if (!env || !hostActivity) return;
    jni::LocalRef type(env, findHostClass(env));
    if (!type) return;
    jmethodID id = env->GetMethodID(static_cast<jclass>(type.get()), name, signature);
    if (jni::clearException(env) || !id) return;
    // The method id belongs to the host class, and JNI leaves its use on an unrelated object
    // undefined. nativeAttachHost takes any object, so the test is made here.
    if (!env->IsInstanceOf(hostActivity, static_cast<jclass>(type.get()))) return;
    env->CallVoidMethod(hostActivity, id, args...);
    jni::clearException(env);
}

// Tests env and instance before the map is built, to spare that work when nobody can receive it.
void handOver(const char* name, const HostCommand& record) {
    JNIEnv* env = currentEnv();
    if (!env || !hostActivity) return;
    jni::LocalRef map(env, jni::newHashMap(env, record));
    if (!map) return;
    // The signature names Object, not a map type, and JNI matches it exactly: the Java method has
    // to declare its parameter as Object.
    callActivity(env, name, "(Ljava/lang/Object;)V", map.get());
}

// Calls follow two routes. Those that carry a record, and startAlarm, go to the attached instance;
// the others are static methods and work without one.
class JniHost final : public Host {
public:
    void callFromC(const HostCommand& record) override { handOver("callFromC", record); }
    void callFromCForCamera(const HostCommand& record) override { handOver("callFromCForCamera", record); }
    void callVoiceRecognizeMethod(const HostCommand& record) override { handOver("callVoiceRecognizeMethod", record); }
    void callScreenShotFxn(const HostCommand& record) override { handOver("callScreenShotFxn", record); }
    void callInappPurchaseMethod(const HostCommand& record) override { handOver("callInappPurchaseMethod", record); }
    void startAlarm() override { callActivity(currentEnv(), "startAlarm", "()V"); }

    std::string getDeviceID() override { return callStaticText("getDeviceID"); }
    std::string getDeviceTokenID() override { return callStaticText("getDeviceTokenID"); }
    std::string checkConnectionStatus() override { return callStaticText("checkConnectionStatus"); }
    // Written out because callStaticText() serves methods without arguments.
    std::string getMainStringClockId(const std::string& epochSeconds) override {
        StaticMethod method(currentEnv(), "getMainStringClockId", "(Ljava/lang/String;)Ljava/lang/String;");
        if (!method) return {};
        Strings strings(method.env);
        jstring argument = strings(epochSeconds);
        if (!argument) return {};
        return textAnswer(method.env, method.env->CallStaticObjectMethod(method.cls(), method.id, argument));
    }
    int checkStoragePermission() override { return callStaticInt("checkStoragePermission"); }
    int checkLocationsPermissions() override { return callStaticInt("checkLocationsPermissions"); }
    void requestLocationPermission() override { callStaticVoid("requestLocationPermission", "()V"); }
    void getCurrentLocation() override { callStaticVoid("getCurrentLocation", "()V"); }
    void getUserLocaction() override { callStaticVoid("getUserLocaction", "()V"); }
    void getUserBornDate() override { callStaticVoid("getUserBornDate", "()V"); }
    void speechToTextCall() override { callStaticVoid("speechToTextCall", "()V"); }
    void getNotificationType() override { callStaticVoid("getNotificationType", "()V"); }
    void loadRewardedVideoAd() override { callStaticVoid("loadRewardedVideoAd", "()V"); }
    void showRewardVideoAd() override { callStaticVoid("showRewardVideoAd", "()V"); }
    void changeWatchVideoCall(int waiting) override { callStaticVoid("changeWatchVideoCall", "(I)V", jint(waiting)); }
    void shareAppication(const std::string& text) override { callStaticVoidText("shareAppication", {text}); }
    void copyToClipboard(const std::string& text) override { callStaticVoidText("copyToClipboard", {text}); }
    void setFirebaseEvent(const std::string& a, const std::string& b, const std::string& c) override {
        callStaticVoidText("setFirebaseEvent", {a, b, c});
    }
    void setFirebaseScreen(const std::string& screen, const std::string& kind) override {
        callStaticVoidText("setFirebaseScreen", {screen, kind});
    }
    void callFromCForUploadFbPhoto(const std::string& a, const std::string& b) override {
        callStaticVoidText("callFromCForUploadFbPhoto", {a, b});
    }
    void setAutoRotateCall(int a, int b) override { callStaticVoid("setAutoRotateCall", "(II)V", jint(a), jint(b)); }
    void changeOrientationCall(int portrait) override {
        callStaticVoid("changeOrientationCall", "(I)V", jint(portrait));
    }
    // pixels must hold width times height values, 12 for a picture of 4 by 3. Java receives its
    // own copy, so the buffer is needed only until this returns.
    void detectFace(const int* pixels, int width, int height) override {
        StaticMethod method(currentEnv(), "detectFace", "([III)V");
        if (!method || !pixels || width <= 0 || height <= 0) return;
        jsize count = jsize(width) * jsize(height);
        jni::LocalRef array(method.env, method.env->NewIntArray(count));
        // Creating the array can fail for lack of memory, which gives null and a pending
        // exception; the picture is then skipped.
        if (jni::clearException(method.env) || !array) return;
        method.env->SetIntArrayRegion(static_cast<jintArray>(array.get()), 0, count,
                                      reinterpret_cast<const jint*>(pixels));
        if (jni::clearException(method.env)) return;
        method.env->CallStaticVoidMethod(method.cls(), method.id, array.get(), jint(width), jint(height));
        jni::clearException(method.env);
    }
};

// A static object, because Host::install() keeps a bare pointer to it.
JniHost jniHost;

}  // namespace

// The host class is found here, where the loader of the class that loaded the library sees it; the
// host's later calls may come on threads whose loader does not.
extern "C" JNIEXPORT jint JNI_OnLoad(JavaVM* vm, void*) {
    // Has to come first, since currentEnv() reads it.
    javaVm = vm;
    JNIEnv* env = currentEnv();
    // The library still loads, but no host is installed, so the core keeps its silent one.
    if (!env) return kJniVersion;
    jclass found = env->FindClass(kHostClass);
    if (!jni::clearException(env) && found) {
        // The local reference ends when this function returns, so the class is kept through a
        // global one. If it was not found, hostClass stays null and findHostClass() tries again at
        // each call.
        hostClass = static_cast<jclass>(env->NewGlobalRef(found));
        env->DeleteLocalRef(found);
    }
    Host::install(&jniHost);
    return kJniVersion;
}

extern "C" JNIEXPORT void JNI_OnUnload(JavaVM*, void*) {
    // Comes first, so that the core is back on its silent host before the references are dropped.
    Host::install(nullptr);
    // The env has to be fetched while javaVm is still set; it is cleared last.
    JNIEnv* env = currentEnv();
    if (env && hostClass) env->DeleteGlobalRef(hostClass);
    if (env && hostActivity) env->DeleteGlobalRef(hostActivity);
    hostClass = nullptr;
    hostActivity = nullptr;
    javaVm = nullptr;
}

/// The running host instance, on which the instance methods are called; kept until the next one.
extern "C" JNIEXPORT void JNICALL Java_com_qv_poker_root_nativeAttachHost(JNIEnv* env, jobject activity) {
    // Releasing the former reference lets the old instance be collected. This holds even when the
    // same object is attached again, because the parameter is a reference of its own.
    if (hostActivity) env->DeleteGlobalRef(hostActivity);
    // The global reference keeps the instance alive beyond this call. Null detaches it, and
    // instance calls then do nothing until the next attach.
    hostActivity = activity ? env->NewGlobalRef(activity) : nullptr;
}
