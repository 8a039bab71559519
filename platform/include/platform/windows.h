// The whole platform interface for programs and modules: include this one header.
// Each area's header is owned by its area; the umbrella only gathers them.
#pragma once

#include "platform/types.h"

#if __has_include("platform/messages.h")
#include "platform/messages.h"
#endif
#if __has_include("platform/user.h")
#include "platform/user.h"
#endif
#if __has_include("platform/gdi.h")
#include "platform/gdi.h"
#endif
#if __has_include("platform/kernel.h")
#include "platform/kernel.h"
#endif
#if __has_include("platform/resources.h")
#include "platform/resources.h"
#endif
#if __has_include("platform/scrollbars.h")
#include "platform/scrollbars.h"
#endif
#if __has_include("platform/menus.h")
#include "platform/menus.h"
#endif
#if __has_include("platform/mdi.h")
#include "platform/mdi.h"
#endif
#if __has_include("platform/dialogs.h")
#include "platform/dialogs.h"
#endif
#if __has_include("platform/controls.h")
#include "platform/controls.h"
#endif
#if __has_include("platform/commdlg.h")
#include "platform/commdlg.h"
#endif
