// The common file dialogs: choosing a file to open or a name to save under.
//
// The caller fills an OPENFILENAME: the filter pairs, the file buffer (its start is the
// proposed name; on success it holds the full path), optional title, default extension
// and flags. Patterns such as "*.BMP" match names without regard to case.
#pragma once

#include "platform/types.h"

struct OPENFILENAME {
    DWORD lStructSize;           // sizeof(OPENFILENAME)
    HWND hwndOwner;              // disabled while the dialog runs; may be 0
    HINSTANCE hInstance;         // unused (no custom templates)
    LPCSTR lpstrFilter;          // "Text\0*.TXT;*.DOC\0All\0*.*\0\0": description, pattern pairs
    LPSTR lpstrCustomFilter;     // unused
    DWORD nMaxCustFilter;        // unused
    DWORD nFilterIndex;          // 1-based pair shown first (0 counts as 1); set to the pair in use
    LPSTR lpstrFile;             // in: proposed name (may be empty); out: the full path
    DWORD nMaxFile;              // size of lpstrFile in characters
    LPSTR lpstrFileTitle;        // out (optional): the name without its folder
    DWORD nMaxFileTitle;
    LPCSTR lpstrInitialDir;      // folder shown first; null means the current folder
    LPCSTR lpstrTitle;           // caption; null gives "Open" or "Save As"
    DWORD Flags;                 // OFN_ values
    WORD nFileOffset;            // out: offset of the name within lpstrFile
    WORD nFileExtension;         // out: offset of the extension (after the '.'), or of the
                                 //      terminator when the name has none
    LPCSTR lpstrDefExt;          // appended (after a '.') to a name typed without extension
    LPARAM lCustData;            // unused
    void* lpfnHook;              // unused
    LPCSTR lpTemplateName;       // unused
};
typedef OPENFILENAME* LPOPENFILENAME;

#define OFN_READONLY 0x00000001
#define OFN_OVERWRITEPROMPT 0x00000002
#define OFN_HIDEREADONLY 0x00000004
#define OFN_NOCHANGEDIR 0x00000008
#define OFN_SHOWHELP 0x00000010
#define OFN_NOVALIDATE 0x00000100
#define OFN_EXTENSIONDIFFERENT 0x00000400
#define OFN_PATHMUSTEXIST 0x00000800
#define OFN_FILEMUSTEXIST 0x00001000
#define OFN_CREATEPROMPT 0x00002000
#define OFN_NOREADONLYRETURN 0x00008000

// Both run modally and return TRUE when the user chose a file (the structure is filled
// in), FALSE on Cancel or on an error (CommDlgExtendedError tells which). Unless
// OFN_NOCHANGEDIR is given, the chosen file's folder becomes the current folder.
BOOL GetOpenFileName(LPOPENFILENAME lpofn);
BOOL GetSaveFileName(LPOPENFILENAME lpofn);

// Control ids of the file dialogs, for tests and for programs that look inside them.
#define FILEDLG_NAME_EDIT 1152     // "File Name:" field
#define FILEDLG_FILE_LIST 1120     // the files of the folder that match the type
#define FILEDLG_FOLDER_LIST 1121   // "[..]" and the sub-folders, as "[name]"
#define FILEDLG_FOLDER_TEXT 1088   // the folder shown
#define FILEDLG_TYPE_COMBO 1136    // "List Files of Type:"
#define FILEDLG_READ_ONLY 1040     // "Read Only" check box (hidden by OFN_HIDEREADONLY)

// Why the last dialog returned FALSE: 0 after Cancel.
DWORD CommDlgExtendedError();

#define CDERR_STRUCTSIZE 0x0001
#define CDERR_INITIALIZATION 0x0002
#define FNERR_INVALIDFILENAME 0x3002
#define FNERR_BUFFERTOOSMALL 0x3003
