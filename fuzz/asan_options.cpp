// Read by AddressSanitizer as it starts; ASAN_OPTIONS still overrides it. Freed blocks wait in a
// quarantine so that a late use of one is caught. Its default of 256 MB is far more than any one
// input frees, and fills with fresh pages whose faults cost more time than the code under test.
extern "C" __attribute__((no_sanitize("address", "coverage"))) const char* __asan_default_options() {
    return "quarantine_size_mb=32";
}
