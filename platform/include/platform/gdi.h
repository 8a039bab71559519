// The drawing interface: device contexts, pens, brushes, fonts, bitmaps,
// palettes, regions and text, in the classic spellings and widths of the
// 16-bit system (coordinates are 16-bit signed and wrap like it).
//
// The rectangle helpers (SetRect ... EqualRect) and the rectangle painters
// (FillRect, FrameRect, InvertRect, DrawFocusRect, DrawText) live here too.
// Brush styles are BS_SOLID, BS_NULL/BS_HOLLOW, BS_HATCHED, BS_PATTERN and
// BS_DIBPATTERN; the button styles BS_PUSHBUTTON... belong to controls.h.
#pragma once

#include "platform/types.h"

// ---------------------------------------------------------------- records

struct LOGPEN {
    UINT lopnStyle;
    POINT lopnWidth;  // only x counts
    COLORREF lopnColor;
};
typedef LOGPEN* LPLOGPEN;

// lbStyle decides which of the other fields count. BS_SOLID takes lbColor alone, BS_HATCHED takes
// lbColor and an HS_ value in lbHatch, and BS_NULL takes neither.
struct LOGBRUSH {
    UINT lbStyle;
    COLORREF lbColor;
    int16_t lbHatch;  // hatch style, or for BS_PATTERN the bitmap handle
};
typedef LOGBRUSH* LPLOGBRUSH;

// Includes the terminating NUL, so a face name has at most 31 characters.
#define LF_FACESIZE 32
struct LOGFONT {
    int16_t lfHeight;  // < 0: character height; > 0: cell height; 0: default
    int16_t lfWidth;
    // Measured in tenths of a degree, counter-clockwise: 900 makes the text run straight up.
    int16_t lfEscapement;
    int16_t lfOrientation;
    int16_t lfWeight;
    BYTE lfItalic;
    BYTE lfUnderline;
    BYTE lfStrikeOut;
    BYTE lfCharSet;
    BYTE lfOutPrecision;
    BYTE lfClipPrecision;
    BYTE lfQuality;
    // A pitch value in the low bits joined with an FF_ family in the high four bits: FIXED_PITCH |
    // FF_MODERN gives 0x31.
    BYTE lfPitchAndFamily;
    char lfFaceName[LF_FACESIZE];
};
typedef LOGFONT* LPLOGFONT;

struct TEXTMETRIC {
    int16_t tmHeight;
    int16_t tmAscent;
    int16_t tmDescent;
    int16_t tmInternalLeading;
    int16_t tmExternalLeading;
    int16_t tmAveCharWidth;
    int16_t tmMaxCharWidth;
    int16_t tmWeight;
    BYTE tmItalic;
    BYTE tmUnderlined;
    BYTE tmStruckOut;
    BYTE tmFirstChar;
    BYTE tmLastChar;
    BYTE tmDefaultChar;
    BYTE tmBreakChar;
    BYTE tmPitchAndFamily;
    BYTE tmCharSet;
    int16_t tmOverhang;
    int16_t tmDigitizedAspectX;
    int16_t tmDigitizedAspectY;
};
typedef TEXTMETRIC* LPTEXTMETRIC;

// A device-dependent bitmap as GetObject describes it.
struct BITMAP {
    int16_t bmType;
    int16_t bmWidth;
    int16_t bmHeight;
    // An 8-bit bitmap 5 pixels wide has 6 bytes per row here. The rows of a device-independent
    // bitmap are padded to a multiple of 4 instead, 8 bytes for the same width, so the two kinds
    // of buffer are not interchangeable.
    int16_t bmWidthBytes;  // bytes per row of Get/SetBitmapBits, always even
    BYTE bmPlanes;
    BYTE bmBitsPixel;      // 1, 8 or 24
    void* bmBits;
};
typedef BITMAP* LPBITMAP;

// Blue comes first, the reverse of PALETTEENTRY and of the byte order of a COLORREF. Convert field
// by field; a block copy swaps red and blue.
struct RGBQUAD {
    BYTE rgbBlue;
    BYTE rgbGreen;
    BYTE rgbRed;
    BYTE rgbReserved;
};

struct RGBTRIPLE {
    BYTE rgbtBlue;
    BYTE rgbtGreen;
    BYTE rgbtRed;
};

