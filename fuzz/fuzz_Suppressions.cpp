// Leaks the leak checker is told to ignore, in every fuzz target: memory
// that libraries below the program keep until the end of the process.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig\n"; }
