// A dialog program with one of every standard control: labels, an edit field, a list
// box, both kinds of drop-down combo box, push buttons, check boxes (two-state and
// three-state), a group of radio buttons in a group box, and scroll bars. The dialog
// is the program's whole interface, so the host window takes its size.
//
// Type a name and press "&Add" (or Enter) to put it into the list; pick an entry
// and its text shows below; the scroll bar sets the number beside it. Run it in a
// window with build/default/bin/example_dialogs.
#include <cstdio>
#include <initializer_list>

#include "platform/windows.h"

namespace example_dialogs {

// Builds a modal dialog from a static template and runs it until EndDialog. The control ids here
// tie the template to ExampleDlgProc, which answers clicks, list selections and scroll codes by
// sending messages to the controls. The list, the fields and the check marks live in the controls
// themselves; only the scroll level is kept in a variable. WinMain turns the dialog's result into
// the exit code, 0 for OK and 1 for anything else.
enum : int16_t {
    name_field = 100,
    add_button = 101,
    entries = 102,
    chosen_label = 103,
    kind_combo = 104,
    colour_combo = 105,
    bold_check = 106,
    tri_check = 107,
    small_radio = 108,
    medium_radio = 109,
    large_radio = 110,
    level_bar = 111,
    level_label = 112,
    clear_button = 113,
    count_label = 114,
};

constexpr DWORD V = WS_VISIBLE;

// The order matters: it is the tab order, and the mnemonic of a label moves the focus to the next
// control that can take it, so each label stands just before its field. WS_GROUP on small_radio
// opens the group in which the automatic radio buttons clear one another, and the next WS_GROUP,
// on the scroll bar, closes it. Controls the code does not address have the id -1. Positions and
// sizes are in dialog units, not pixels.
const DialogControlResource controls[] = {
    {"static", -1, "&Name:", 8, 10, 28, 8, V | SS_LEFT},
    {"edit", name_field, "", 38, 8, 92, 12, V | WS_BORDER | WS_TABSTOP | WS_GROUP | ES_AUTOHSCROLL},
    {"button", add_button, "&Add", 136, 7, 36, 14, V | WS_TABSTOP | BS_PUSHBUTTON},
    {"static", -1, "&Entries:", 8, 26, 40, 8, V | SS_LEFT},
    {"listbox", entries, "", 8, 36, 82, 58, V | WS_BORDER | WS_VSCROLL | WS_TABSTOP | WS_GROUP | LBS_NOTIFY | LBS_SORT},
    {"static", chosen_label, "Nothing chosen", 8, 98, 82, 8, V | SS_LEFT | SS_NOPREFIX},
    {"static", count_label, "0 entries", 8, 108, 82, 8, V | SS_LEFT},
    {"static", -1, "&Kind:", 98, 26, 30, 8, V | SS_LEFT},
    {"combobox", kind_combo, "", 98, 36, 74, 60, V | WS_TABSTOP | WS_GROUP | WS_VSCROLL | CBS_DROPDOWN},
    {"static", -1, "&Colour:", 98, 54, 30, 8, V | SS_LEFT},
    {"combobox", colour_combo, "", 98, 64, 74, 50, V | WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWNLIST},
    {"button", bold_check, "&Bold", 98, 84, 40, 10, V | WS_TABSTOP | WS_GROUP | BS_AUTOCHECKBOX},
    {"button", tri_check, "&Maybe", 138, 84, 40, 10, V | WS_TABSTOP | BS_AUTO3STATE},
    {"button", -1, "Size", 180, 6, 60, 52, V | BS_GROUPBOX},
    {"button", small_radio, "&Small", 186, 18, 48, 10, V | WS_TABSTOP | WS_GROUP | BS_AUTORADIOBUTTON},
    {"button", medium_radio, "Me&dium", 186, 30, 48, 10, V | BS_AUTORADIOBUTTON},
    {"button", large_radio, "&Large", 186, 42, 48, 10, V | BS_AUTORADIOBUTTON},
    {"static", -1, "Le&vel:", 180, 64, 26, 8, V | SS_LEFT},
    {"scrollbar", level_bar, "", 180, 74, 60, 10, V | WS_TABSTOP | WS_GROUP | SBS_HORZ},
    {"static", level_label, "0", 210, 64, 30, 8, V | SS_RIGHT},
    {"static", -1, "", 180, 90, 60, 1, V | SS_GRAYRECT},
    {"button", clear_button, "C&lear", 98, 100, 36, 14, V | WS_TABSTOP | WS_GROUP | BS_PUSHBUTTON},
    {"button", IDOK, "OK", 146, 100, 44, 14, V | WS_TABSTOP | BS_DEFPUSHBUTTON},
    {"button", IDCANCEL, "Close", 196, 100, 44, 14, V | WS_TABSTOP | BS_PUSHBUTTON},
};

// The name is the one run() passes to DialogBox. DS_SETFONT puts the font name and size to use,
// and dialog units scale with that font, so another font resizes the whole dialog.
const DialogResource dialogs[] = {
    {.name = "EXAMPLE",
     .caption = "Lumira dialog controls",
     .style = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | DS_SETFONT,
     .x = 0, .y = 0, .cx = 248, .cy = 122,
     .font_name = "MS Sans Serif",
     .point_size = 8,
     .controls = controls},
};

const ResourceTable resources = {.dialogs = dialogs};

// Kept within 0 to 20 by set_level(), which is the one place that changes it; the line and page
// steps start from it.
int level = 0;

// Asks the list box for its count each time instead of keeping a tally, so it must be called after
// each change to the list. One item reads "1 entry", none reads "0 entries".
void show_count(HWND dialog)
{
    char text[32];
    const LRESULT n = SendDlgItemMessage(dialog, entries, LB_GETCOUNT, 0, 0);
    std::snprintf(text, sizeof text, "%d %s", static_cast<int>(n), n == 1 ? "entry" : "entries");
    SetDlgItemText(dialog, count_label, text);
}

// Takes at most 63 characters from the field. A name already in the list is not added again, but
// the field is cleared all the same.
void add_name(HWND dialog)
{
    char name[64];
    GetDlgItemText(dialog, name_field, name, sizeof name);
    // An empty field leaves the list and the focus as they are.
    if (!name[0]) return;
    // A start index of -1 searches the whole list; a negative result means no entry matches.
    if (SendDlgItemMessage(dialog, entries, LB_FINDSTRINGEXACT, static_cast<WPARAM>(-1),
                           reinterpret_cast<LPARAM>(name)) < 0) {
        SendDlgItemMessage(dialog, entries, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(name));
    }
    show_count(dialog);
    SetDlgItemText(dialog, name_field, "");
    // After a click on the button the focus is there, so it goes back to the field for the next
    // name.
    SetFocus(GetDlgItem(dialog, name_field));
}

// Clamps first, then brings the bar and the number into line with the result: at level 18, a page
// step asks for 23 and gives 20. The scroll bar only reports what the user does and does not move
// its thumb for good by itself, so this call is what makes a move stick.
void set_level(HWND dialog, int value)
{
    level = value < 0 ? 0 : value > 20 ? 20 : value;
    SetScrollPos(GetDlgItem(dialog, level_bar), SB_CTL, level, TRUE);
    SetDlgItemInt(dialog, level_label, static_cast<UINT>(level), FALSE);
}

// TRUE tells the dialog manager that the message is dealt with; FALSE leaves it to the default
// handling.
BOOL CALLBACK ExampleDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_INITDIALOG:
        for (const char* s : {"cos(x)", "sin(x)", "x*x", "abs(x)"})
            SendDlgItemMessage(dialog, kind_combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(s));
        for (const char* s : {"Red", "Green", "Blue"})
            SendDlgItemMessage(dialog, colour_combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(s));
        SendDlgItemMessage(dialog, colour_combo, CB_SETCURSEL, 0, 0);
        // Works on a range of ids, so the three radio buttons must keep consecutive numbers. It
        // checks the middle one and clears the other two.
        CheckRadioButton(dialog, small_radio, large_radio, medium_radio);
        // Set before the first position, because a position is limited to the range in force.
        SetScrollRange(GetDlgItem(dialog, level_bar), SB_CTL, 0, 20, FALSE);
        set_level(dialog, 5);
        // TRUE lets the dialog manager set the first focus, which goes to the name field as the
        // first tab stop.
        return TRUE;
    // wParam holds the control id alone, and the notification code is in the high word of lParam.
    case WM_COMMAND:
        switch (wParam) {
        case add_button:
            if (HIWORD(lParam) == BN_CLICKED) add_name(dialog);
            return TRUE;
        case IDOK:  // Enter in the name field adds it too
            // A click on OK moves the focus to that button first, so it ends the dialog. Enter in
            // an empty name field adds nothing and leaves the dialog open.
            if (GetFocus() == GetDlgItem(dialog, name_field)) add_name(dialog);
            else EndDialog(dialog, IDOK);
            return TRUE;
        case IDCANCEL: EndDialog(dialog, IDCANCEL); return TRUE;
        case clear_button:
            SendDlgItemMessage(dialog, entries, LB_RESETCONTENT, 0, 0);
            // Emptying the list by message sends no selection notice, so the label is reset by
            // hand.
            SetDlgItemText(dialog, chosen_label, "Nothing chosen");
            show_count(dialog);
            return TRUE;
        case entries:
            if (HIWORD(lParam) == LBN_SELCHANGE || HIWORD(lParam) == LBN_DBLCLK) {
                char text[64] = {};
                const LRESULT sel = SendDlgItemMessage(dialog, entries, LB_GETCURSEL, 0, 0);
                // The length leaves out the terminator, so 63 characters still fit into the 64
                // bytes. With no selection or a longer entry, text stays empty and the label is
                // blanked.
                if (sel >= 0 && SendDlgItemMessage(dialog, entries, LB_GETTEXTLEN, static_cast<WPARAM>(sel), 0) <
                                    static_cast<LRESULT>(sizeof text))
                    SendDlgItemMessage(dialog, entries, LB_GETTEXT, static_cast<WPARAM>(sel),
                                       reinterpret_cast<LPARAM>(text));
                SetDlgItemText(dialog, chosen_label, text);
            }
            return TRUE;
        default: return FALSE;
        }
    case WM_HSCROLL:
        switch (wParam) {
        case SB_LINELEFT: set_level(dialog, level - 1); break;
        case SB_LINERIGHT: set_level(dialog, level + 1); break;
        case SB_PAGELEFT: set_level(dialog, level - 5); break;
        case SB_PAGERIGHT: set_level(dialog, level + 5); break;
        case SB_THUMBTRACK:
        // The thumb position comes in the low word of lParam; the other codes carry no position
        // and are worked out from the current level.
        case SB_THUMBPOSITION: set_level(dialog, static_cast<int16_t>(LOWORD(lParam))); break;
        case SB_LEFT: set_level(dialog, 0); break;
        case SB_RIGHT: set_level(dialog, 20); break;
        default: break;
        }
        return TRUE;
    case WM_CLOSE: EndDialog(dialog, IDCANCEL); return TRUE;
    default: return FALSE;
    }
}

// DialogBox returns the value given to EndDialog. If the dialog cannot be created the result is
// not IDOK, so the program exits with 1.
int run(HINSTANCE instance) { return DialogBox(instance, "EXAMPLE", 0, ExampleDlgProc); }

}  // namespace example_dialogs

LUMIRA_MODULE_RESOURCES(example_dialogs::resources)

int PASCAL WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int)
{
    return example_dialogs::run(instance) == IDOK ? 0 : 1;
}
