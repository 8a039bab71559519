// GetOpenFileName and GetSaveFileName: the classic file dialog (name field, file list,
// folder list, file type box, OK and Cancel) run modally on the dialog manager. The
// decisions about the typed name live in file_choice.cpp; this file shows the folder,
// passes on what the user did and fills the caller's OPENFILENAME.
#include <unistd.h>

#include <climits>
#include <cstring>
#include <string>
#include <vector>

#include "commdlg/file_choice.h"
#include "platform/commdlg.h"
#include "platform/controls.h"
#include "platform/dialogs.h"
#include "platform/kernel.h"
#include "platform/messages.h"
#include "platform/resources.h"
#include "platform/user.h"

namespace platform::commdlg {

namespace {

// Runs the open and save dialogs, from checking the caller's request to writing the chosen path
// back into it. run_file_dialog builds a DialogState on its stack and passes its address to the
// dialog procedure, which keeps it in the window and hands it to the handlers. User actions change
// the folder or the patterns and refill the lists, or go through on_ok to accept, which ends the
// dialog. The error value is shared by both dialogs, reset at the start of each run and kept
// afterwards for CommDlgExtendedError.
DWORD last_error = 0;

// Lives as long as one modal run. The request belongs to the caller and is written only when a
// file is accepted.
struct DialogState {
    OPENFILENAME* request = nullptr;
    bool saving = false;
    std::string title;
    std::string folder;
    std::vector<FileFilter> filters;
    // Counts from 0, while the request's nFilterIndex counts from 1.
    size_t filter = 0;                  // index into filters
    // What the file list is filtered by. A typed pattern replaces it without changing the chosen
    // filter.
    std::vector<std::string> patterns;  // of the filter, or typed by the user
    // Entry i must stay the name shown in row i of the folder list, since the handlers look up the
    // selected row here.
    std::vector<std::string> folders;   // as listed, without brackets
    std::string initial_name;
};

std::string current_folder() {
    char buffer[PATH_MAX];
    // The fallback keeps the result absolute and not empty, which run_file_dialog relies on when
    // it completes a relative folder.
    return getcwd(buffer, sizeof buffer) != nullptr ? std::string(buffer) : std::string("/");
}

std::string joined_patterns(const std::vector<std::string>& patterns) {
    std::string text;
    for (const std::string& pattern : patterns) {
        if (!text.empty()) text += ';';
        text += pattern;
    }
    return text;
}

// Null until WM_INITDIALOG has stored the pointer.
DialogState* state_of(HWND dialog) { return reinterpret_cast<DialogState*>(GetWindowLongPtr(dialog, DWL_USER)); }

// Reads the folder again and refills both lists; the name field is left to the callers.
void show_folder(HWND dialog, DialogState& state) {
    FolderListing listing = list_folder(state.folder, state.patterns);
    SendDlgItemMessage(dialog, FILEDLG_FILE_LIST, LB_RESETCONTENT, 0, 0);
    for (const std::string& name : listing.files) {
        SendDlgItemMessage(dialog, FILEDLG_FILE_LIST, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(name.c_str()));
    }
    SendDlgItemMessage(dialog, FILEDLG_FOLDER_LIST, LB_RESETCONTENT, 0, 0);
    for (const std::string& name : listing.folders) {
        // The brackets are for display only. state.folders keeps the bare names, from which paths
        // are built.
        std::string shown = "[" + name + "]";
        SendDlgItemMessage(dialog, FILEDLG_FOLDER_LIST, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(shown.c_str()));
    }
    state.folders = std::move(listing.folders);
    SetDlgItemText(dialog, FILEDLG_FOLDER_TEXT, state.folder.c_str());
}

// Several patterns are joined with ';', as "*.BMP;*.TGA".
void show_patterns_in_name_field(HWND dialog, const DialogState& state) {
    SetDlgItemText(dialog, FILEDLG_NAME_EDIT, joined_patterns(state.patterns).c_str());
}

std::string name_field(HWND dialog) {
    // Room for the 1023 characters that on_init allows in the field, plus the terminator.
    char buffer[1024];
    GetDlgItemText(dialog, FILEDLG_NAME_EDIT, buffer, sizeof buffer);
    return buffer;
}

// The dialog stays open. After the message the whole name is selected, so that typing replaces it.
void refuse(HWND dialog, const DialogState& state, const std::string& text) {
    MessageBox(dialog, text.c_str(), state.title.c_str(), MB_OK | MB_ICONEXCLAMATION);
    HWND field = GetDlgItem(dialog, FILEDLG_NAME_EDIT);
    SetFocus(field);
    SendMessage(field, EM_SETSEL, 0, MAKELPARAM(0, 0xFFFF));
}

void enter_folder(HWND dialog, DialogState& state, const std::string& folder) {
    // Callers may pass a path ending in "/.."; it is resolved here, so "/a/b/.." is stored and
    // shown as "/a". The folder stays absolute, because it was absolute before.
    state.folder = normal_path(folder);
    show_folder(dialog, state);
    show_patterns_in_name_field(dialog, state);
}

// Accepts the chosen file: asks before replacing, fills the request, ends the dialog.
void accept(HWND dialog, DialogState& state, const std::string& path) {
    OPENFILENAME& request = *state.request;
    // Only an existing file leads to the question. Any answer but Yes returns to the name field
    // with the request unchanged.
    if (state.saving && (request.Flags & OFN_OVERWRITEPROMPT) != 0 && is_file(path)) {
        if (MessageBox(dialog, replace_question_text(path).c_str(), state.title.c_str(),
                       MB_YESNO | MB_ICONEXCLAMATION) != IDYES) {
            SetFocus(GetDlgItem(dialog, FILEDLG_NAME_EDIT));
            return;
        }
    }
    last_error = fill_result(request, path);
    if (last_error != 0) {
        // The result is not IDOK, so the caller gets FALSE, while last_error still tells why.
        EndDialog(dialog, IDABORT);
        return;
    }
    request.nFilterIndex = static_cast<DWORD>(state.filter + 1);
    // The box is missing when the caller set OFN_HIDEREADONLY; the read-only flag is then left as
    // the caller gave it.
    if (GetDlgItem(dialog, FILEDLG_READ_ONLY) != 0) {
        bool read_only = IsDlgButtonChecked(dialog, FILEDLG_READ_ONLY) != 0;
        request.Flags = read_only ? (request.Flags | OFN_READONLY) : (request.Flags & ~DWORD{OFN_READONLY});
    }
    // Unless the caller forbids it, the process moves to the file's folder, so relative paths
    // opened later resolve there.
    if ((request.Flags & OFN_NOCHANGEDIR) == 0) {
        size_t slash = path.rfind('/');
        // The path is absolute, so a slash is found. For "/a.bmp" it is at 0 and the substring
        // would be empty, hence "/".
        std::string folder = slash == 0 ? "/" : path.substr(0, slash);
        if (chdir(folder.c_str()) != 0) {
            // The folder was checked a moment ago; if it vanished, the file name still stands.
        }
    }
    EndDialog(dialog, IDOK);
}

void on_ok(HWND dialog, DialogState& state) {
    // OK in the folder list opens the folder chosen there.
    HWND folders = GetDlgItem(dialog, FILEDLG_FOLDER_LIST);
    // Decided by the focus: the same key or button acts on the typed name when the focus is
    // elsewhere. With no row selected the index is negative and the typed name is used after all.
    if (GetFocus() == folders) {
        LRESULT index = SendMessage(folders, LB_GETCURSEL, 0, 0);
        if (index >= 0 && static_cast<size_t>(index) < state.folders.size()) {
            enter_folder(dialog, state, state.folder + "/" + state.folders[static_cast<size_t>(index)]);
            return;
        }
    }
    const OPENFILENAME& request = *state.request;
    // A file to be saved need not exist, so this flag counts only when opening. The demand for an
    // existing folder holds for both dialogs.
    bool must_exist = !state.saving && (request.Flags & OFN_FILEMUSTEXIST) != 0;
    bool path_must_exist = (request.Flags & OFN_PATHMUSTEXIST) != 0;
    Choice choice = interpret_typed_name(state.folder, name_field(dialog), request.lpstrDefExt, path_must_exist,
                                         must_exist);
    switch (choice.kind) {
        case Choice::file: accept(dialog, state, choice.path); break;
        case Choice::folder: enter_folder(dialog, state, choice.path); break;
        case Choice::pattern:
            // The typed pattern stays in force in other folders until a file type is picked or
            // another pattern is typed.
            state.patterns = {choice.text};
            enter_folder(dialog, state, choice.path);
            break;
        case Choice::missing_file: refuse(dialog, state, missing_file_text(choice.path)); break;
        case Choice::missing_path: refuse(dialog, state, missing_path_text(choice.path)); break;
        case Choice::invalid_name: refuse(dialog, state, invalid_name_text(choice.text)); break;
        case Choice::nothing: break;
    }
}

void on_init(HWND dialog, DialogState& state) {
    // One less than the buffer in name_field, which also holds the terminator.
    SendDlgItemMessage(dialog, FILEDLG_NAME_EDIT, EM_LIMITTEXT, 1023, 0);
    for (const FileFilter& filter : state.filters) {
        SendDlgItemMessage(dialog, FILEDLG_TYPE_COMBO, CB_ADDSTRING, 0,
                           reinterpret_cast<LPARAM>(filter.description.c_str()));
    }
    SendDlgItemMessage(dialog, FILEDLG_TYPE_COMBO, CB_SETCURSEL, static_cast<WPARAM>(state.filter), 0);
    if ((state.request->Flags & OFN_READONLY) != 0) CheckDlgButton(dialog, FILEDLG_READ_ONLY, 1);
    show_folder(dialog, state);
    // Without a proposed name the field shows the patterns; pressing OK on them just lists the
    // folder again.
    if (state.initial_name.empty()) {
        show_patterns_in_name_field(dialog, state);
    } else {
        SetDlgItemText(dialog, FILEDLG_NAME_EDIT, state.initial_name.c_str());
    }
    HWND field = GetDlgItem(dialog, FILEDLG_NAME_EDIT);
    SetFocus(field);
    SendMessage(field, EM_SETSEL, 0, MAKELPARAM(0, 0xFFFF));
}

BOOL file_dialog_proc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_INITDIALOG) {
        // Stored before on_init, so that a WM_COMMAND sent while the controls are being filled
        // finds its state.
        SetWindowLongPtr(dialog, DWL_USER, lParam);
        on_init(dialog, *reinterpret_cast<DialogState*>(lParam));
        return FALSE;  // the focus is set
    }
    DialogState* state = state_of(dialog);
    // Messages that come before WM_INITDIALOG have no state yet and go unhandled.
    if (message != WM_COMMAND || state == nullptr) return FALSE;
    // The control's number comes in wParam and the notification in the high word of lParam.
    WORD notification = HIWORD(lParam);
    switch (wParam) {
        case IDOK: on_ok(dialog, *state); return TRUE;
        case IDCANCEL: EndDialog(dialog, IDCANCEL); return TRUE;
        case FILEDLG_FILE_LIST: {
            // A single click copies the name into the field; a double click does the same and then
            // acts as OK.
            if (notification != LBN_SELCHANGE && notification != LBN_DBLCLK) return FALSE;
            LRESULT index = SendDlgItemMessage(dialog, FILEDLG_FILE_LIST, LB_GETCURSEL, 0, 0);
            if (index < 0) return TRUE;
            char name[1024];
            LRESULT length = SendDlgItemMessage(dialog, FILEDLG_FILE_LIST, LB_GETTEXTLEN, static_cast<WPARAM>(index), 0);
            // LB_GETTEXT takes no buffer size, so the length is checked first. The terminator
            // needs one byte, so names of up to 1023 characters pass and longer ones are ignored.
            if (length < 0 || length >= static_cast<LRESULT>(sizeof name)) return TRUE;
            SendDlgItemMessage(dialog, FILEDLG_FILE_LIST, LB_GETTEXT, static_cast<WPARAM>(index),
                               reinterpret_cast<LPARAM>(name));
            SetDlgItemText(dialog, FILEDLG_NAME_EDIT, name);
            // on_ok reads the name back from the field, so the field must be set before this call.
            if (notification == LBN_DBLCLK) on_ok(dialog, *state);
            return TRUE;
        }
        case FILEDLG_FOLDER_LIST: {
            // Selecting a folder does nothing yet; it is opened by a double click or by OK with
            // the focus in this list.
            if (notification != LBN_DBLCLK) return FALSE;
            LRESULT index = SendDlgItemMessage(dialog, FILEDLG_FOLDER_LIST, LB_GETCURSEL, 0, 0);
            if (index >= 0 && static_cast<size_t>(index) < state->folders.size()) {
                // The ".." row needs no case of its own: "/a/b" gives "/a/b/..", which
                // enter_folder turns into "/a".
                enter_folder(dialog, *state, state->folder + "/" + state->folders[static_cast<size_t>(index)]);
            }
            return TRUE;
        }
        case FILEDLG_TYPE_COMBO: {
            if (notification != CBN_SELCHANGE) return FALSE;
            LRESULT index = SendDlgItemMessage(dialog, FILEDLG_TYPE_COMBO, CB_GETCURSEL, 0, 0);
            if (index >= 0 && static_cast<size_t>(index) < state->filters.size()) {
                // Kept as well as the patterns, because accept reports this index to the caller.
                state->filter = static_cast<size_t>(index);
                state->patterns = state->filters[state->filter].patterns;
                show_folder(dialog, *state);
                show_patterns_in_name_field(dialog, *state);
            }
            return TRUE;
        }
        default: return FALSE;
    }
}

