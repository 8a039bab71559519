// Sound output: one mono stream of signed 16-bit samples that the program queues
// and the device plays in order at its own rate. Queuing never waits for the
// device; what is queued can be taken back (to replace it) as long as the device
// has not taken it yet. With no device (or on a host that has none: the
// in-memory screen unless an audio driver is named for it) every call fails.
#pragma once

#include <cstdint>

#include "platform/types.h"

// Opens the output on first use; TRUE while there is one.
BOOL SoundOutputOpen(void);
// Samples per second of the open output, 0 when there is none.
int SoundOutputRate(void);
BOOL SoundOutputQueue(const int16_t* samples, DWORD count);
// Samples queued and not yet taken by the device.
DWORD SoundOutputQueued(void);
// Empties the queue; answers how many samples it held, so that the caller knows
// where the device will go on from.
DWORD SoundOutputTakeBack(void);
void SoundOutputClose(void);