struct BITMAPINFOHEADER {
    DWORD biSize;
    LONG biWidth;
    // The number of rows is the absolute value, so size calculations must drop the sign: -32 means
    // 32 rows with the top one first in memory.
    LONG biHeight;  // > 0 bottom-up rows, < 0 top-down
    WORD biPlanes;
    WORD biBitCount;  // 1, 4, 8 or 24
    DWORD biCompression;
    DWORD biSizeImage;
    LONG biXPelsPerMeter;
    LONG biYPelsPerMeter;
    // 0 stands for the full table of the bit depth, for example 16 entries at 4 bits. A 24-bit
    // bitmap needs no table, so the shift by biBitCount must not be applied to it.
    DWORD biClrUsed;
    DWORD biClrImportant;
};
typedef BITMAPINFOHEADER* LPBITMAPINFOHEADER;

// sizeof(BITMAPINFO) has room for one colour only, so a longer table needs a larger allocation. A
// 256-colour bitmap takes 40 bytes of header and 256 * 4 bytes of colours, 1064 in all.
struct BITMAPINFO {
    BITMAPINFOHEADER bmiHeader;
    RGBQUAD bmiColors[1];  // really biClrUsed (or 1 << biBitCount) entries
};
typedef BITMAPINFO* LPBITMAPINFO;

#pragma pack(push, 2)
// The 2-byte packing keeps the record at the 14 bytes it has in a file. With natural alignment
// bfSize would move from offset 2 to 4 and the record would grow to 16 bytes, so reading it
// straight from a file would misplace the fields after bfType.
struct BITMAPFILEHEADER {
    WORD bfType;  // 'BM'
    DWORD bfSize;
    WORD bfReserved1;
    WORD bfReserved2;
    // Counted from the start of the file, not from the info header. With a full 256-colour table
    // it is 14 + 40 + 1024 = 1078.
    DWORD bfOffBits;
};
#pragma pack(pop)

struct PALETTEENTRY {
    BYTE peRed;
    BYTE peGreen;
    BYTE peBlue;
    BYTE peFlags;  // PC_*
};
typedef PALETTEENTRY* LPPALETTEENTRY;

// Allocate sizeof(LOGPALETTE) plus palNumEntries - 1 further entries, since the first is part of
// the structure: 256 colours need 4 + 256 * 4 = 1028 bytes.
struct LOGPALETTE {
    WORD palVersion;  // 0x300
    WORD palNumEntries;
    PALETTEENTRY palPalEntry[1];  // really palNumEntries entries
};
typedef LOGPALETTE* LPLOGPALETTE;

// ---------------------------------------------------------------- constants

// Mix modes (SetROP2): result of pen P and destination D.
#define R2_BLACK 1
// Each mode is one more than a 4-bit truth table. Bits 0 to 3 hold the result for (P,D) = (0,0),
// (0,1), (1,0) and (1,1). R2_COPYPEN is 13, and 12 is binary 1100: the result is 1 exactly where P
// is 1.
#define R2_NOTMERGEPEN 2
#define R2_MASKNOTPEN 3
#define R2_NOTCOPYPEN 4
#define R2_MASKPENNOT 5
#define R2_NOT 6
#define R2_XORPEN 7
#define R2_NOTMASKPEN 8
#define R2_MASKPEN 9
#define R2_NOTXORPEN 10
#define R2_NOP 11
#define R2_MERGENOTPEN 12
#define R2_COPYPEN 13
#define R2_MERGEPENNOT 14
#define R2_MERGEPEN 15
#define R2_WHITE 16

// Raster operations of BitBlt, PatBlt, StretchBlt and StretchDIBits.
#define SRCCOPY 0x00CC0020L
// Bits 16-23 are the truth table of the operation, found by applying it to pattern 0xF0, source
// 0xCC and destination 0xAA. Source OR destination gives 0xCC | 0xAA = 0xEE, the byte seen here.
#define SRCPAINT 0x00EE0086L
#define SRCAND 0x008800C6L
#define SRCINVERT 0x00660046L
#define SRCERASE 0x00440328L
#define NOTSRCCOPY 0x00330008L
#define NOTSRCERASE 0x001100A6L
#define MERGECOPY 0x00C000CAL
// Inverted source OR destination: 0x33 | 0xAA = 0xBB.
#define MERGEPAINT 0x00BB0226L
// The table byte 0xF0 does not depend on the source. The same holds for PATINVERT, DSTINVERT,
// BLACKNESS and WHITENESS, which makes these five the operations suited to PatBlt, which has no
// source DC.
#define PATCOPY 0x00F00021L
#define PATPAINT 0x00FB0A09L
#define PATINVERT 0x005A0049L
#define DSTINVERT 0x00550009L
#define BLACKNESS 0x00000042L
#define WHITENESS 0x00FF0062L

