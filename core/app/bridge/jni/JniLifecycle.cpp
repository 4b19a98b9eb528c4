// The app's life cycle as a phone's host reports it: the launch with the app's two folders, going to
// the background, coming back and ending. Each hands over to GameApp, as the desktop host does.

#include "core/app/GameApp.h"
#include "core/app/bridge/jni/JniValues.h"
#include "engine/io/Files.h"

extern "C" {

JNIEXPORT void JNICALL Java_com_qv_poker_root_nativeLaunch(JNIEnv* env, jobject, jstring assetDir,
                                                           jstring writableDir) {
    auto& files = eng::Files::get();
    files.setAssetRoot(jni::text(env, assetDir));
    files.setWritableDir(jni::text(env, writableDir));
    GameApp().launch();
}

JNIEXPORT void JNICALL Java_com_qv_poker_root_nativeEnterBackground(JNIEnv*, jobject) {
    GameApp().enterBackground();
}

JNIEXPORT void JNICALL Java_com_qv_poker_root_nativeEnterForeground(JNIEnv*, jobject) {
    GameApp().enterForeground();
}

JNIEXPORT void JNICALL Java_com_qv_poker_root_nativeExit(JNIEnv*, jobject) {
    GameApp().exit();
}

}  // extern "C"