// The dialog template, in dialog units.
DialogResource file_dialog_template(const DialogState& state, std::vector<DialogControlResource>& controls) {
    const DWORD child = WS_VISIBLE;
    // There is no LBS_SORT here: rows keep the order in which they were added, which is what ties
    // them to state.folders.
    const DWORD list = LBS_NOTIFY | WS_VSCROLL | WS_BORDER | WS_TABSTOP | child;
    // The order matters: Tab follows it, and the '&' letter of a label leads to the control after
    // it. The vector is the caller's, so the entries outlive this function.
    controls = {
        {"static", -1, "File &Name:", 6, 6, 90, 9, SS_LEFT | child},
        {"edit", FILEDLG_NAME_EDIT, "", 6, 16, 90, 12, ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP | WS_GROUP | child},
        {"listbox", FILEDLG_FILE_LIST, "", 6, 32, 90, 68, list},
        {"static", -1, "&Directories:", 110, 6, 92, 9, SS_LEFT | WS_GROUP | child},
        {"static", FILEDLG_FOLDER_TEXT, "", 110, 18, 92, 9, SS_LEFTNOWORDWRAP | SS_NOPREFIX | child},
        {"listbox", FILEDLG_FOLDER_LIST, "", 110, 32, 92, 68, list},
        {"static", -1, "List Files of &Type:", 6, 104, 90, 9, SS_LEFT | WS_GROUP | child},
        {"combobox", FILEDLG_TYPE_COMBO, "", 6, 114, 90, 60, CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP | child},
        {"button", IDOK, "OK", 208, 6, 50, 14, BS_DEFPUSHBUTTON | WS_TABSTOP | WS_GROUP | child},
        {"button", IDCANCEL, "Cancel", 208, 24, 50, 14, BS_PUSHBUTTON | WS_TABSTOP | WS_GROUP | child},
    };
    if ((state.request->Flags & OFN_HIDEREADONLY) == 0) {
        controls.push_back({"button", FILEDLG_READ_ONLY, "&Read Only", 208, 68, 50, 12,
                            BS_AUTOCHECKBOX | WS_TABSTOP | WS_GROUP | child});
    }
    DialogResource dialog;
    dialog.caption = state.title.c_str();
    dialog.style = WS_POPUP | WS_VISIBLE | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT;
    dialog.x = 36;
    dialog.y = 24;
    dialog.cx = 264;
    dialog.cy = 134;
    dialog.font_name = "MS Sans Serif";
    dialog.point_size = 8;
    // Made after the last push_back, since growing the vector may move its elements.
    dialog.controls = ResourceList<DialogControlResource>(controls.data(), controls.size());
    return dialog;
}

