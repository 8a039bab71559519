// The inverse preview: a companion image window of a spectrum window, titled
// "Preview of" and the spectrum's title, showing what FFT Transform would show
// of the spectrum -- and, while a filter's shape is dragged or corrected in its
// dialog, of the spectrum with that filter applied, with the factor and flags
// last used for that kind of filter.
//
// The pictures are made by a preview_worker on its own thread from a copy of
// the data; a timer of the preview window collects them on the program's
// thread, and runs only while the worker has something to hand over.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "filter_dialog_common.h"
#include "filter_values.h"
#include "preview_worker.h"
#include "selection_geometry.h"
#include "fourier_tools.h"

namespace planespec {

namespace {

constexpr UINT COLLECT_TIMER = 1;
constexpr UINT COLLECT_PERIOD_MS = 15;

struct preview_link {
    HWND spectrum;
    HWND preview;
    std::unique_ptr<preview_worker> worker;
};

std::vector<preview_link> links;

preview_link* link_of_spectrum(HWND spectrum)
{
    auto it = std::find_if(links.begin(), links.end(), [spectrum](const preview_link& l) { return l.spectrum == spectrum; });
    return it == links.end() ? nullptr : &*it;
}

preview_link* link_of_preview(HWND preview)
{
    auto it = std::find_if(links.begin(), links.end(), [preview](const preview_link& l) { return l.preview == preview; });
    return it == links.end() ? nullptr : &*it;
}

std::shared_ptr<const frequency::fftdata2D> copy_of(const frequency::fftdata2D& data) { return std::shared_ptr<const frequency::fftdata2D>(data.clone()); }

void request(preview_link& link, const preview_filter& filter)
{
    link.worker->request(filter);
    SetTimer(link.preview, COLLECT_TIMER, COLLECT_PERIOD_MS, nullptr);
}

float fan_field_radians(double degrees)
{
    // The angle goes through the dialog's field text, as its OK reads it.
    char text[TEXT_BUFFER_SIZE];
    std::snprintf(text, sizeof text, "%.2f", degrees);
    float typed = 0.0f;
    scan_float(text, typed);
    return static_cast<float>(fan_fold_degrees(typed) * 0.0174532925199433);
}

// The filter the armed mode's dialog would run for the selection as it stands.
preview_filter filter_of_selection(const windowextra& record)
{
    preview_filter f;
    const frequency::fftdata2D& data = *record.freqdata;
    const int16_t xc = image_x_of(record, selection.anchorx);
    const int16_t yc = image_y_of(record, selection.anchory);
    const int16_t sx = image_distance_of(record, static_cast<int16_t>(std::abs(selection.pointx - selection.anchorx)));
    const int16_t sy = image_distance_of(record, static_cast<int16_t>(std::abs(selection.pointy - selection.anchory)));
    const int16_t mirror = selection.mirrorx != -1 ? frequency::FILTER_MIRROR : 0;
    switch (selection.mode) {
    case SELECT_RECTANGLE:
        f.shape = preview_filter::kind::rectangle;
        f.x1 = static_cast<int16_t>(xc - sx);
        f.y1 = static_cast<int16_t>(yc - sy);
        f.x2 = static_cast<int16_t>(xc + sx);
        f.y2 = static_cast<int16_t>(yc + sy);
        f.factor = remembered.rectangle.factor;
        f.flags = static_cast<int16_t>((remembered.rectangle.outside ? frequency::FILTER_OUTSIDE : 0) + mirror);
        f.edge = filter_edge();
        break;
    case SELECT_CIRCLE:
        f.shape = preview_filter::kind::circle;
        f.x1 = xc;
        f.y1 = yc;
        f.x2 = std::max(sx, sy);
        f.factor = remembered.circle.factor;
        f.flags = static_cast<int16_t>((remembered.circle.outside ? frequency::FILTER_OUTSIDE : 0) + mirror);
        f.edge = filter_edge();
        break;
    case SELECT_FAN: {
        f.shape = preview_filter::kind::fan;
        const int16_t px = image_x_of(record, selection.pointx), py = image_y_of(record, selection.pointy);
        const auto hw = static_cast<int16_t>(data.width / 2), hh = static_cast<int16_t>(data.height / 2);
        f.theta1 = fan_field_radians(fan_degrees(static_cast<int16_t>(xc - hw), static_cast<int16_t>(yc - hh)));
        f.theta2 = fan_field_radians(fan_degrees(static_cast<int16_t>(px - hw), static_cast<int16_t>(py - hh)));
        if (f.theta1 > f.theta2) std::swap(f.theta1, f.theta2);
        f.factor = remembered.fan.factor;
        f.flags = remembered.fan.outside;
        if (fan_opposite_sides(xc, px, data.width)) f.flags = static_cast<int16_t>(f.flags ^ 1);
        break;
    }
    default:
        break;
    }
    return f;
}

void open_preview(HWND spectrum, const windowextra& record)
{
    show_wait_cursor();
    std::shared_ptr<const frequency::fftdata2D> copy = copy_of(*record.freqdata);
    std::unique_ptr<imaging::picture8> first = copy ? preview_picture(*copy, preview_filter{}) : nullptr;
    if (!first) {
        MessageBox(program.framewindow, "Unable to create fftdata !", "Memory Error", MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    char base[TEXT_BUFFER_SIZE];
    spectrum_base_title(spectrum, base, sizeof base);
    char title[TEXT_BUFFER_SIZE];
    // A long title is cut at the buffer's end.
    if (std::snprintf(title, sizeof title, "Preview of %s", base) < 0) return;
    HWND preview = OpenImageWindow(FILE_PICTURE, title, std::move(first));
    if (!preview) return;
    links.push_back(preview_link{spectrum, preview, std::make_unique<preview_worker>(std::move(copy))});
    // The spectrum stays the window the filters work on.
    SendMessage(program.clientwindow, WM_MDIACTIVATE, static_cast<WPARAM>(spectrum), 0);
    update_tool_items();
}

void close_preview(HWND preview)
{
    if (IsWindow(preview)) SendMessage(program.clientwindow, WM_MDIDESTROY, static_cast<WPARAM>(preview), 0);
}

}  // namespace

void toggle_preview_command()
{
    HWND window = program.activeimage;
    if (!window) return;
    if (is_preview(window)) return close_preview(window);
    windowextra* record = record_of(window);
    if (!record || !record->freqdata) return;
    if (HWND preview = preview_of(window)) return close_preview(preview);
    open_preview(window, *record);
}

HWND preview_of(HWND spectrum)
{
    const preview_link* link = spectrum ? link_of_spectrum(spectrum) : nullptr;
    return link ? link->preview : 0;
}

bool is_preview(HWND window) { return window && link_of_preview(window) != nullptr; }

void preview_selection_changed(HWND spectrum)
{
    preview_link* link = link_of_spectrum(spectrum);
    const windowextra* record = link ? record_of(spectrum) : nullptr;
    if (!record || !record->freqdata || selection.mode == SELECT_NONE) return;
    request(*link, filter_of_selection(*record));
}

void preview_show_unfiltered(HWND spectrum, bool data_changed)
{
    preview_link* link = link_of_spectrum(spectrum);
    const windowextra* record = link ? record_of(spectrum) : nullptr;
    if (!record || !record->freqdata) return;
    if (data_changed) {
        std::shared_ptr<const frequency::fftdata2D> copy = copy_of(*record->freqdata);
        if (!copy) return;  // the preview keeps its last picture
        link->worker->set_spectrum(std::move(copy));
    }
    request(*link, preview_filter{});
}

bool preview_timer(HWND window, WPARAM id)
{
    preview_link* link = link_of_preview(window);
    if (!link || id != COLLECT_TIMER) return false;
    if (std::unique_ptr<imaging::picture8> picture = link->worker->take_picture()) {
        windowextra* record = record_of(window);
        if (record) {
            record->image = std::move(picture);
            InvalidateRect(window, nullptr, FALSE);
        }
    }
    if (!link->worker->busy()) KillTimer(window, COLLECT_TIMER);
    return true;
}

bool previews_pending()
{
    return std::any_of(links.begin(), links.end(), [](const preview_link& l) { return l.worker->busy(); });
}

void forget_preview(HWND window)
{
    if (preview_link* link = link_of_preview(window)) {
        KillTimer(window, COLLECT_TIMER);
        links.erase(links.begin() + (link - links.data()));
        update_tool_items();
        return;
    }
    if (preview_link* link = link_of_spectrum(window)) {
        HWND preview = link->preview;
        KillTimer(preview, COLLECT_TIMER);
        links.erase(links.begin() + (link - links.data()));
        close_preview(preview);
    }
}

}  // namespace planespec