// Pen styles.
#define PS_SOLID 0
#define PS_DASH 1
#define PS_DOT 2
#define PS_DASHDOT 3
#define PS_DASHDOTDOT 4
#define PS_NULL 5
// Keeps a wide outline within the bounding rectangle of a shape instead of centring it on the
// edge.
#define PS_INSIDEFRAME 6

// Brush styles and hatches.
#define BS_SOLID 0
#define BS_NULL 1
#define BS_HOLLOW BS_NULL
#define BS_HATCHED 2
#define BS_PATTERN 3
#define BS_DIBPATTERN 5
#define HS_HORIZONTAL 0
#define HS_VERTICAL 1
#define HS_FDIAGONAL 2
#define HS_BDIAGONAL 3
#define HS_CROSS 4
#define HS_DIAGCROSS 5

// Stock objects.
#define WHITE_BRUSH 0
#define LTGRAY_BRUSH 1
#define GRAY_BRUSH 2
#define DKGRAY_BRUSH 3
#define BLACK_BRUSH 4
#define NULL_BRUSH 5
#define HOLLOW_BRUSH NULL_BRUSH
#define WHITE_PEN 6
#define BLACK_PEN 7
#define NULL_PEN 8
#define OEM_FIXED_FONT 10
#define ANSI_FIXED_FONT 11
#define ANSI_VAR_FONT 12
#define SYSTEM_FONT 13
#define DEVICE_DEFAULT_FONT 14
// A palette, so it goes to SelectPalette and not to SelectObject.
#define DEFAULT_PALETTE 15
#define SYSTEM_FIXED_FONT 16
#define DEFAULT_GUI_FONT 17  // the dialog font: an 8-point sans

// Text alignment (SetTextAlign).
#define TA_NOUPDATECP 0
#define TA_UPDATECP 1
// The zero values cannot be tested with a plain AND. Mask the whole group and compare: (align &
// TA_CENTER) == TA_RIGHT, because TA_CENTER (6) contains the bit of TA_RIGHT (2). TA_BASELINE (24)
// contains TA_BOTTOM (8) in the same way.
#define TA_LEFT 0
#define TA_RIGHT 2
#define TA_CENTER 6
#define TA_TOP 0
#define TA_BOTTOM 8
#define TA_BASELINE 24

// ExtTextOut options.
#define ETO_GRAYED 1
#define ETO_OPAQUE 2
#define ETO_CLIPPED 4

// DrawText format.
#define DT_TOP 0x0000
#define DT_LEFT 0x0000
#define DT_CENTER 0x0001
#define DT_RIGHT 0x0002
// Takes effect only together with DT_SINGLELINE, as does DT_BOTTOM.
#define DT_VCENTER 0x0004
#define DT_BOTTOM 0x0008
#define DT_WORDBREAK 0x0010
#define DT_SINGLELINE 0x0020
#define DT_EXPANDTABS 0x0040
// Bits 8-15 of the format then hold the tab width in characters. DT_NOCLIP, DT_EXTERNALLEADING,
// DT_CALCRECT, DT_NOPREFIX and DT_INTERNAL lie in those bits and cannot be combined with it.
#define DT_TABSTOP 0x0080
#define DT_NOCLIP 0x0100
#define DT_EXTERNALLEADING 0x0200
// Measures only: the rectangle is adjusted to the text and nothing is drawn.
#define DT_CALCRECT 0x0400
#define DT_NOPREFIX 0x0800
#define DT_INTERNAL 0x1000

// Background modes.
#define TRANSPARENT 1
// The background colour fills the cells behind text and the gaps of hatched brushes and broken pen
// lines.
#define OPAQUE 2

