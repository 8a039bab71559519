// The modal loops' side of the message filter hooks (platform/hooks.h).
#pragma once

#include "platform/types.h"

namespace platform::user {

// True when a hook took the message: the loop then neither translates nor dispatches it.
bool filter_message(MSG& msg, int code);

}  // namespace platform::user
