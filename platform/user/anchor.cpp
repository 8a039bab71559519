// Keeps the library non-empty until the first services land.
int platform_library_anchor = 0;