// Polygon fill modes and stretch modes.
#define ALTERNATE 1
#define WINDING 2
#define BLACKONWHITE 1
#define WHITEONBLACK 2
#define COLORONCOLOR 3

#define MM_TEXT 1

// Font weights, character sets, precisions, qualities, pitches and families.
#define FW_DONTCARE 0
#define FW_THIN 100
#define FW_EXTRALIGHT 200
#define FW_LIGHT 300
#define FW_NORMAL 400
#define FW_MEDIUM 500
#define FW_SEMIBOLD 600
#define FW_BOLD 700
#define FW_EXTRABOLD 800
#define FW_HEAVY 900
#define ANSI_CHARSET 0
#define DEFAULT_CHARSET 1
#define SYMBOL_CHARSET 2
#define OEM_CHARSET 255
#define OUT_DEFAULT_PRECIS 0
#define OUT_STRING_PRECIS 1
#define OUT_CHARACTER_PRECIS 2
#define OUT_STROKE_PRECIS 3
#define OUT_TT_PRECIS 4
#define OUT_DEVICE_PRECIS 5
#define OUT_RASTER_PRECIS 6
#define OUT_TT_ONLY_PRECIS 7
#define CLIP_DEFAULT_PRECIS 0
#define CLIP_CHARACTER_PRECIS 1
#define CLIP_STROKE_PRECIS 2
#define DEFAULT_QUALITY 0
#define DRAFT_QUALITY 1
#define PROOF_QUALITY 2
#define DEFAULT_PITCH 0
#define FIXED_PITCH 1
#define VARIABLE_PITCH 2
#define FF_DONTCARE 0x00
#define FF_ROMAN 0x10
#define FF_SWISS 0x20
#define FF_MODERN 0x30
#define FF_SCRIPT 0x40
#define FF_DECORATIVE 0x50

// Bitmaps.
#define DIB_RGB_COLORS 0
#define DIB_PAL_COLORS 1
// Passed as init to CreateDIBitmap to have the new bitmap filled from bits; without it the
// contents are left uninitialised.
#define CBM_INIT 0x04L
#define BI_RGB 0L
#define BI_RLE8 1L
#define BI_RLE4 2L

// Palettes.
#define PC_RESERVED 0x01
#define PC_EXPLICIT 0x02
#define PC_NOCOLLAPSE 0x04

// GetDeviceCaps indexes and answers.
#define DRIVERVERSION 0
#define TECHNOLOGY 2
#define HORZSIZE 4
#define VERTSIZE 6
#define HORZRES 8
#define VERTRES 10
#define BITSPIXEL 12
#define PLANES 14
#define NUMBRUSHES 16
#define NUMPENS 18
#define NUMMARKERS 20
#define NUMFONTS 22
#define NUMCOLORS 24
#define PDEVICESIZE 26
#define CURVECAPS 28
#define LINECAPS 30
#define POLYGONALCAPS 32
#define TEXTCAPS 34
#define CLIPCAPS 36
#define RASTERCAPS 38
#define ASPECTX 40
#define ASPECTY 42
#define ASPECTXY 44
#define LOGPIXELSX 88
#define LOGPIXELSY 90
#define SIZEPALETTE 104
#define NUMRESERVED 106
#define COLORRES 108
#define DT_PLOTTER 0
#define DT_RASDISPLAY 1
#define DT_RASPRINTER 2
#define RC_BITBLT 0x0001
#define RC_BANDING 0x0002
#define RC_SCALING 0x0004
#define RC_BITMAP64 0x0008
#define RC_GDI20_OUTPUT 0x0010
#define RC_DI_BITMAP 0x0080
#define RC_PALETTE 0x0100
#define RC_DIBTODEV 0x0200
#define RC_BIGFONT 0x0400
#define RC_STRETCHBLT 0x0800
#define RC_FLOODFILL 0x1000
#define RC_STRETCHDIB 0x2000

// Regions: combine modes and the kinds the region functions answer.
#define RGN_AND 1
#define RGN_OR 2
#define RGN_XOR 3
#define RGN_DIFF 4
#define RGN_COPY 5
#define ERROR 0
#define NULLREGION 1
#define SIMPLEREGION 2
#define COMPLEXREGION 3

