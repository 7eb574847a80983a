// Read by AddressSanitizer as it starts; ASAN_OPTIONS still overrides it. Freed blocks wait in a
// quarantine so that a late use of one is caught: 8 MB is still many times what one input frees,
// where the default 256 MB fills with fresh pages whose faults cost more than the code under test.
// Each allocation records the stack that made it; ten frames name the caller in a report, and the
// default thirty made that recording a tenth of a recording input's time.
extern "C" __attribute__((no_sanitize("address", "coverage"))) const char* __asan_default_options() {
    return "quarantine_size_mb=8:malloc_context_size=10";
}
