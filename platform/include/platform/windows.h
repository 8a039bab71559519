// The whole platform interface for programs and modules: include this one header.
// Each area's header is owned by its area; the umbrella only gathers them.
#pragma once

#include "platform/types.h"

#include "platform/messages.h"
#include "platform/user.h"
#include "platform/gdi.h"
#include "platform/kernel.h"
#include "platform/resources.h"
#include "platform/scrollbars.h"
#include "platform/menus.h"
#include "platform/mdi.h"
#include "platform/dialogs.h"
#include "platform/controls.h"
#include "platform/commdlg.h"
#include "platform/shellapi.h"
