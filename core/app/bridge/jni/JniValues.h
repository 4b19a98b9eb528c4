#pragma once
// Java values turned into the core's own and back. Every local reference made here is released
// before the function returns, and every Java exception raised on the way is cleared: the host sees
// none, and the core gets what could be read (a null reads as empty text or an empty record).

#include <string>

#include <jni.h>

#include "core/host/HostRecords.h"

namespace jni {

/// Clears a pending Java exception; true when there was one.
bool clearException(JNIEnv* env);

/// The string's text as UTF-8 (an unpaired surrogate becomes U+FFFD); empty for null.
std::string text(JNIEnv* env, jstring value);

/// A new Java string from UTF-8 text (an invalid byte becomes U+FFFD); null when it cannot be made.
jstring newString(JNIEnv* env, const std::string& utf8);

/// Elements 2i and 2i+1 as key and value; the first value of a repeated key stays. A last key without
/// a value and a pair with a null key are skipped. onPair sees every pair read, kept or not.
template <class OnPair>
HostEventRecord record(JNIEnv* env, jobjectArray pairs, OnPair onPair);
HostEventRecord record(JNIEnv* env, jobjectArray pairs);

/// Calls onElement(element) for each element of a java.util.ArrayList, in order; the element's
/// reference is released after the call. Anything else, null included, is an empty list.
template <class OnElement>
void forEachInList(JNIEnv* env, jobject list, OnElement onElement);

/// Whether value is a Java String[] (null is not).
bool isStringArray(JNIEnv* env, jobject value);

/// A new java.util.HashMap holding the record; null when it cannot be made.
jobject newHashMap(JNIEnv* env, const HostEventRecord& record);

/// Deletes a local reference at the end of a scope.
class LocalRef {
public:
    LocalRef(JNIEnv* newEnv, jobject newRef) : env(newEnv), ref(newRef) {}
    ~LocalRef() {
        if (ref) env->DeleteLocalRef(ref);
    }
    LocalRef(const LocalRef&) = delete;
    LocalRef& operator=(const LocalRef&) = delete;
    [[nodiscard]] jobject get() const { return ref; }
    explicit operator bool() const { return ref != nullptr; }

private:
    JNIEnv* env;
    jobject ref;
};

// ---- templates ----

std::string element(JNIEnv* env, jobjectArray array, jsize index, bool* isNull);

template <class OnPair>
HostEventRecord record(JNIEnv* env, jobjectArray pairs, OnPair onPair) {
    HostEventRecord out;
    if (!pairs) return out;
    jsize length = env->GetArrayLength(pairs);
    for (jsize i = 0; i + 1 < length; i += 2) {
        bool keyIsNull = false;
        std::string key = element(env, pairs, i, &keyIsNull);
        std::string value = element(env, pairs, i + 1, nullptr);
        if (keyIsNull) continue;
        onPair(key, value);
        out.try_emplace(std::move(key), std::move(value));
    }
    return out;
}

struct ArrayListMethods {
    jclass type = nullptr;  // a local reference, released by the caller
    jmethodID size = nullptr;
    jmethodID get = nullptr;
};
ArrayListMethods arrayListMethods(JNIEnv* env);

template <class OnElement>
void forEachInList(JNIEnv* env, jobject list, OnElement onElement) {
    if (!list) return;
    ArrayListMethods methods = arrayListMethods(env);
    LocalRef type(env, methods.type);
    if (!methods.get || !env->IsInstanceOf(list, methods.type)) return;
    jint size = env->CallIntMethod(list, methods.size);
    if (clearException(env)) return;
    for (jint i = 0; i < size; ++i) {
        LocalRef item(env, env->CallObjectMethod(list, methods.get, i));
        if (clearException(env)) return;
        onElement(item.get());
    }
}

}  // namespace jni
