package tavlin;

/**
 * Loads the native library where the host class does not exist: every host call must send nothing,
 * answer its default and leave no exception behind. Run it under -Xcheck:jni.
 */
public class NoHost {
    static native String hostMethods();

    public static void main(String[] args) {
        System.load(args[0]);
        System.load(args[1]);
        String answers = hostMethods();
        String expected = "checkConnectionStatus=;checkLocationsPermissions=0;checkStoragePermission=0;"
            + "funcName=probeResults;getDeviceID=;getDeviceTokenID=;getMainStringClockId=;";
        boolean same = expected.equals(answers);
        if (!same) System.out.println("failed: defaults\n    expected: " + expected + "\n    actual:   " + answers);
        System.out.println((same ? 1 : 0) + " passed, " + (same ? 0 : 1) + " failed");
        System.exit(same ? 0 : 1);
    }
}
