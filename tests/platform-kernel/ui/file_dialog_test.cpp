// The open and save dialogs as a user meets them, in a folder of their own: what they
// list, choosing by typing and by double-click, patterns typed as names, refusals that
// keep the dialog open, the replace question, and what the caller gets back.
#include <gtest/gtest.h>
#include <unistd.h>

#include <climits>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/test_driver.h"
#include "platform/windows.h"
#include "temporary_folder.h"

namespace {

using platform::testing::Driver;

// Each test runs one file dialog as a whole program in a temporary folder and works it with keys,
// clicks and window queries. The fixture lays out the files, starts the dialog, and copies what
// the call returned into a shared Outcome. That record is filled only when the dialog closes, so
// tests check that the program has finished before they read it. While the dialog is up, they look
// at its lists, its fields and the message boxes it raises.
const char open_filters[] =
    "All (*.BMP,*.TGA,*.FRQ)\0*.BMP;*.TGA;*.FRQ\0Windows Bitmap (*.BMP)\0*.BMP\0"
    "Targa 24 bits (*.TGA)\0*.TGA\0Frequency Data (*.FRQ)\0*.FRQ\0";
const char save_filters[] = "Windows Bitmap (*.BMP)\0*.BMP\0";

struct Outcome {
    // A cancelled dialog gives 0 for both chosen and error, so the starting values differ from it:
    // the Cancel test cannot pass on a record that was not filled in.
    BOOL chosen = -1;
    DWORD error = 0xFFFF;
    std::string file;
    std::string title;
    WORD offset = 0;
    WORD extension = 0;
    std::string folder_after;
    DWORD filter_index = 0;
};

class FileDialogTest : public ::testing::Test {
protected:
    // The dialog changes the current folder of the whole test process, so the starting one is
    // remembered here and restored in the destructor.
    FileDialogTest() {
        char cwd[PATH_MAX];
        if (getcwd(cwd, sizeof cwd) != nullptr) start_folder_ = cwd;
        // Two names match the open filters in different letter cases, notes.txt matches none and
        // must stay hidden, and INNER.BMP shows up only after entering sub.
        for (const char* name : {"PHOTO.BMP", "other.tga", "notes.txt", "sub/INNER.BMP"}) {
            std::filesystem::create_directories(std::filesystem::path(folder.file(name)).parent_path());
            // The temporary stream closes at the end of the statement, so the file is on disk
            // before a dialog lists the folder.
            std::ofstream(folder.file(name)) << "x";
        }
    }
    ~FileDialogTest() override {
        if (!start_folder_.empty() && chdir(start_folder_.c_str()) != 0) ADD_FAILURE() << "cannot go back";
    }

    // Runs the open (or save) dialog as the whole program; the dialog is up on return.
    void run(bool saving) {
        // `saving` is captured by value because run() returns while the program is still inside
        // the dialog.
        driver.start([this, saving](HINSTANCE, HINSTANCE, LPSTR, int) {
            char file[256] = "";
            char title[256] = "";
            OPENFILENAME request{};
            request.lStructSize = sizeof request;
            request.lpstrFilter = saving ? save_filters : open_filters;
            // Filter pairs count from 1: here "All", with 2 for bitmaps and 3 for Targa in the
            // open dialog.
            request.nFilterIndex = 1;
            request.lpstrFile = file;
            request.nMaxFile = sizeof file;
            request.lpstrFileTitle = title;
            request.nMaxFileTitle = sizeof title;
            request.lpstrInitialDir = folder.path().c_str();
            request.lpstrTitle = saving ? "Save Image" : "Select Image to Open";
            request.lpstrDefExt = saving ? "BMP" : nullptr;
            request.Flags = OFN_HIDEREADONLY | OFN_PATHMUSTEXIST |
                            (saving ? OFN_OVERWRITEPROMPT : OFN_FILEMUSTEXIST);
            // Blocks until the dialog closes. The buffers are locals of this program, so their
            // contents are copied to `outcome` before it returns.
            outcome.chosen = saving ? GetSaveFileName(&request) : GetOpenFileName(&request);
            outcome.error = CommDlgExtendedError();
            outcome.file = file;
            outcome.title = title;
            outcome.offset = request.nFileOffset;
            outcome.extension = request.nFileExtension;
            outcome.filter_index = request.nFilterIndex;
            char cwd[PATH_MAX];
            outcome.folder_after = getcwd(cwd, sizeof cwd) != nullptr ? cwd : "";
            return 0;
        });
        // The caption must stay the same as lpstrTitle above, or the dialog is not found.
        dialog = driver.find("", saving ? "Save Image" : "Select Image to Open");
    }

