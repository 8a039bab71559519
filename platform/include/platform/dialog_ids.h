// The standard command ids of dialog buttons and the answers of MessageBox.
// Shared by kernel.h (MessageBox) and dialogs.h (dialog templates and EndDialog).
#pragma once

#define IDOK 1
#define IDCANCEL 2
#define IDABORT 3
#define IDRETRY 4
#define IDIGNORE 5
#define IDYES 6
#define IDNO 7
