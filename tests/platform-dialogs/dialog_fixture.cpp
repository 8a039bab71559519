// The test dialog's template, procedure and record.
#include "dialog_fixture.h"

#include <initializer_list>

#include "platform/test_resources.h"

namespace dialog_tests {

namespace {

// Part of the style of each row below; a control created without this bit would stay hidden.
constexpr DWORD V = WS_VISIBLE;

// Row order matters, since the tab order and the groups follow it. WS_GROUP opens a group that
// runs up to the next WS_GROUP, so radio_a to radio_c form one and check starts another. The label
// must stay directly before name_edit for its mnemonic to land there. go_button has no WS_TABSTOP,
// so Tab goes from IDCANCEL round to name_edit. Positions and sizes are in dialog units.
const DialogControlResource controls[] = {
    {"static", -1, "&Name:", 8, 8, 40, 10, V | SS_LEFT},
    {"edit", name_edit, "", 50, 6, 80, 12, V | WS_BORDER | WS_TABSTOP | WS_GROUP | ES_AUTOHSCROLL},
    {"edit", other_edit, "", 50, 22, 80, 12, V | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL},
    {"button", radio_a, "Radio &A", 8, 40, 60, 10, V | WS_GROUP | WS_TABSTOP | BS_AUTORADIOBUTTON},
    {"button", radio_b, "Radio B", 8, 52, 60, 10, V | BS_AUTORADIOBUTTON},
    {"button", radio_c, "Radio C", 8, 64, 60, 10, V | BS_AUTORADIOBUTTON},
    {"button", check, "&Check", 80, 40, 60, 10, V | WS_GROUP | WS_TABSTOP | BS_AUTOCHECKBOX},
    {"listbox", list, "", 150, 6, 60, 40, V | WS_BORDER | WS_VSCROLL | LBS_NOTIFY | WS_TABSTOP | WS_GROUP},
    {"combobox", combo_edit, "", 150, 50, 60, 60, V | CBS_DROPDOWN | WS_VSCROLL | WS_TABSTOP},
    {"combobox", combo_list, "", 150, 68, 60, 60, V | CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP},
    {"scrollbar", spin, "", 220, 6, 9, 24, V | SBS_VERT},
    {"button", IDOK, "OK", 60, 90, 40, 14, V | WS_GROUP | WS_TABSTOP | BS_DEFPUSHBUTTON},
    {"button", IDCANCEL, "Cancel", 110, 90, 40, 14, V | WS_TABSTOP | BS_PUSHBUTTON},
    {"button", go_button, "&Go", 160, 90, 40, 14, V | BS_PUSHBUTTON},
};

const DialogResource dialogs[] = {platform::testing::modal_dialog(100, "Controls", 240, 112, controls)};

const ResourceTable table = {.dialogs = dialogs};

}  // namespace

// Adds one for each entry in which both id and code match, so an empty record gives 0.
int Record::count(WORD id, WORD code) const
{
    int n = 0;
    for (const Command& c : commands) n += c.id == id && c.code == code;
    return n;
}

// Keeps arrival order and repeats, so a test can check the sequence of notifications as well as
// their presence.
std::vector<WORD> Record::codes_of(WORD id) const
{
    std::vector<WORD> out;
    for (const Command& c : commands)
        if (c.id == id) out.push_back(c.code);
    return out;
}

// One record is shared by the dialog procedure and the tests. It is reset by assignment, so a
// reference to it stays valid while references to its entries do not.
Record& record()
{
    static Record r;
    return r;
}

const ResourceTable* test_resources() { return &table; }

BOOL test_dialog_proc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_INITDIALOG:
        for (const char* s : {"apple", "banana", "cherry", "date", "elder", "fig", "grape"})
            SendDlgItemMessage(dialog, list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(s));
        for (const char* s : {"cos(x)", "sin(x)", "x"})
            SendDlgItemMessage(dialog, combo_edit, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(s));
        for (const char* s : {"View Amplitude", "View Phase"})
            SendDlgItemMessage(dialog, combo_list, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(s));
        SendDlgItemMessage(dialog, combo_list, CB_SETCURSEL, 0, 0);
        SetScrollRange(GetDlgItem(dialog, spin), SB_CTL, 0, 10, FALSE);
        // Cleared last, so whatever arrived while the lists were being filled does not count in
        // the tests.
        record() = Record{};
        return TRUE;
    case WM_COMMAND: {
        Command c;
        // The 16-bit packing: the id is the whole of wParam, and lParam holds the control's handle
        // in its low word and the notification code in its high word.
        c.id = wParam;
        c.code = HIWORD(lParam);
        c.control = LOWORD(lParam);
        char text[128] = {};
        // A command without a control, such as Escape's IDCANCEL, keeps the empty text. Longer
        // texts are cut to 127 characters.
        if (c.control) GetWindowText(c.control, text, sizeof text);
        c.text_then = text;
        record().commands.push_back(c);
        // Comes after the push_back, so the command that ends the dialog is in the record too.
        if ((wParam == IDOK || wParam == IDCANCEL) && c.code == BN_CLICKED) EndDialog(dialog, wParam);
        return TRUE;
    }
    case WM_VSCROLL:
    case WM_HSCROLL:
        record().scrolls.push_back(Scroll{message, wParam, static_cast<HWND>(HIWORD(lParam))});
        return TRUE;
    default: return FALSE;
    }
}

DialogTest::DialogTest() : driver(platform::testing::DriverOptions{.resources = test_resources()}) {}

// The value DialogBox returns becomes the program's exit code, so a test reads the EndDialog
// result there.
void DialogTest::open(int id, DLGPROC proc)
{
    record() = Record{};
    driver.start([id, proc](HINSTANCE instance, HINSTANCE, LPSTR, int) {
        return DialogBox(instance, MAKEINTRESOURCE(id), 0, proc);
    });
    dialog = driver.find(DIALOG_CLASS_NAME);
    ASSERT_NE(dialog, 0);
}

// The lambda writes result by reference, so driver.call has to finish it before returning.
LRESULT DialogTest::send(int id, UINT message, WPARAM wParam, LPARAM lParam)
{
    LRESULT result = 0;
    HWND target = item(id);
    driver.call([&] { result = SendMessage(target, message, wParam, lParam); });
    return result;
}

}  // namespace dialog_tests
