// Build Image: a grey picture from an equation in the pixel coordinates, one
// evaluation per pixel (image_synthesis.cpp), clamped to 0..255 and shown in a new
// untitled window. The dialog keeps its entries for the next opening in the same
// run.
#include <cstdio>
#include <cstring>

#include "image_synthesis.h"
#include "lumira/expression.h"
#include "planespec.h"
#include "planespec/resource_ids.h"
#include "statusbar.h"

namespace planespec {

namespace {

// BuildImageDlgProc fills the fields from kept when the dialog opens and runs build on OK. build
// reads the fields back into kept, evaluates the range texts, creates the picture, has
// synthesise_image fill it, and passes it to a new image window. A failed check or allocation
// shows a message and leaves the dialog open, so the user can correct the entry. The expression
// state is the program's shared one, and the image size is stored in its inputs before the
// synthesis starts.
constexpr int EQUATION_SIZE = 512;
constexpr int RANGE_SIZE = 256;
constexpr int16_t MIN_IMAGE_SIZE = 8;
constexpr int16_t MAX_IMAGE_SIZE = 10240;

// The default equation stays within the grey range: the cosine product runs from -1 to 1, so the
// result runs from 0 to 240. A range of 4*pi shows two full periods in each direction.
struct build_memory {
    char equation[EQUATION_SIZE] = "(cos(ux)*cos(uy)+1)*120";
    int16_t sx = 128;
    int16_t sy = 128;
    char ux_from[RANGE_SIZE] = "0";
    char ux_to[RANGE_SIZE] = "4*pi";
    char uy_from[RANGE_SIZE] = "0";
    char uy_to[RANGE_SIZE] = "4*pi";
    // An empty range text leaves its bound where it was.
    double ux_from_value = 0.0, ux_to_value = 0.0, uy_from_value = 0.0, uy_to_value = 0.0;
};

build_memory kept;

void refuse(HWND dialog, const char* text)
{
    MessageBox(dialog, text, "Invalid Parameter", MB_OK | MB_ICONEXCLAMATION);
}

// The translated flag tells an empty or non-numeric field from a typed number. Both limits are
// allowed, so 8 and 10240 pass.
bool read_size(HWND dialog, int id, int16_t& size)
{
    BOOL translated = FALSE;
    size = static_cast<int16_t>(GetDlgItemInt(dialog, id, &translated, FALSE));
    return translated && size >= MIN_IMAGE_SIZE && size <= MAX_IMAGE_SIZE;
}

void build(HWND dialog)
{
    if (!read_size(dialog, ID_SIZE_X, kept.sx)) return refuse(dialog, "Invalid image dimension !");
    if (!read_size(dialog, ID_SIZE_Y, kept.sy)) return refuse(dialog, "Invalid image dimension !");
    // The size passed includes the closing null, so at most 511 characters are kept.
    GetDlgItemText(dialog, ID_EQUATION, kept.equation, sizeof kept.equation);
    if (kept.equation[0] == '\0') return refuse(dialog, "Equation must be a valid function !");

    lumira::expression_state& state = lumira::program_expression_state();
    GetDlgItemText(dialog, ID_UX_FROM, kept.ux_from, sizeof kept.ux_from);
    GetDlgItemText(dialog, ID_UX_TO, kept.ux_to, sizeof kept.ux_to);
    GetDlgItemText(dialog, ID_UY_FROM, kept.uy_from, sizeof kept.uy_from);
    GetDlgItemText(dialog, ID_UY_TO, kept.uy_to, sizeof kept.uy_to);
    // Bounds are expressions too, which is why "4*pi" is accepted and gives about 12.566.
    lumira::evaluate_expression(state, kept.ux_from, kept.ux_from_value);
    lumira::evaluate_expression(state, kept.ux_to, kept.ux_to_value);
    lumira::evaluate_expression(state, kept.uy_from, kept.uy_from_value);
    lumira::evaluate_expression(state, kept.uy_to, kept.uy_to_value);

    auto picture = std::make_unique<imaging::picture8>();
    if (!picture->create(kept.sx, kept.sy, 8, 256)) {
        MessageBox(dialog, "Unable to create image !", "Memory Error", MB_OK | MB_ICONEXCLAMATION);
        return;
    }

    lumira::host_inputs& in = state.inputs;
    in.SX = kept.sx;
    in.SY = kept.sy;
    show_wait_cursor();
    // The step is the range divided by the pixel count: 12.566 / 128 is about 0.098. Counted from
    // the From value, the To value lies one step past the last pixel, so a full period tiles
    // without a doubled column.
    const double dux = (kept.ux_to_value - kept.ux_from_value) / in.SX;
    const double duy = (kept.uy_to_value - kept.uy_from_value) / in.SY;
    SetWindowText(program.statusbar, "[Arial,12,100] Building image ...");
    // The progress callback captures this copy by value; with 64 of 128 rows done it reports 50
    // percent.
    const int16_t rows = kept.sy;
    synthesise_image(state, kept.equation, *picture, {kept.ux_from_value, dux}, {kept.uy_from_value, duy},
                     synthesis_threads(),
                     [rows](int rows_done) { SetStatusProgress(program.statusbar, rows_done * 100 / rows); });
    SetWindowText(program.statusbar, "");
    // The move gives the picture away, so it must not be used after this call. The null name makes
    // the window untitled.
    OpenImageWindow(FILE_PICTURE, nullptr, std::move(picture));
    EndDialog(dialog, 1);
}

void fill_fields(HWND dialog)
{
    SetDlgItemText(dialog, ID_EQUATION, kept.equation);
    // Going through uint16_t keeps a negative int16_t from being sign-extended into a huge number.
    SetDlgItemInt(dialog, ID_SIZE_X, static_cast<UINT>(static_cast<uint16_t>(kept.sx)), FALSE);
    SetDlgItemInt(dialog, ID_SIZE_Y, static_cast<UINT>(static_cast<uint16_t>(kept.sy)), FALSE);
    SetDlgItemText(dialog, ID_UX_FROM, kept.ux_from);
    SetDlgItemText(dialog, ID_UX_TO, kept.ux_to);
    SetDlgItemText(dialog, ID_UY_FROM, kept.uy_from);
    SetDlgItemText(dialog, ID_UY_TO, kept.uy_to);
}

}  // namespace

// Assigning a fresh object restores the bound values to zero as well as the texts and sizes.
void reset_build_image_memory() { kept = build_memory{}; }

BOOL CALLBACK BuildImageDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM)
{
    if (answer_common_dialog_message(dialog, message)) return FALSE;
    switch (message) {
    case WM_INITDIALOG:
        fill_fields(dialog);
        break;
    case WM_COMMAND:
        // A button click carries notification code 0 in the high word, so the whole wParam equals
        // the button's id.
        if (wParam == IDOK) build(dialog);
        if (wParam == IDCANCEL) EndDialog(dialog, 0);
        break;
    default:
        break;
    }
    return FALSE;
}

}  // namespace planespec
