/* Preloaded by scripts/sanitize.sh into the tests. SDL unloads the OpenGL
 * driver when its window closes; the memory the driver keeps for itself would
 * then be reported by LeakSanitizer at exit with frames of no module, which no
 * suppression can name. With every library kept loaded that memory stays
 * reachable from the driver, and what is not carries the driver's name. */
int dlclose(void* handle) {
    (void)handle;
    return 0;
}
