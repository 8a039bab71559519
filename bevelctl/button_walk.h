// Walks over the sibling buttons of a control: handing a group box's focus to the
// checked button of its group, and clearing the neighbours of an auto radio button.
#pragma once

#include "platform/windows.h"

namespace bevelctl {

void WalkToCkeck(HWND hWnd);
// wDir is GW_HWNDPREV or GW_HWNDNEXT.
void RB_walk(HWND hWnd, UINT wDir);

}  // namespace bevelctl
