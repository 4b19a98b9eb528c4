/*
 * Strings cross between Java and the core as UTF-16 units, and the helpers in the unnamed
 * namespace re-encode them here, so JNI's modified UTF-8, which writes characters above U+FFFF as
 * two surrogates, stays out of the core. A JNI call that may throw is followed by clearException
 * before the next one, because most JNI functions must not run with an exception pending. The
 * container helpers build on text and newString and hold their temporary references in LocalRef.
 */
#include "core/app/bridge/jni/JniValues.h"

#include <vector>

namespace jni {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

void appendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += char(c);
    } else if (c < 0x800) {
        out += char(0xC0 | (c >> 6));
        out += char(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += char(0xE0 | (c >> 12));
        out += char(0x80 | ((c >> 6) & 0x3F));
        out += char(0x80 | (c & 0x3F));
    } else {
        out += char(0xF0 | (c >> 18));
        out += char(0x80 | ((c >> 12) & 0x3F));
        out += char(0x80 | ((c >> 6) & 0x3F));
        out += char(0x80 | (c & 0x3F));
    }
}

// A high surrogate carries the upper ten bits of a code point above U+FFFF, and the low one that
// must follow it carries the lower ten.
bool isHigh(char16_t u) {
    return u >= 0xD800 && u <= 0xDBFF;
}
bool isLow(char16_t u) {
    return u >= 0xDC00 && u <= 0xDFFF;
}

std::string utf16ToUtf8(const std::vector<jchar>& units) {
    std::string out;
    out.reserve(units.size());
    for (std::size_t i = 0; i < units.size(); ++i) {
        char16_t u = units[i];
        if (isHigh(u) && i + 1 < units.size() && isLow(units[i + 1])) {
            // Worked example: D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600. The extra
            // increment below skips the low half, which would otherwise come out as a replacement
            // of its own.
            appendUtf8(out, 0x10000 + ((char32_t(u) - 0xD800) << 10) + (char32_t(units[i + 1]) - 0xDC00));
            ++i;
        } else {
            appendUtf8(out, isHigh(u) || isLow(u) ? kReplacement : char32_t(u));
        }
    }
    return out;
}

/// One code point from text at i, advancing i; kReplacement for a byte that starts no valid sequence.
char32_t nextCodePoint(const std::string& text, std::size_t& i) {
    auto byte = [&](std::size_t at) { return static_cast<unsigned char>(text[at]); };
    unsigned char lead = byte(i);
    // The lead byte's top bits tell how many continuation bytes follow; -1 marks a stray
    // continuation byte or a lead that UTF-8 does not use.
    int extra = lead < 0x80 ? 0 : (lead >> 5) == 0x6 ? 1 : (lead >> 4) == 0xE ? 2 : (lead >> 3) == 0x1E ? 3 : -1;
    if (extra <= 0 || i + std::size_t(extra) >= text.size()) {
        ++i;  // a lone byte, or a sequence cut short
        return extra == 0 ? lead : kReplacement;
    }
    // The mask keeps the lead's payload bits: 0x1F for one following byte, 0x0F for two, 0x07 for
    // three.
    char32_t c = lead & (0x3F >> extra);
    for (int k = 1; k <= extra; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80) {
            // Only the lead is consumed, so the byte that broke the sequence gets its own turn: E2
            // 41 42 reads as U+FFFD, "A", "B".
            ++i;
            return kReplacement;
        }
        c = (c << 6) | (byte(i + k) & 0x3F);
    }
    static const char32_t kSmallest[] = {0, 0x80, 0x800, 0x10000};
    i += std::size_t(extra) + 1;
    // Overlong forms, surrogates and values past U+10FFFF are refused although their bytes are
    // well formed. The whole sequence is already consumed, so C0 80 gives one replacement, not
    // two.
    bool valid = c >= kSmallest[extra] && c <= 0x10FFFF && !(c >= 0xD800 && c <= 0xDFFF);
    return valid ? c : kReplacement;
}

