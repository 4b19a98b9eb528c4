package com.qv.poker;

import java.nio.charset.StandardCharsets;
import java.util.ArrayList;
import java.util.Arrays;
import java.util.HashMap;
import java.util.List;
import java.util.Map;
import java.util.TreeMap;

/**
 * A host of our own for the native library: it loads libtavlin.so, sends every native entry point
 * across, and answers every host method the core calls, but for one that it lacks and two that throw.
 * Run it under -Xcheck:jni; it exits with 1 when a check fails.
 */
public class root {
    // ---- the native entry points ----
    static native void nativeCallToCPPWithMAP(String[] pairs);
    static native void nativeCallToCPPWithMAPStringArray(ArrayList<Object> list);
    static native void nativeCallToCPPWithMAPArray(ArrayList<Object> tables);
    static native void nativeCallToCPPWithArrayList(ArrayList<Object> snapshot);
    static native void notifyAppUpdateCall(String[] url, String[] alert, String[] version);
    static native void nativeSetPHPAPisBaseUrl(String address);
    static native void nativeCallImageUploadResponse(String kind, String status, String message, String images, String faces);
    static native void notifyBirthdayCallback(String year, String month, String day, String monthIndex);
    static native void notifySearchLocationCallback(String country, String city, String lon, String lat, String code, String state);
    static native void notifyCurrentLocationCallback(String country, String city, String lon, String lat);
    static native void notifyDeniedLocationCallback();
    static native void nativeCallVoiceRecognizer(String text);
    static native void notifyUserVoiceCallback(String text);
    static native void nativeCallScreenShotPath(String action, String path);
    static native void notifyActionTypeCallback(String type, String userId);
    static native void notifyRewardLoadingCallBack(String loaded);
    static native void notifyRewardVideoOpnCallBack();
    static native void notifyRewardVideoCompletedCallBack();
    static native void notifyUserAccountCallback();
    native void nativeAttachHost();

    // ---- test-only natives of the probe library ----
    static native void probeEcho(boolean on);
    static native void probeHostMethods();
    static native void probeBulk(int count, int bytes);

    // ---- what the core called ----
    static final List<String> calls = new ArrayList<>();
    static final List<Map<?, ?>> commands = new ArrayList<>();

    static int bulkCommands = 0, bulkTexts = 0;

    public void callFromC(Object map) {
        if (((Map<?, ?>) map).containsKey("bulk")) ++bulkCommands;
        else commands.add((Map<?, ?>) map);
    }
    public void callFromCForCamera(Object map) { calls.add("callFromCForCamera" + sorted((Map<?, ?>) map)); }
    public void callVoiceRecognizeMethod(Object map) { calls.add("callVoiceRecognizeMethod" + sorted((Map<?, ?>) map)); }
    public void callScreenShotFxn(Object map) {
        calls.add("callScreenShotFxn");
        throw new IllegalStateException("the host fails on purpose");
    }
    // callInappPurchaseMethod is left out on purpose.
    public void startAlarm() { calls.add("startAlarm"); }

    public static String getDeviceID() { return "device-\u00e9-\ud83d\ude00"; }
    public static String getDeviceTokenID() { throw new RuntimeException("no token on purpose"); }
    public static String checkConnectionStatus() { return "connection"; }
    public static String getMainStringClockId(String seconds) {
        if (seconds.length() > 1000) return seconds;
        calls.add("getMainStringClockId(" + seconds + ")");
        return null;
    }
    public static int checkStoragePermission() { return 7; }
    public static int checkLocationsPermissions() { return 1; }
    public static void requestLocationPermission() { calls.add("requestLocationPermission"); }
    public static void getCurrentLocation() { calls.add("getCurrentLocation"); }
    public static void getUserLocaction() { calls.add("getUserLocaction"); }
    public static void getUserBornDate() { calls.add("getUserBornDate"); }
    public static void speechToTextCall() { calls.add("speechToTextCall"); }
    public static void getNotificationType() { calls.add("getNotificationType"); }
    public static void loadRewardedVideoAd() { calls.add("loadRewardedVideoAd"); }
    public static void showRewardVideoAd() { calls.add("showRewardVideoAd"); }
    public static void changeWatchVideoCall(int waiting) { calls.add("changeWatchVideoCall(" + waiting + ")"); }
    public static void shareAppication(String text) { calls.add("shareAppication(" + text + ")"); }
    public static void copyToClipboard(String text) {
        if (text.length() > 1000) ++bulkTexts;
        else calls.add("copyToClipboard(" + text + ")");
    }
    public static void setFirebaseEvent(String a, String b, String c) { calls.add("setFirebaseEvent(" + a + "," + b + "," + c + ")"); }
    public static void setFirebaseScreen(String a, String b) { calls.add("setFirebaseScreen(" + a + "," + b + ")"); }
    public static void callFromCForUploadFbPhoto(String a, String b) { calls.add("callFromCForUploadFbPhoto(" + a + "," + b + ")"); }
    // setAutoRotateCall is left out on purpose.
    public static void changeOrientationCall(int portrait) { calls.add("changeOrientationCall(" + portrait + ")"); }
    public static void detectFace(int[] pixels, int width, int height) {
        calls.add("detectFace(" + Arrays.toString(pixels) + "," + width + "," + height + ")");
    }

