// The amplitude and phase of one spectrum element, as the plots draw them.
#pragma once

namespace linespec {

// √(re² + im²), not divided by the number of elements.
double spectrum_amplitude(float re, float im);

// atan(re / im) in degrees (-90..90); 0 when im lies strictly within ±1e-10.
// The real part is divided by the imaginary part, so (1, 1) is 45 and (1, -1) -45.
double spectrum_phase(float re, float im);

}  // namespace linespec