std::vector<jchar> utf8ToUtf16(const std::string& text) {
    std::vector<jchar> units;
    units.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        char32_t c = nextCodePoint(text, i);
        if (c >= 0x10000) {
            // The reverse of the pair arithmetic above: 0x1F600 leaves 0xF600, whose upper ten
            // bits give D83D and lower ten DE00.
            c -= 0x10000;
            units.push_back(jchar(0xD800 + (c >> 10)));
            units.push_back(jchar(0xDC00 + (c & 0x3FF)));
        } else {
            units.push_back(jchar(c));
        }
    }
    return units;
}

}  // namespace

bool clearException(JNIEnv* env) {
    if (!env->ExceptionCheck()) return false;
    env->ExceptionClear();
    return true;
}

std::string text(JNIEnv* env, jstring value) {
    if (!value) return {};
    jsize length = env->GetStringLength(value);
    std::vector<jchar> units(std::size_t(length > 0 ? length : 0));
    if (!units.empty()) env->GetStringRegion(value, 0, length, units.data());
    if (clearException(env)) return {};
    return utf16ToUtf8(units);
}

jstring newString(JNIEnv* env, const std::string& utf8) {
    std::vector<jchar> units = utf8ToUtf16(utf8);
    jstring made = env->NewString(units.data(), jsize(units.size()));
    if (clearException(env)) return nullptr;
    return made;
}

// A failed read counts as null as well as giving empty text, so a caller that passes isNull can
// tell both from a real empty string. The cast is unchecked: the array must hold strings.
std::string element(JNIEnv* env, jobjectArray array, jsize index, bool* isNull) {
    LocalRef item(env, env->GetObjectArrayElement(array, index));
    bool failed = clearException(env);
    if (isNull) *isNull = failed || !item;
    return failed ? std::string() : text(env, static_cast<jstring>(item.get()));
}

HostEventRecord record(JNIEnv* env, jobjectArray pairs) {
    return record(env, pairs, [](const std::string&, const std::string&) {});
}

ArrayListMethods arrayListMethods(JNIEnv* env) {
    ArrayListMethods methods;
    methods.type = env->FindClass("java/util/ArrayList");
    if (clearException(env) || !methods.type) return {};
    methods.size = env->GetMethodID(methods.type, "size", "()I");
    // The class reference is handed back even when a method is not found, because the caller has
    // to release it; a null get tells it that the list cannot be read.
    if (clearException(env)) return {methods.type, nullptr, nullptr};
    methods.get = env->GetMethodID(methods.type, "get", "(I)Ljava/lang/Object;");
    if (clearException(env)) return {methods.type, nullptr, nullptr};
    return methods;
}

bool isStringArray(JNIEnv* env, jobject value) {
    if (!value) return false;
    LocalRef type(env, env->FindClass("[Ljava/lang/String;"));
    if (clearException(env) || !type) return false;
    return env->IsInstanceOf(value, static_cast<jclass>(type.get()));
}

// The map comes back as a live local reference that belongs to the caller. An entry whose key or
// value cannot be made is left out, and the rest still go in.
jobject newHashMap(JNIEnv* env, const HostEventRecord& record) {
    LocalRef type(env, env->FindClass("java/util/HashMap"));
    if (clearException(env) || !type) return nullptr;
    auto mapClass = static_cast<jclass>(type.get());
    jmethodID make = env->GetMethodID(mapClass, "<init>", "(I)V");
    if (clearException(env)) return nullptr;
    jmethodID put = env->GetMethodID(mapClass, "put", "(Ljava/lang/Object;Ljava/lang/Object;)Ljava/lang/Object;");
    if (clearException(env)) return nullptr;
    jobject map = env->NewObject(mapClass, make, jint(record.size()));
    if (clearException(env) || !map) return nullptr;
    for (const auto& [key, value] : record) {
        LocalRef javaKey(env, newString(env, key));
        LocalRef javaValue(env, newString(env, value));
        if (!javaKey || !javaValue) continue;
        // put returns the value it replaced as a new local reference; releasing it on each turn
        // keeps a long record from filling the local reference table.
        LocalRef previous(env, env->CallObjectMethod(map, put, javaKey.get(), javaValue.get()));
        clearException(env);
    }
    return map;
}

}  // namespace jni
