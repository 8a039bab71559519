// The arithmetic of the filter dialogs' fields, as pure functions: reading the
// texts the user typed, the spin-arrow steps, and the fan angles.
#pragma once

#include <cstdint>

namespace planespec {

// A leading number as "%f" / "%lf" reads it; false when there is none.
bool scan_float(const char* text, float& value);
bool scan_double(const char* text, double& value);

// A field's value after a spin arrow: the upper arrow adds 1 up to `cap`, the
// lower one takes 1 away down to 1; other codes keep the value.
int32_t region_spin(int32_t value, int code, int32_t cap);
// A fan angle in whole degrees after a spin arrow: from 90 up is -89, from -90
// down is 89.
int16_t fan_spin(int16_t degrees, int code);
// A typed fan angle brought into range: above 270 less 360, then above 90 less 180.
float fan_fold_degrees(float degrees);
// True when the two x positions lie on opposite sides of the centre column
// width / 2 (one left of it, the other on or right of it).
bool fan_opposite_sides(int16_t x0, int16_t x1, int16_t width);
// The point 1000 pixels from the centre (width / 2, height / 2) in the direction
// of `degrees`, mirrored through the centre when sign is -1.
void fan_point(int16_t degrees, int sign, int16_t width, int16_t height, int16_t& x, int16_t& y);

// Whole degrees of the angle of a point seen from the centre, as the fan dialog
// shows it ("%.2f" of the angle in degrees).
double fan_degrees(int16_t a, int16_t b);

}  // namespace planespec
