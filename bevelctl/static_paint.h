// The kinds of BvlStatic and their painters. The bits 0x0F00 of the style choose a
// panel, a frame or a bitmap; otherwise the low four bits choose a label, an id frame
// or an etched line, and every other kind is left to the platform static.
#pragma once

#include "platform/windows.h"

namespace bevelctl {

enum class StaticKind { panel, frame, bitmap, label, id_frame, horizontal_line, vertical_line, platform };

constexpr DWORD panel_style = 0x200;
constexpr DWORD frame_style = 0x400;
constexpr DWORD bitmap_style = 0x800;
constexpr DWORD label_modifiers = 0x0F00;
constexpr DWORD status_line_modifier = 0x600;  // inset box and a 10-pixel text margin
constexpr DWORD unclipped_modifier = 0x100;

StaticKind static_kind(DWORD style);

// Each runs between BeginPaint and EndPaint of the control.
void paint_panel(HWND hWnd, HDC hdc);
void paint_frame(HWND hWnd, HDC hdc);
void paint_bitmap(HWND hWnd, HDC hdc);
void paint_label(HWND hWnd, HDC hdc);
void paint_id_frame(HWND hWnd, HDC hdc);
void paint_line(HWND hWnd, HDC hdc, bool horizontal);

}  // namespace bevelctl