    // ---- checks ----
    static int passed = 0;
    static final List<String> failures = new ArrayList<>();

    static void expect(String what, Object expected, Object actual) {
        if (expected.equals(actual)) {
            ++passed;
        } else {
            failures.add(what + "\n    expected: " + expected + "\n    actual:   " + actual);
        }
    }

    /** The core's std::map order: keys by their UTF-8 bytes. */
    static int byUtf8(String a, String b) {
        return Arrays.compareUnsigned(a.getBytes(StandardCharsets.UTF_8), b.getBytes(StandardCharsets.UTF_8));
    }

    static String sorted(Map<?, ?> map) {
        TreeMap<String, String> ordered = new TreeMap<>(root::byUtf8);
        for (Map.Entry<?, ?> e : map.entrySet()) ordered.put((String) e.getKey(), (String) e.getValue());
        return show(ordered);
    }

    static String show(Map<String, String> record) {
        StringBuilder out = new StringBuilder("{");
        for (Map.Entry<String, String> e : record.entrySet()) {
            if (out.length() > 1) out.append(';');
            out.append(e.getKey()).append('=').append(e.getValue());
        }
        return out.append('}').toString();
    }

    /** What the core should make of a key/value array. */
    static String record(String[] pairs) {
        TreeMap<String, String> out = new TreeMap<>(root::byUtf8);
        if (pairs != null) {
            for (int i = 0; i + 1 < pairs.length; i += 2) {
                if (pairs[i] == null) continue;
                out.putIfAbsent(pairs[i], pairs[i + 1] == null ? "" : pairs[i + 1]);
            }
        }
        return show(out);
    }

    static String records(String[]... arrays) {
        StringBuilder out = new StringBuilder("[");
        for (String[] a : arrays) {
            if (out.length() > 1) out.append(',');
            out.append(record(a));
        }
        return out.append(']').toString();
    }

    static String lastEcho(String entry) {
        if (commands.isEmpty()) return "(nothing sent)";
        Map<?, ?> last = commands.get(commands.size() - 1);
        if (!entry.equals(last.get("entry"))) return "(sent " + last + ")";
        return (String) last.get("got");
    }

    static ArrayList<Object> list(Object... items) { return new ArrayList<>(Arrays.asList(items)); }

    /** A list of the one item, also when it is an array. */
    static ArrayList<Object> one(Object item) {
        ArrayList<Object> out = new ArrayList<>();
        out.add(item);
        return out;
    }

    static final String EMOJI = "\ud83d\ude00 \u00e9 \u4e2d \ud83c\udca1";

