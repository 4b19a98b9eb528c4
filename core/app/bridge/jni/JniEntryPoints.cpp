// The native functions the Java host class declares. Each copies its Java values into the core's own
// and hands them to HostEvents; it keeps nothing and calls nothing back.

#include "core/app/bridge/HostEvents.h"
#include "core/app/bridge/jni/JniValues.h"
#include "engine/io/Log.h"

namespace {

// Looked up anew for each event, so a newly installed receiver gets the very next one.
HostEvents& events() {
    return HostEvents::current();
}

/// Each element of a Java list that is a String[], as one record.
HostEventRecords records(JNIEnv* env, jobject list) {
    // Elements of another type are skipped, so positions in the result can differ from those in
    // the Java list: a String[], an Integer and a String[] give two records.
    HostEventRecords out;
    jni::forEachInList(env, list, [&](jobject item) {
        if (jni::isStringArray(env, item)) out.push_back(jni::record(env, static_cast<jobjectArray>(item)));
    });
    return out;
}

/// The first String[] of a Java list, as a record; none when the list has no such first element.
bool firstRecord(JNIEnv* env, jobject list, HostEventRecord& out) {
    // out is written only when the result is true.
    bool found = false, first = true;
    jni::forEachInList(env, list, [&](jobject item) {
        // The type test must come before the cast, which checks nothing itself.
        if (first && jni::isStringArray(env, item)) {
            out = jni::record(env, static_cast<jobjectArray>(item));
            found = true;
        }
        // Cleared after the first element whatever its type, so a String[] in second place does
        // not count. The walk still runs to the end of the list.
        first = false;
    });
    return found;
}

std::string text(JNIEnv* env, jstring value) {
    return jni::text(env, value);
}

}  // namespace

