/* Linked into the sanitizer build's programs and libraries: shared libraries are never unloaded, so
 * that memory which a graphics driver keeps until the process ends is not reported as a leak of an
 * "unknown module", and every frame of a real leak can still be named. */
int dlclose(void* handle) {
    (void)handle;
    return 0;
}