    static void entryPoints() {
        String[] odd = {"cmd", "join-room", "cmd", "second", "emoji", EMOJI, "", "empty key", "Key", "A", "key", "a", "words", "several words here", "lonely"};
        nativeCallToCPPWithMAP(odd);
        expect("a record keeps the first of a repeated key, case-distinct keys and emoji; the odd last key goes", record(odd), lastEcho("event"));
        expect("a record written out", "{=empty key;Key=A;cmd=join-room;emoji=" + EMOJI + ";key=a;words=several words here}", lastEcho("event"));
        nativeCallToCPPWithMAP(null);
        expect("a null array is an empty record", "{}", lastEcho("event"));
        nativeCallToCPPWithMAP(new String[] {"k", null, null, "v", "lone\ud800", "x"});
        expect("null values read empty, null keys are skipped, an unpaired surrogate is replaced", "{k=;lone\ufffd=x}", lastEcho("event"));

        String[] first = {"cmd", "game-over", "winnerChairID", "3"};
        String[] second = {"cmd", "getLobbies", "cmd", "last one"};
        nativeCallToCPPWithMAPStringArray(list(first, null, Integer.valueOf(5), second));
        expect("the list command is the last cmd met; what is not a String[] is skipped", "last one" + records(first, second), lastEcho("eventList"));
        nativeCallToCPPWithMAPStringArray(one(new String[] {"CMD", "game-over"}));
        expect("only cmd in lower case names the list", records(new String[] {"CMD", "game-over"}), lastEcho("eventList"));
        nativeCallToCPPWithMAPStringArray(null);
        expect("a null list is empty", "[]", lastEcho("eventList"));

        String[] table = {"roomName", "Room " + EMOJI, "chairCount", "9"};
        String[] seat = {"chairId", "2", "userDisplayName", "Ann"};
        nativeCallToCPPWithMAPArray(list(one(table), list(table, seat), list(), null, "not a list"));
        expect("lobby tables; an empty or missing table is left out", "[" + records(table) + "," + records(table, seat) + "]", lastEcho("lobbyTables"));

        String[] u1 = {"chairId", "1", "cards", "AS,KD"};
        String[] u2 = {"chairId", "4"};
        String[] x1 = {"tableAmount", "500"};
        String[] y1 = {"turn_chairId", "4"};
        nativeCallToCPPWithArrayList(list(list(u1, u2), list(x1, new String[] {"ignored", "1"}), list(), one(y1)));
        expect("a snapshot: the users, then one extra from each later element's first array", records(u1, u2) + records(x1, y1), lastEcho("tableSnapshot"));
        nativeCallToCPPWithArrayList(one(list()));
        expect("a snapshot of no users", "[][]", lastEcho("tableSnapshot"));

        String[] url = {"url", "http://127.0.0.1:8765/", "base_url", "http://127.0.0.1:8765/game/"};
        String[] version = {"app_version", "20"};
        notifyAppUpdateCall(url, null, version);
        expect("the gate maps in their order", record(url) + "{}" + record(version), lastEcho("appUpdateInfo"));

        // A list far longer than the local reference capacity: every element's reference is released.
        ArrayList<Object> many = new ArrayList<>();
        for (int i = 0; i < 600; ++i) many.add(new String[] {"cmd", "game-over", "i", Integer.toString(i)});
        nativeCallToCPPWithMAPStringArray(many);
        expect("600 records arrive", true, lastEcho("eventList").startsWith("game-over[{cmd=game-over;i=0}"));

        nativeSetPHPAPisBaseUrl("http://127.0.0.1:8765/api " + EMOJI);
        expect("base address", "http://127.0.0.1:8765/api " + EMOJI, lastEcho("apiBaseUrl"));
        nativeSetPHPAPisBaseUrl(null);
        expect("a null text reads empty", "", lastEcho("apiBaseUrl"));
        nativeCallImageUploadResponse("profile_image", "1", null, "photo#g1,g2", "x1:0#y1:0#x2:4#y2:4");
        expect("upload", "profile_image|1||photo#g1,g2|x1:0#y1:0#x2:4#y2:4", lastEcho("imageUploadResponse"));
        notifyBirthdayCallback("1990", "M\u00e4rz", "7", "2");
        expect("birthday", "1990|M\u00e4rz|7|2", lastEcho("birthday"));
        notifySearchLocationCallback("India", "Pune", "73.85", "18.52", "IN", "MH");
        expect("place search", "India|Pune|73.85|18.52|IN|MH", lastEcho("searchLocation"));
        notifyCurrentLocationCallback("T\u00fcrkiye", "\u0130zmir", "27.14", "38.42");
        expect("current place", "T\u00fcrkiye|\u0130zmir|27.14|38.42", lastEcho("currentLocation"));
        notifyDeniedLocationCallback();
        expect("refusal", "", lastEcho("deniedLocation"));
        nativeCallVoiceRecognizer(EMOJI);
        expect("table speech", EMOJI, lastEcho("tableVoiceText"));
        notifyUserVoiceCallback("hello " + EMOJI);
        expect("conversation speech", "hello " + EMOJI, lastEcho("conversationVoiceText"));
        nativeCallScreenShotPath("addToAlbum", "/tmp/shot.png");
        expect("screenshot", "addToAlbum|/tmp/shot.png", lastEcho("screenShotPath"));
        notifyActionTypeCallback("chat", null);
        expect("push action", "chat|", lastEcho("pushAction"));
        notifyRewardLoadingCallBack("true");
        expect("reward loading", "true", lastEcho("rewardLoading"));
        notifyRewardVideoOpnCallBack();
        expect("reward opened", "", lastEcho("rewardVideoOpened"));
        notifyRewardVideoCompletedCallBack();
        expect("reward completed", "", lastEcho("rewardVideoCompleted"));
        notifyUserAccountCallback();
        expect("account", "", lastEcho("userAccount"));
    }