BOOL run_file_dialog(LPOPENFILENAME request, bool saving) {
    last_error = 0;
    // A wrong size means the caller's structure has another layout, so no other field is read.
    if (request == nullptr || request->lStructSize != sizeof(OPENFILENAME)) {
        last_error = CDERR_STRUCTSIZE;
        return FALSE;
    }
    // lpstrFile is both the proposed name and the place for the result, so the dialog cannot work
    // without it.
    if (request->lpstrFile == nullptr || request->nMaxFile == 0) {
        last_error = CDERR_INITIALIZATION;
        return FALSE;
    }

    DialogState state;
    state.request = request;
    state.saving = saving;
    state.title = request->lpstrTitle != nullptr ? request->lpstrTitle : (saving ? "Save As" : "Open");
    state.filters = parse_filters(request->lpstrFilter);
    // From here on there is at least one filter, so the index below is valid.
    if (state.filters.empty()) state.filters.push_back({"All Files (*.*)", {"*.*"}});
    DWORD index = request->nFilterIndex == 0 ? 1 : request->nFilterIndex;
    // 0 and 1 both mean the first filter. With three filters, 2 gives index 1, and 7 is out of
    // range and gives 0.
    state.filter = index <= state.filters.size() ? index - 1 : 0;
    state.patterns = state.filters[state.filter].patterns;
    if (state.patterns.empty()) state.patterns = {"*.*"};

    state.folder = request->lpstrInitialDir != nullptr && is_folder(request->lpstrInitialDir)
                       ? normal_path(request->lpstrInitialDir)
                       : current_folder();
    // The proposed name may carry a folder of its own.
    std::string proposed(request->lpstrFile, strnlen(request->lpstrFile, request->nMaxFile));
    size_t slash = proposed.rfind('/');
    // "/pics/a.bmp" opens "/pics" with "a.bmp" in the field, overriding lpstrInitialDir. If
    // "/pics" is no folder, the whole text stays in the field.
    if (slash != std::string::npos && is_folder(slash == 0 ? "/" : proposed.substr(0, slash))) {
        state.folder = normal_path(slash == 0 ? "/" : proposed.substr(0, slash));
        proposed = proposed.substr(slash + 1);
    }
    state.initial_name = proposed;
    // A relative folder is completed once, here, because accept may later change the process's
    // current folder and splits paths at a slash it expects to find.
    if (state.folder.front() != '/') state.folder = normal_path(current_folder() + "/" + state.folder);

    std::vector<DialogControlResource> controls;
    DialogResource dialog = file_dialog_template(state, controls);
    // Returns only when the dialog has ended, so the address of the local state stays valid for
    // the dialog procedure.
    int result = DialogBoxIndirectParam(0, &dialog, request->hwndOwner, file_dialog_proc,
                                        reinterpret_cast<LPARAM>(&state));
    // A negative result means the dialog could not be run; it is none of the values passed to
    // EndDialog.
    if (result < 0) {
        last_error = CDERR_INITIALIZATION;
        return FALSE;
    }
    // After Cancel last_error is still 0, which lets the caller tell it from a failure.
    return result == IDOK ? TRUE : FALSE;
}

}  // namespace

}  // namespace platform::commdlg

BOOL GetOpenFileName(LPOPENFILENAME lpofn) { return platform::commdlg::run_file_dialog(lpofn, false); }

BOOL GetSaveFileName(LPOPENFILENAME lpofn) { return platform::commdlg::run_file_dialog(lpofn, true); }

// Tells about the latest run of either dialog: 0 after a chosen file or a cancel.
DWORD CommDlgExtendedError() { return platform::commdlg::last_error; }