    // Reads a list box with messages sent from within the program and keeps the display order, so
    // comparisons also check sorting. LB_GETTEXT takes no buffer size, so entries must be shorter
    // than 256 characters. An LB_ERR count (-1) gives an empty vector.
    std::vector<std::string> list_entries(int id) {
        std::vector<std::string> entries;
        HWND list = driver.find_child(dialog, id);
        driver.call([&] {
            LRESULT count = SendMessage(list, LB_GETCOUNT, 0, 0);
            for (LRESULT i = 0; i < count; ++i) {
                char text[256] = "";
                SendMessage(list, LB_GETTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(text));
                entries.emplace_back(text);
            }
        });
        return entries;
    }

    // Replaces the whole name field, then presses Return with the focus there, so that the typed
    // name is acted on and not a selection in some list.
    void type_name(const std::string& text) {
        HWND field = driver.find_child(dialog, FILEDLG_NAME_EDIT);
        driver.call([&] {
            SetWindowText(field, text.c_str());
            SetFocus(field);
        });
        driver.press(VK_RETURN);
    }

    // The topmost window whose caption is `title` and that is not the file dialog.
    HWND question_box(const std::string& title) {
        for (HWND w : driver.top_level_windows()) {
            // The dialog's message boxes carry its own caption, so the dialog must be left out by
            // handle.
            if (w != dialog && driver.visible(w) && driver.text(w) == title) return w;
        }
        return 0;
    }

    // Tells the message from the box's other children by its line break. A one-line message would
    // give an empty string, and the callers' searches in it would then fail.
    std::string message_text(HWND box) {
        for (HWND child : driver.children(box)) {
            std::string text = driver.text(child);
            if (text.find('\n') != std::string::npos) return text;
        }
        return {};
    }

