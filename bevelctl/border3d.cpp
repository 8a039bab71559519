// border3D: each ring is two strokes, the top-left one in the first pen and the
// bottom-right one in the second; LineTo leaves out its end point, which keeps the
// two strokes from overlapping at the corners.
#include "border3d.h"

namespace bevelctl {

namespace {

// A solid one-pixel pen of a system colour, selected for the life of the object.
class SystemPen {
public:
    SystemPen(HDC dc, int colour) : dc_(dc), pen_(CreatePen(PS_SOLID, 1, GetSysColor(colour)))
    {
        previous_ = SelectObject(dc_, pen_);
    }
    ~SystemPen()
    {
        SelectObject(dc_, previous_);
        DeleteObject(pen_);
    }
    SystemPen(const SystemPen&) = delete;
    SystemPen& operator=(const SystemPen&) = delete;

private:
    HDC dc_;
    HPEN pen_;
    HGDIOBJ previous_ = 0;
};

}  // namespace

void border3D(HDC hdc, const RECT& rect, int size)
{
    if (size == 0) return;
    const int n = size < 0 ? -size : size;
    const int first = size > 0 ? COLOR_BTNSHADOW : COLOR_BTNHIGHLIGHT;
    const int second = size > 0 ? COLOR_BTNHIGHLIGHT : COLOR_BTNSHADOW;
    const int left = rect.left, top = rect.top, right = rect.right, bottom = rect.bottom;
    {
        SystemPen pen(hdc, first);
        for (int i = 0; i < n; ++i) {
            MoveTo(hdc, left + i, bottom - i - 2);
            LineTo(hdc, left + i, top + i);
            LineTo(hdc, right - i - 1, top + i);
        }
    }
    SystemPen pen(hdc, second);
    for (int i = 0; i < n; ++i) {
        MoveTo(hdc, left + i + 1, bottom - i - 1);
        LineTo(hdc, right - i - 1, bottom - i - 1);
        LineTo(hdc, right - i - 1, top + i);
    }
}

}  // namespace bevelctl
