// The browser build opens no sound device: every call fails, as on a host that
// has none, so the programs offer no playing.
#include "platform/sound.h"

BOOL SoundOutputOpen(void) { return FALSE; }
int SoundOutputRate(void) { return 0; }
BOOL SoundOutputQueue(const int16_t*, DWORD) { return FALSE; }
DWORD SoundOutputQueued(void) { return 0; }
DWORD SoundOutputTakeBack(void) { return 0; }
void SoundOutputClose(void) {}