    // Declared before the driver and so destroyed after it: the folder object outlasts the driver
    // that runs the dialog in it.
    TemporaryWindowsFolder folder;
    Driver driver;
    HWND dialog = 0;
    Outcome outcome;

private:
    std::string start_folder_;
};

TEST_F(FileDialogTest, OpenListsTheFolderAndReturnsTheChosenFile) {
    run(false);
    ASSERT_NE(dialog, 0);
    // The order ignores case as well: by character code the capital P would come before the small
    // o.
    EXPECT_EQ(list_entries(FILEDLG_FILE_LIST), (std::vector<std::string>{"other.tga", "PHOTO.BMP"}))
        << "patterns match without regard to case";
    EXPECT_EQ(list_entries(FILEDLG_FOLDER_LIST), (std::vector<std::string>{"[..]", "[sub]"}));
    EXPECT_EQ(driver.text(driver.find_child(dialog, FILEDLG_NAME_EDIT)), "*.BMP;*.TGA;*.FRQ");
    EXPECT_EQ(driver.find_child(dialog, FILEDLG_READ_ONLY), 0) << "OFN_HIDEREADONLY";

    type_name("PHOTO.BMP");
    ASSERT_TRUE(driver.finished());
    EXPECT_TRUE(outcome.chosen);
    std::string expected = folder.path() + "/PHOTO.BMP";
    EXPECT_EQ(outcome.file, expected);
    EXPECT_EQ(outcome.title, "PHOTO.BMP");
    // Both offsets are indexes into the full path: in "/tmp/a/PHOTO.BMP" the name starts at 7 and
    // the extension, after its dot, at 13.
    EXPECT_EQ(outcome.file.substr(outcome.offset), "PHOTO.BMP");
    EXPECT_EQ(outcome.file.substr(outcome.extension), "BMP");
    // Compared in canonical form because getcwd gives a path with links resolved, while the
    // folder's own path may go through one.
    EXPECT_EQ(std::filesystem::canonical(outcome.folder_after), std::filesystem::canonical(folder.path()))
        << "the chosen file's folder becomes the current folder";
}

TEST_F(FileDialogTest, OpenRefusesAMissingFileAndStaysOpen) {
    run(false);
    ASSERT_NE(dialog, 0);
    type_name("MISSING.BMP");
    HWND box = question_box("Select Image to Open");
    ASSERT_NE(box, 0) << "a message box answers the missing file";
    EXPECT_NE(message_text(box).find("File not found"), std::string::npos);
    // Return goes to the message box and closes it; the dialog below must survive.
    driver.press(VK_RETURN);
    EXPECT_FALSE(driver.finished());
    EXPECT_TRUE(driver.visible(dialog));

    // PHOTO.BMP exists in the listed folder, but the missing folder in the typed path has to be
    // reported instead.
    type_name("nowhere/PHOTO.BMP");
    box = question_box("Select Image to Open");
    ASSERT_NE(box, 0);
    EXPECT_NE(message_text(box).find("Path not found"), std::string::npos);
    driver.press(VK_RETURN);

    driver.press(VK_ESCAPE);
    ASSERT_TRUE(driver.finished());
    EXPECT_FALSE(outcome.chosen);
    EXPECT_EQ(outcome.error, 0u) << "Cancel is not an error";
}

TEST_F(FileDialogTest, TypedPatternsAndFoldersChangeTheListing) {
    run(false);
    ASSERT_NE(dialog, 0);
    type_name("*.tga");
    EXPECT_EQ(list_entries(FILEDLG_FILE_LIST), (std::vector<std::string>{"other.tga"}));
    type_name("sub");
    // The sub folder holds only INNER.BMP, which "*.tga" does not match, so an empty list shows
    // that the pattern outlived the change of folder.
    EXPECT_EQ(list_entries(FILEDLG_FILE_LIST), std::vector<std::string>{}) << "the typed pattern stays";
    EXPECT_EQ(driver.text(driver.find_child(dialog, FILEDLG_FOLDER_TEXT)), folder.path() + "/sub");
    type_name("*.BMP");
    EXPECT_EQ(list_entries(FILEDLG_FILE_LIST), (std::vector<std::string>{"INNER.BMP"}));

    // A double click on a file chooses it.
    HWND files = driver.find_child(dialog, FILEDLG_FILE_LIST);
    // A point just inside the list's top left corner, which lands on its first entry.
    POINT first = driver.screen_point(files, 6, 4);
    driver.double_click(first.x, first.y);
    ASSERT_TRUE(driver.finished());
    EXPECT_EQ(outcome.file, folder.path() + "/sub/INNER.BMP");
}

TEST_F(FileDialogTest, TheFileTypeBoxChoosesThePatterns) {
    run(false);
    ASSERT_NE(dialog, 0);
    HWND types = driver.find_child(dialog, FILEDLG_TYPE_COMBO);
    // With the focus on the type box, each Down moves one filter pair on: from 1 to 2, then to 3,
    // the index expected at the end.
    driver.call([&] { SetFocus(types); });
    driver.press(VK_DOWN);  // "Windows Bitmap (*.BMP)"
    EXPECT_EQ(list_entries(FILEDLG_FILE_LIST), (std::vector<std::string>{"PHOTO.BMP"}));
    driver.press(VK_DOWN);  // "Targa 24 bits (*.TGA)"
    EXPECT_EQ(list_entries(FILEDLG_FILE_LIST), (std::vector<std::string>{"other.tga"}));
    EXPECT_EQ(driver.text(driver.find_child(dialog, FILEDLG_NAME_EDIT)), "*.TGA");
    type_name("other.tga");
    ASSERT_TRUE(driver.finished());
    EXPECT_EQ(outcome.filter_index, 3u) << "the pair in use is reported back";
}

TEST_F(FileDialogTest, SaveAddsTheExtensionAndAsksBeforeReplacing) {
    run(true);
    ASSERT_NE(dialog, 0);
    type_name("PHOTO");  // becomes PHOTO.BMP, which exists
    HWND box = question_box("Save Image");
    ASSERT_NE(box, 0);
    EXPECT_NE(message_text(box).find("PHOTO.BMP already exists"), std::string::npos);
    driver.press('N');
    EXPECT_FALSE(driver.finished()) << "No keeps the dialog open";

    // The refused replacement must leave the dialog able to take the same name and ask again.
    type_name("PHOTO");
    box = question_box("Save Image");
    ASSERT_NE(box, 0);
    driver.press('Y');
    ASSERT_TRUE(driver.finished());
    EXPECT_TRUE(outcome.chosen);
    EXPECT_EQ(outcome.file, folder.path() + "/PHOTO.BMP");
    EXPECT_EQ(outcome.file.substr(outcome.extension), "BMP");
}

TEST_F(FileDialogTest, SaveUnderANewNameAsksNothing) {
    run(true);
    ASSERT_NE(dialog, 0);
    // The name already has the default extension, which must not be added a second time; with no
    // such file there is no question, and Return alone ends the program.
    type_name("OUT.BMP");
    ASSERT_TRUE(driver.finished());
    EXPECT_TRUE(outcome.chosen);
    EXPECT_EQ(outcome.file, folder.path() + "/OUT.BMP");
    EXPECT_EQ(outcome.title, "OUT.BMP");
}

}  // namespace