#define CLR_INVALID 0xFFFFFFFFUL

// ---------------------------------------------------------------- functions

// Device contexts (GetDC, BeginPaint and ReleaseDC are in user.h).
HDC CreateCompatibleDC(HDC hdc);
// For a DC made by CreateCompatibleDC; one from GetDC goes back through ReleaseDC. Select the
// original objects back in first, so that the program's own can be deleted.
BOOL DeleteDC(HDC hdc);
// The answer identifies the saved state and can be given to RestoreDC, which also discards the
// states saved after it. RestoreDC with -1 takes the latest one.
int SaveDC(HDC hdc);
BOOL RestoreDC(HDC hdc, int saved);  // saved < 0: relative to the top
int GetDeviceCaps(HDC hdc, int index);

// Objects.
HGDIOBJ SelectObject(HDC hdc, HGDIOBJ object);
// An object must not be selected in a DC when it is deleted: put back the handle SelectObject
// returned, then delete.
BOOL DeleteObject(HGDIOBJ object);
// The kind of object decides which record buffer receives: LOGPEN, LOGBRUSH, LOGFONT or BITMAP,
// while a palette gives only its entry count as a WORD.
int GetObject(HGDIOBJ object, int size, void* buffer);
HGDIOBJ GetStockObject(int index);
BOOL UnrealizeObject(HGDIOBJ object);

HPEN CreatePen(int style, int width, COLORREF color);
HPEN CreatePenIndirect(const LOGPEN* pen);
HBRUSH CreateSolidBrush(COLORREF color);
HBRUSH CreateHatchBrush(int hatch, COLORREF color);
HBRUSH CreatePatternBrush(HBITMAP bitmap);
HBRUSH CreateBrushIndirect(const LOGBRUSH* brush);
DWORD SetBrushOrg(HDC hdc, int x, int y);
DWORD GetBrushOrg(HDC hdc);

// The parameters follow the field order of LOGFONT.
HFONT CreateFont(int height, int width, int escapement, int orientation, int weight, BYTE italic,
                 BYTE underline, BYTE strike_out, BYTE charset, BYTE out_precision,
                 BYTE clip_precision, BYTE quality, BYTE pitch_and_family, LPCSTR face);
HFONT CreateFontIndirect(const LOGFONT* font);

// Bitmaps.
HBITMAP CreateBitmap(int width, int height, UINT planes, UINT bits_per_pixel, const void* bits);
HBITMAP CreateBitmapIndirect(const BITMAP* bitmap);
// Pass the window's DC rather than a fresh memory DC. A new memory DC holds a monochrome bitmap,
// and a bitmap compatible with it would be monochrome too.
HBITMAP CreateCompatibleBitmap(HDC hdc, int width, int height);
HBITMAP CreateDIBitmap(HDC hdc, const BITMAPINFOHEADER* header, DWORD init, const void* bits,
                       const BITMAPINFO* info, UINT usage);
LONG SetBitmapBits(HBITMAP bitmap, DWORD count, const void* bits);
LONG GetBitmapBits(HBITMAP bitmap, LONG count, void* bits);
int SetDIBits(HDC hdc, HBITMAP bitmap, UINT start_scan, UINT scan_count, const void* bits,
              const BITMAPINFO* info, UINT usage);
// info works both ways: the caller sets the wanted format in the header, and the colour table is
// written behind it. It therefore needs room for the whole table, not just the one declared entry.
int GetDIBits(HDC hdc, HBITMAP bitmap, UINT start_scan, UINT scan_count, void* bits,
              BITMAPINFO* info, UINT usage);
int SetDIBitsToDevice(HDC hdc, int x_dest, int y_dest, int width, int height, int x_src, int y_src,
                      UINT start_scan, UINT scan_count, const void* bits, const BITMAPINFO* info,
                      UINT usage);
int StretchDIBits(HDC hdc, int x_dest, int y_dest, int dest_width, int dest_height, int x_src,
                  int y_src, int src_width, int src_height, const void* bits,
                  const BITMAPINFO* info, UINT usage, DWORD rop);
BOOL BitBlt(HDC dest, int x, int y, int width, int height, HDC src, int x_src, int y_src,
            DWORD rop);