    static void hostMethods() {
        commands.clear();
        probeHostMethods();
        List<String> expectedCalls = List.of(
            "getMainStringClockId(1700000000)", "requestLocationPermission", "getCurrentLocation", "getUserLocaction",
            "getUserBornDate", "speechToTextCall", "getNotificationType", "loadRewardedVideoAd", "showRewardVideoAd",
            "changeWatchVideoCall(1)", "startAlarm",
            "shareAppication(  Play on TAVLIN with me. Download the mobile app and enter my code '' and get free chips!)",
            "copyToClipboard(copy \ud83d\ude00 \u00e9)", "setFirebaseEvent(a,b,c)", "setFirebaseScreen(Home,screen)",
            "callFromCForUploadFbPhoto(id,pic)", "detectFace([-16776961, 16711935],2,1)",
            "callFromCForCamera{class_name=Accounts\\User;type=Gallery}", "callVoiceRecognizeMethod{funcName=startVoice}",
            "callScreenShotFxn");
        expect("every host method that exists was called, in order", String.join("\n", expectedCalls), String.join("\n", calls));

        List<String> sent = new ArrayList<>();
        for (Map<?, ?> command : commands) sent.add(sorted(command));
        Map<?, ?> results = commands.isEmpty() ? new HashMap<>() : commands.get(commands.size() - 1);
        List<String> expectedSent = List.of(
            "{funcName=standUp}", "{}", "{funcName=kickUser}", "{funcName=getUserBalance;getLive=true}",
            "{funcName=getUserBalance;getLive=false}",
            "{funcName=getUserZoneAndRoom;userReferralId=ref \ud83c\udca1;userSessionId=session}",
            "{funcName=sendNotificationToSpecificUser;title=Hi}", "{funcName=kept}", "{text=a\ufffdb\ufffd}");
        expect("host commands through callFromC", String.join("\n", expectedSent),
               String.join("\n", sent.subList(0, Math.max(0, sent.size() - 1))));
        expect("a text answer", "device-\u00e9-\ud83d\ude00", results.get("getDeviceID"));
        expect("a throwing method answers empty", "", results.get("getDeviceTokenID"));
        expect("connection state", "connection", results.get("checkConnectionStatus"));
        expect("a null answer reads empty", "", results.get("getMainStringClockId"));
        expect("an integer answer", "7", results.get("checkStoragePermission"));
        expect("location permission", "1", results.get("checkLocationsPermissions"));
    }

    public static void main(String[] args) {
        System.load(args[0]);
        System.load(args[1]);
        root host = new root();
        host.nativeAttachHost();
        probeEcho(true);
        entryPoints();
        probeEcho(false);
        hostMethods();
        // 400 commands of 2 MB each in one native frame, under a 256 MB heap.
        final int bulk = 400;
        probeBulk(bulk, 1 << 20);
        expect("every large command arrived: nothing held them", bulk, bulkCommands);
        expect("every large text arrived", bulk, bulkTexts);
        for (String failure : failures) System.out.println("failed: " + failure);
        System.out.println(passed + " passed, " + failures.size() + " failed");
        System.exit(failures.isEmpty() ? 0 : 1);
    }
}
