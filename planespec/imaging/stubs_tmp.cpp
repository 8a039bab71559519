/*
 * Answers each of these load and save calls with 0, touching neither picture nor file.
 */
#include "picture.h"
int16_t picture8::loadbmp(const char*) { return 0; }
int16_t picture8::loadbmp(imaging::byte_source&) { return 0; }
int16_t picture8::savebmp(const char*) const { return 0; }
int16_t picture24::loadtga(const char*) { return 0; }
int16_t picture24::loadtga(imaging::byte_source&) { return 0; }