BOOL StretchBlt(HDC dest, int x, int y, int width, int height, HDC src, int x_src, int y_src,
                int src_width, int src_height, DWORD rop);
BOOL PatBlt(HDC hdc, int x, int y, int width, int height, DWORD rop);
int SetStretchBltMode(HDC hdc, int mode);
int GetStretchBltMode(HDC hdc);

// Lines and shapes.
DWORD MoveTo(HDC hdc, int x, int y);  // the previous position, x | y << 16
BOOL MoveToEx(HDC hdc, int x, int y, POINT* previous);
// Packed as MoveTo packs it. Cast each half to int16_t to keep the sign: x 5 and y -1 arrive as
// 0xFFFF0005.
DWORD GetCurrentPosition(HDC hdc);
BOOL LineTo(HDC hdc, int x, int y);   // leaves out its end point
BOOL Polyline(HDC hdc, const POINT* points, int count);
BOOL Polygon(HDC hdc, const POINT* points, int count);
BOOL Rectangle(HDC hdc, int left, int top, int right, int bottom);
BOOL RoundRect(HDC hdc, int left, int top, int right, int bottom, int ellipse_width,
               int ellipse_height);
BOOL Ellipse(HDC hdc, int left, int top, int right, int bottom);
int SetPolyFillMode(HDC hdc, int mode);
int GetPolyFillMode(HDC hdc);
COLORREF SetPixel(HDC hdc, int x, int y, COLORREF color);
COLORREF GetPixel(HDC hdc, int x, int y);
int FillRect(HDC hdc, const RECT* rect, HBRUSH brush);  // right and bottom excluded
int FrameRect(HDC hdc, const RECT* rect, HBRUSH brush);
void InvertRect(HDC hdc, const RECT* rect);
void DrawFocusRect(HDC hdc, const RECT* rect);  // dotted, inverting: twice restores
BOOL FillRgn(HDC hdc, HRGN region, HBRUSH brush);
BOOL PaintRgn(HDC hdc, HRGN region);
BOOL InvertRgn(HDC hdc, HRGN region);
BOOL FrameRgn(HDC hdc, HRGN region, HBRUSH brush, int width, int height);

// Attributes.
int SetROP2(HDC hdc, int mode);
int GetROP2(HDC hdc);
COLORREF SetTextColor(HDC hdc, COLORREF color);
COLORREF GetTextColor(HDC hdc);
COLORREF SetBkColor(HDC hdc, COLORREF color);
COLORREF GetBkColor(HDC hdc);
int SetBkMode(HDC hdc, int mode);
int GetBkMode(HDC hdc);
UINT SetTextAlign(HDC hdc, UINT align);
UINT GetTextAlign(HDC hdc);
COLORREF GetNearestColor(HDC hdc, COLORREF color);

// Coordinates: only the text mapping mode, with movable origins.
int SetMapMode(HDC hdc, int mode);
int GetMapMode(HDC hdc);
// Device x is logical x minus the window origin plus the viewport origin. With window origin 10
// and viewport origin 100, logical 30 lands on device 120.
DWORD SetWindowOrg(HDC hdc, int x, int y);
DWORD GetWindowOrg(HDC hdc);
DWORD SetViewportOrg(HDC hdc, int x, int y);
DWORD GetViewportOrg(HDC hdc);
DWORD OffsetWindowOrg(HDC hdc, int dx, int dy);
DWORD OffsetViewportOrg(HDC hdc, int dx, int dy);
BOOL LPtoDP(HDC hdc, POINT* points, int count);
BOOL DPtoLP(HDC hdc, POINT* points, int count);

// Text. Strings are Windows-1252 bytes.
BOOL TextOut(HDC hdc, int x, int y, LPCSTR text, int count);
BOOL ExtTextOut(HDC hdc, int x, int y, UINT options, const RECT* rect, LPCSTR text, UINT count,
                const int16_t* dx);
int DrawText(HDC hdc, LPCSTR text, int count, RECT* rect, UINT format);  // count -1: to the NUL
DWORD GetTextExtent(HDC hdc, LPCSTR text, int count);  // cx | cy << 16
// Gives the two extents as separate SIZE fields, so no unpacking is needed as with GetTextExtent.
BOOL GetTextExtentPoint(HDC hdc, LPCSTR text, int count, SIZE* size);
BOOL GetTextMetrics(HDC hdc, TEXTMETRIC* metrics);
int GetTextFace(HDC hdc, int size, LPSTR face);
int SetTextCharacterExtra(HDC hdc, int extra);
int GetTextCharacterExtra(HDC hdc);

