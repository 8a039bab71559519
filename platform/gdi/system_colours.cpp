// The classic values of the system colours.
#include "system_colours.h"

#include "platform/gdi.h"

namespace platform::gdi {

namespace {

COLORREF colours[kSystemColourCount] = {
    RGB(192, 192, 192),  // scroll bar
    RGB(128, 128, 128),  // desktop background
    RGB(0, 0, 128),      // active caption
    RGB(255, 255, 255),  // inactive caption
    RGB(255, 255, 255),  // menu
    RGB(255, 255, 255),  // window
    RGB(0, 0, 0),        // window frame
    RGB(0, 0, 0),        // menu text
    RGB(0, 0, 0),        // window text
    RGB(255, 255, 255),  // caption text
    RGB(192, 192, 192),  // active border
    RGB(192, 192, 192),  // inactive border
    RGB(128, 128, 128),  // application workspace (MDI client)
    RGB(0, 0, 128),      // highlight
    RGB(255, 255, 255),  // highlighted text
    RGB(192, 192, 192),  // button face
    RGB(128, 128, 128),  // button shadow
    RGB(128, 128, 128),  // grey text
    RGB(0, 0, 0),        // button text
    RGB(0, 0, 0),        // inactive caption text
    RGB(255, 255, 255),  // button highlight
};

}  // namespace

COLORREF system_colour(int index)
{
    if (index < 0 || index >= kSystemColourCount) return 0;
    return colours[index];
}

void set_system_colour(int index, COLORREF colour)
{
    if (index >= 0 && index < kSystemColourCount) colours[index] = colour;
}

}  // namespace platform::gdi
