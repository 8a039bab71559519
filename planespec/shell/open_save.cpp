// Files and windows: the open and save dialogs, the making of every image
// window (OpenImageWindow), and the Open Image and Save Image commands.
#include <cstdio>
#include <cstring>

#include "imaging/photo_files.h"
#include "imaging/read_failure.h"
#include "planespec.h"
#include "planespec/resource_ids.h"
#include "titles.h"

namespace planespec {

namespace {

// Description and pattern pairs, ending with an empty pair.
constexpr char OPEN_FILTERS[] =
    "All (*.BMP,*.TGA,*.FRQ)\0*.BMP;*.TGA;*.FRQ\0"
    "Windows Bitmap (*.BMP)\0*.BMP\0"
    "Targa 24 bits (*.TGA)\0*.TGA\0"
    "Frequency Data (*.FRQ)\0*.FRQ\0"
    "PNG and JPEG (*.PNG,*.JPG,*.JPEG)\0*.PNG;*.JPG;*.JPEG\0";
constexpr char BMP_FILTER[] = "Windows Bitmap (*.BMP)\0*.BMP\0";
constexpr char FRQ_FILTER[] = "Frequency Data (*.FRQ)\0*.FRQ\0";
constexpr char PNG_FILTER[] = "Portable Network Graphics (*.PNG)\0*.PNG\0";

OPENFILENAME file_dialog_request(char* path, const char* filters, const char* default_extension, const char* title,
                                 char* file_title)
{
    path[0] = '\0';
    file_title[0] = '\0';
    OPENFILENAME ofn{};
    ofn.lStructSize = sizeof(OPENFILENAME);
    ofn.hwndOwner = program.framewindow;
    ofn.lpstrFilter = filters;
    ofn.nFilterIndex = 1;
    ofn.lpstrFile = path;
    ofn.nMaxFile = TEXT_BUFFER_SIZE;
    ofn.lpstrFileTitle = file_title;
    ofn.nMaxFileTitle = TEXT_BUFFER_SIZE;
    ofn.lpstrTitle = title;
    ofn.lpstrDefExt = default_extension;
    ofn.Flags = OFN_HIDEREADONLY | OFN_PATHMUSTEXIST;
    return ofn;
}

// Reads a picture file into the record's grey picture; none when read. The
// source picture lives only until it has been converted.
template <typename Picture, typename Reader>
imaging::read_failure read_grey_picture(windowextra& record, Reader read)
{
    auto source = std::make_unique<Picture>();
    const imaging::read_failure failure = read(*source);
    if (failure != imaging::read_failure::none) return failure;
    record.zoom = 1;
    record.scrollx = record.scrolly = 0;
    record.image = imaging::togray(*source);
    return failure;
}

// Reads a PNG or JPEG file into the record's grey picture; none when read. A
// grey file already is the picture the window shows; any other goes through the
// grey conversion as a TGA or BMP does.
imaging::read_failure read_photo(windowextra& record, int16_t source, const char* file)
{
    std::unique_ptr<imaging::picture> photo;
    const imaging::read_failure failure =
        source == FILE_PNG ? imaging::read_png(file, photo) : imaging::read_jpeg(file, photo);
    if (failure != imaging::read_failure::none) return failure;
    record.zoom = 1;
    record.scrollx = record.scrolly = 0;
    if (imaging::is_grey_ramp_picture(*photo))
        record.image.reset(static_cast<imaging::picture8*>(photo.release()));
    else
        record.image = imaging::togray(*photo);
    return failure;
}

// "Unable to read NAME !" and the reason, owned by the frame.
void report_unreadable(const char* name, imaging::read_failure failure)
{
    char text[TEXT_BUFFER_SIZE + 128];
    std::snprintf(text, sizeof text, "Unable to read %s !\n%s", name ? name : "", imaging::read_failure_text(failure));
    MessageBox(program.framewindow, text, "File Error", MB_OK | MB_ICONEXCLAMATION);
}

}  // namespace

int16_t AskOpenFile(char* path, const char* filters, const char* default_extension, const char* title)
{
    char file_title[TEXT_BUFFER_SIZE];
    OPENFILENAME ofn = file_dialog_request(path, filters, default_extension, title, file_title);
    ofn.Flags |= OFN_FILEMUSTEXIST;
    if (!GetOpenFileName(&ofn)) return 0;
    if (ofn.nFileExtension >= TEXT_BUFFER_SIZE) return 0;
    return file_type_of_extension(path + ofn.nFileExtension);
}

int16_t AskSaveFile(char* path, const char* filters, const char* default_extension, const char* title)
{
    char file_title[TEXT_BUFFER_SIZE];
    OPENFILENAME ofn = file_dialog_request(path, filters, default_extension, title, file_title);
    ofn.Flags |= OFN_OVERWRITEPROMPT;
    return GetSaveFileName(&ofn) ? 1 : 0;
}

const char* FileNamePart(const char* path) { return file_name_part(path); }

HWND OpenImageWindow(int16_t source, const char* name, std::unique_ptr<imaging::picture8> picture, const char* path)
{
    auto record = std::make_unique<windowextra>();
    const char* file = path ? path : name;
    bool made = false;
    imaging::read_failure unreadable = imaging::read_failure::none;
    const char* title = name;

    switch (source) {
    case FILE_TGA:
        unreadable = read_grey_picture<imaging::picture24>(
            *record, [file](imaging::picture24& p) { return imaging::read_tga(p, file); });
        made = unreadable == imaging::read_failure::none;
        break;
    case FILE_BMP:
        unreadable = read_grey_picture<imaging::picture8>(
            *record, [file](imaging::picture8& p) { return imaging::read_bmp(p, file); });
        made = unreadable == imaging::read_failure::none;
        break;
    case FILE_PNG:
    case FILE_JPEG:
        unreadable = read_photo(*record, source, file);
        made = unreadable == imaging::read_failure::none;
        break;
    case FILE_PICTURE:
        record->image = std::move(picture);
        record->zoom = 1;
        record->scrollx = record->scrolly = 0;
        if (record->image) {
            imaging::setgraypalette(*record->image);
            made = true;
        }
        break;
    case FILE_FRQ:
        record->freqdata = std::make_unique<frequency::fftdata2D>();
        unreadable = frequency::read_frq(*record->freqdata, file);
        if (unreadable == imaging::read_failure::none) {
            record->freqdata->findmax();
            record->image = frequency::toimage(*record->freqdata);
            if (record->image) {
                record->zoom = 1;
                record->scrollx = record->scrolly = 0;
                made = true;
                frequency_file_title(name ? name : "", program.titlebuffer, sizeof program.titlebuffer);
                title = program.titlebuffer;
            }
        }
        break;
    default:
        break;
    }
    SetWindowText(program.statusbar, "");
    if (unreadable != imaging::read_failure::none) {
        report_unreadable(name, unreadable);
        return 0;
    }
    if (made && !record->image) {
        // The grey conversion ran out of memory.
        MessageBox(program.framewindow, "Unable to create image !", "Memory Error", MB_OK | MB_ICONEXCLAMATION);
        return 0;
    }
    if (!made) return 0;

    if (!title) {
        untitled_title(program.untitledcount, program.titlebuffer, sizeof program.titlebuffer);
        ++program.untitledcount;
        title = program.titlebuffer;
    }
    MDICREATESTRUCT create{};
    create.szClass = CHILD_CLASS;
    create.szTitle = title;
    create.hOwner = program.appinstance;
    create.x = CW_USEDEFAULT;
    create.y = CW_USEDEFAULT;
    // The client area equals the picture at 1:1, but the window never starts larger
    // than the workspace: its caption and buttons stay on the screen, and the scroll
    // bars reach the rest of a large picture.
    RECT workspace{};
    GetClientRect(program.clientwindow, &workspace);
    const int cx = record->image->width + 2 * GetSystemMetrics(SM_CXFRAME);
    const int cy = record->image->height + 2 * GetSystemMetrics(SM_CYFRAME) + GetSystemMetrics(SM_CYCAPTION) -
                   GetSystemMetrics(SM_CYBORDER);
    create.cx = static_cast<int16_t>(workspace.right > 0 && cx > workspace.right ? workspace.right : cx);
    create.cy = static_cast<int16_t>(workspace.bottom > 0 && cy > workspace.bottom ? workspace.bottom : cy);
    create.style = 0;
    create.lParam = reinterpret_cast<LPARAM>(record.get());
    HWND window =
        static_cast<HWND>(SendMessage(program.clientwindow, WM_MDICREATE, 0, reinterpret_cast<LPARAM>(&create)));
    if (!window) {
        MessageBox(program.framewindow, "Unable to crate child window !", "Window Creation Error",
                   MB_OK | MB_ICONSTOP);
        return 0;
    }
    record.release();  // the window owns it from WM_CREATE on

    SendMessage(window, WM_QUERYNEWPALETTE, 0, 0);
    if (program.imagecount == 0) {
        EnableMenuItem(program.mainmenu, CMD_SAVE, MF_BYCOMMAND | MF_ENABLED);
        EnableMenuItem(program.mainmenu, CMD_CLOSE, MF_BYCOMMAND | MF_ENABLED);
        EnableMenuItem(program.mainmenu, CMD_EXPORT, MF_BYCOMMAND | MF_ENABLED);
        CheckZoomItem(1, MF_CHECKED);
        program.activeimage = window;
    }
    ++program.imagecount;
    return window;
}

void open_image_command()
{
    char path[TEXT_BUFFER_SIZE];
    const int16_t type = AskOpenFile(path, OPEN_FILTERS, nullptr, "Select Image to Open");
    if (type == 0) {
        // A chosen file of another type is said so; a cancelled dialog leaves no path.
        if (path[0] != '\0') report_unreadable(FileNamePart(path), imaging::read_failure::unknown_type);
        return;
    }
    show_wait_cursor();
    // The readers get the full path; the title is the file name.
    OpenImageWindow(type, FileNamePart(path), nullptr, path);
}

void open_named_file(const char* path)
{
    if (!path || !*path) return;
    const char* name = FileNamePart(path);
    if (std::strlen(path) >= TEXT_BUFFER_SIZE) {  // longer than the open dialog takes
        report_unreadable(name, imaging::read_failure::cannot_open);
        return;
    }
    const char* dot = std::strrchr(name, '.');
    const int16_t type = dot ? file_type_of_extension(dot + 1) : 0;
    if (type == 0) {
        report_unreadable(name, imaging::read_failure::unknown_type);
        return;
    }
    show_wait_cursor();
    OpenImageWindow(type, name, nullptr, path);
}

void save_image_command()
{
    windowextra* record = program.activeimage ? record_of(program.activeimage) : nullptr;
    if (!record) return;
    char path[TEXT_BUFFER_SIZE];
    if (!record->freqdata || record->freqdata->domain == frequency::SPACE_DOMAIN) {
        if (!AskSaveFile(path, BMP_FILTER, "BMP", "Save Image")) return;
        if (!record->image || !record->image->savebmp(path)) {
            MessageBox(program.framewindow, "Unable to save file !", "File Error", MB_OK | MB_ICONEXCLAMATION);
            return;
        }
        SetWindowText(program.framewindow, FileNamePart(path));
    } else {
        if (!AskSaveFile(path, FRQ_FILTER, "FRQ", "Save Frequency Space Image")) return;
        if (!record->freqdata->savefrq(path))
            MessageBox(program.framewindow, "Unable to save file !", "File Error", MB_OK | MB_ICONEXCLAMATION);
    }
}

void export_picture_command()
{
    windowextra* record = program.activeimage ? record_of(program.activeimage) : nullptr;
    if (!record) return;
    // A spectrum whose picture could not be rebuilt gets one before it is saved.
    if (!record->image && record->freqdata) record->image = frequency::toimage(*record->freqdata);
    if (!record->image) return;
    char path[TEXT_BUFFER_SIZE];
    if (!AskSaveFile(path, PNG_FILTER, "PNG", "Export Picture")) return;
    show_wait_cursor();
    if (!imaging::savepng(*record->image, path))
        MessageBox(program.framewindow, "Unable to save file !", "File Error", MB_OK | MB_ICONEXCLAMATION);
}

}  // namespace planespec