// Palettes.
HPALETTE CreatePalette(const LOGPALETTE* palette);
BOOL ResizePalette(HPALETTE palette, UINT count);
UINT SetPaletteEntries(HPALETTE palette, UINT start, UINT count, const PALETTEENTRY* entries);
UINT GetPaletteEntries(HPALETTE palette, UINT start, UINT count, PALETTEENTRY* entries);
// Changes only the entries that carry PC_RESERVED.
void AnimatePalette(HPALETTE palette, UINT start, UINT count, const PALETTEENTRY* entries);
HPALETTE SelectPalette(HDC hdc, HPALETTE palette, BOOL force_background);
// Call it after SelectPalette and before drawing; selecting alone does not map the colours to the
// device.
UINT RealizePalette(HDC hdc);  // entries of the device palette that changed
UINT GetNearestPaletteIndex(HPALETTE palette, COLORREF color);
UINT GetSystemPaletteEntries(HDC hdc, UINT start, UINT count, PALETTEENTRY* entries);

// Regions.
HRGN CreateRectRgn(int left, int top, int right, int bottom);
HRGN CreateRectRgnIndirect(const RECT* rect);
HRGN CreateEllipticRgn(int left, int top, int right, int bottom);
HRGN CreateEllipticRgnIndirect(const RECT* rect);
HRGN CreatePolygonRgn(const POINT* points, int count, int fill_mode);
// dest must already be a valid region; its old shape is replaced. RGN_DIFF keeps the part of src1
// outside src2, and RGN_COPY uses src1 alone. The answer is one of the region kinds, or ERROR.
int CombineRgn(HRGN dest, HRGN src1, HRGN src2, int mode);
void SetRectRgn(HRGN region, int left, int top, int right, int bottom);
int OffsetRgn(HRGN region, int dx, int dy);
BOOL PtInRegion(HRGN region, int x, int y);
BOOL RectInRegion(HRGN region, const RECT* rect);
int GetRgnBox(HRGN region, RECT* box);
BOOL EqualRgn(HRGN a, HRGN b);

// Clipping (logical coordinates of the DC).
int SelectClipRgn(HDC hdc, HRGN region);  // region 0: no clip region of the DC's own
// Can only narrow the clip region. To widen it again, bracket the drawing with SaveDC and
// RestoreDC.
int IntersectClipRect(HDC hdc, int left, int top, int right, int bottom);
int ExcludeClipRect(HDC hdc, int left, int top, int right, int bottom);
int OffsetClipRgn(HDC hdc, int dx, int dy);
int GetClipBox(HDC hdc, RECT* box);
BOOL PtVisible(HDC hdc, int x, int y);
BOOL RectVisible(HDC hdc, const RECT* rect);

// Rectangle helpers.
void SetRect(RECT* rect, int left, int top, int right, int bottom);
void SetRectEmpty(RECT* rect);
void CopyRect(RECT* dest, const RECT* src);
// Moves all four sides, so the width changes by twice dx: (10,10,20,20) inflated by 2,2 becomes
// (8,8,22,22). Negative values shrink.
void InflateRect(RECT* rect, int dx, int dy);
void OffsetRect(RECT* rect, int dx, int dy);
BOOL IntersectRect(RECT* dest, const RECT* a, const RECT* b);
// The result is the smallest rectangle around both, which can cover points in neither; an empty
// one is ignored.
BOOL UnionRect(RECT* dest, const RECT* a, const RECT* b);
// Cuts only when b spans a completely in one direction, since the rest must be a rectangle. From
// (0,0,100,100), taking (50,0,100,100) leaves (0,0,50,100), but taking (50,50,100,100) leaves it
// whole.
BOOL SubtractRect(RECT* dest, const RECT* a, const RECT* b);
BOOL IsRectEmpty(const RECT* rect);
// The left and top edges belong to the rectangle, the right and bottom edges do not.
BOOL PtInRect(const RECT* rect, POINT point);
BOOL EqualRect(const RECT* a, const RECT* b);