extern "C" {

// Java finds these functions by their exported names, made up of package com.qv.poker, class root
// and the method name. A rename on one side alone breaks the link, and extern "C" keeps the names
// unmangled.
JNIEXPORT void JNICALL Java_com_qv_poker_root_nativeCallToCPPWithMAP(JNIEnv* env, jobject, jobjectArray pairs) {
    events().event(jni::record(env, pairs));
}

// The command is the last "cmd" value met in the whole list, even where a record keeps an earlier one.
JNIEXPORT void JNICALL Java_com_qv_poker_root_nativeCallToCPPWithMAPStringArray(JNIEnv* env, jobject, jobject list) {
    eng::Log::debug("main", "POKER :: LOBBY DATA DEBUGG::JNI 1");
    // Lives outside the walk so that one command covers the whole list. It stays empty when no
    // record has a "cmd" key.
    std::string command;
    HostEventRecords out;
    jni::forEachInList(env, list, [&](jobject item) {
        if (!jni::isStringArray(env, item)) return;
        out.push_back(
            jni::record(env, static_cast<jobjectArray>(item), [&](const std::string& key, const std::string& value) {
                // The callback sees the pairs as they are read. With "getLobbies" in the first
                // record and "game-over" in the second, the whole list is delivered as
                // "game-over".
                if (key == "cmd") command = value;
            }));
    });
    eng::Log::debug("main", "POKER :: Get Lobbies DEBUGG::JNI ");
    events().eventList(std::move(out), std::move(command));
}

// A table whose list is empty has no table record and is left out.
JNIEXPORT void JNICALL Java_com_qv_poker_root_nativeCallToCPPWithMAPArray(JNIEnv* env, jobject, jobject list) {
    eng::Log::debug("main", "POKER :: User Joined DEBUGG::JNI 0");
    LobbyTableList tables;
    jni::forEachInList(env, list, [&](jobject table) {
        // The data is three levels deep: the outer list holds tables, a table is a list, and its
        // elements are String[] records.
        HostEventRecords tableRecords = records(env, table);
        // Thanks to this test an entry in tables has at least one record.
        if (!tableRecords.empty()) tables.push_back(std::move(tableRecords));
    });
    eng::Log::debug("main", "POKER :: User Joined DEBUGG::JNI ");
    events().lobbyTables(std::move(tables));
}

// Element 0 holds the users; each later element gives one extra from its first array.
JNIEXPORT void JNICALL Java_com_qv_poker_root_nativeCallToCPPWithArrayList(JNIEnv* env, jobject, jobject list) {
    HostEventRecords users, extras;
    // Marks the position, not the type: element 0 is used up as the users even when it yields no
    // records.
    bool first = true;
    jni::forEachInList(env, list, [&](jobject element) {
        if (first) {
            // The return after this keeps the users' element from being read as an extra as well.
            users = records(env, element);
            first = false;
            return;
        }
        HostEventRecord extra;
        // An element without a leading String[] adds nothing, so extras can close up: if element 2
        // of 1 to 3 has none, element 3 lands at index 1.
        if (firstRecord(env, element, extra)) extras.push_back(std::move(extra));
    });
    // Snapshot values carry hole cards and tokens: only the sizes are logged.
    eng::Log::debug("main", "POKER :: UPDATE User DEBUGG::JNI ");
    // The sizes are read before the move below, which would leave the lists without their
    // contents. The casts match the %ld in the format.
    eng::Log::debug("main", "POKER :: UPDATE User userMapArray Size = %ld and User usersExtraMAPArray Size = %ld",
                    long(users.size()), long(extras.size()));
    events().tableSnapshot(std::move(users), std::move(extras));
}

JNIEXPORT void JNICALL Java_com_qv_poker_root_notifyAppUpdateCall(JNIEnv* env, jobject, jobjectArray url,
                                                                  jobjectArray alert, jobjectArray version) {
    // All three arrays are converted before the event is sent, so the receiver gets them together
    // and needs no Java references.
    HostEventRecord urlMap = jni::record(env, url);
    HostEventRecord alertMap = jni::record(env, alert);
    HostEventRecord versionMap = jni::record(env, version);
    events().appUpdateInfo(std::move(urlMap), std::move(alertMap), std::move(versionMap));
}

// The converted text is a temporary that lives until the event call returns. A receiver that needs
// it longer has to copy it; this holds for the text events below too.
JNIEXPORT void JNICALL Java_com_qv_poker_root_nativeSetPHPAPisBaseUrl(JNIEnv* env, jobject, jstring address) {
    events().apiBaseUrl(text(env, address));
}

// The five values share one type, so their order here, in the Java declaration and in HostEvents
// has to agree; the compiler cannot notice a swap.
JNIEXPORT void JNICALL Java_com_qv_poker_root_nativeCallImageUploadResponse(JNIEnv* env, jobject, jstring kind,
                                                                            jstring status, jstring message,
                                                                            jstring images, jstring faceAreas) {
    events().imageUploadResponse(text(env, kind), text(env, status), text(env, message), text(env, images),
                                 text(env, faceAreas));
}

// The parts of the date are passed on as text, without a check that they form a real date.
JNIEXPORT void JNICALL Java_com_qv_poker_root_notifyBirthdayCallback(JNIEnv* env, jobject, jstring year, jstring month,
                                                                     jstring day, jstring monthIndex) {
    events().birthday(text(env, year), text(env, month), text(env, day), text(env, monthIndex));
}

// Longitude comes before latitude, the reverse of the common order, and the country code and state
// follow at the end. The current-location call keeps the same order for its four values.
JNIEXPORT void JNICALL Java_com_qv_poker_root_notifySearchLocationCallback(JNIEnv* env, jobject, jstring country,
                                                                           jstring city, jstring longitude,
                                                                           jstring latitude, jstring countryCode,
                                                                           jstring state) {
    events().searchLocation(text(env, country), text(env, city), text(env, longitude), text(env, latitude),
                            text(env, countryCode), text(env, state));
}

JNIEXPORT void JNICALL Java_com_qv_poker_root_notifyCurrentLocationCallback(JNIEnv* env, jobject, jstring country,
                                                                            jstring city, jstring longitude,
                                                                            jstring latitude) {
    events().currentLocation(text(env, country), text(env, city), text(env, longitude), text(env, latitude));
}

// A refusal has its own event, so the receiver need not recognise it from empty location texts.
JNIEXPORT void JNICALL Java_com_qv_poker_root_notifyDeniedLocationCallback(JNIEnv*, jobject) {
    events().deniedLocation();
}

// This speech goes to the table, while notifyUserVoiceCallback sends its text to the conversation.
JNIEXPORT void JNICALL Java_com_qv_poker_root_nativeCallVoiceRecognizer(JNIEnv* env, jobject, jstring speech) {
    events().tableVoiceText(text(env, speech));
}

JNIEXPORT void JNICALL Java_com_qv_poker_root_notifyUserVoiceCallback(JNIEnv* env, jobject, jstring speech) {
    events().conversationVoiceText(text(env, speech));
}

JNIEXPORT void JNICALL Java_com_qv_poker_root_nativeCallScreenShotPath(JNIEnv* env, jobject, jstring action,
                                                                       jstring filePath) {
    events().screenShotPath(text(env, action), text(env, filePath));
}

// Action and user id go on as text; what the action means is decided by the receiver.
JNIEXPORT void JNICALL Java_com_qv_poker_root_notifyActionTypeCallback(JNIEnv* env, jobject, jstring actionType,
                                                                       jstring userId) {
    events().pushAction(text(env, actionType), text(env, userId));
}

JNIEXPORT void JNICALL Java_com_qv_poker_root_notifyRewardLoadingCallBack(JNIEnv* env, jobject, jstring loaded) {
    events().rewardLoading(text(env, loaded));
}

// Opening and completing a reward video are separate events, so the receiver can tell a video that
// was merely started from one that was finished.
JNIEXPORT void JNICALL Java_com_qv_poker_root_notifyRewardVideoOpnCallBack(JNIEnv*, jobject) {
    events().rewardVideoOpened();
}

JNIEXPORT void JNICALL Java_com_qv_poker_root_notifyRewardVideoCompletedCallBack(JNIEnv*, jobject) {
    events().rewardVideoCompleted();
}

JNIEXPORT void JNICALL Java_com_qv_poker_root_notifyUserAccountCallback(JNIEnv*, jobject) {
    events().userAccount();
}

}  // extern "C"
