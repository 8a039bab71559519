// FFT Transform: a spectrum window transforms a copy of its data back to an
// image; any other window gets its picture padded and transformed forward. The
// result is shown in a new window, titled after the source.
#include "planespec.h"
#include "fourier_tools.h"
#include "titles.h"

namespace planespec {

void transform_command()
{
    show_wait_cursor();
    windowextra* record = program.activeimage ? record_of(program.activeimage) : nullptr;
    if (!record) return;

    std::unique_ptr<frequency::fftdata2D> data;
    if (record->freqdata)
        data = record->freqdata->clone();
    else if (record->image)
        data = frequency::fromimage(*record->image);
    if (!data) {
        // Also a picture too large for frequency data.
        MessageBox(program.framewindow, "Unable to create fftdata !", "Memory Error", MB_OK | MB_ICONEXCLAMATION);
        return;
    }

    data->transform();
    data->findmax();
    std::unique_ptr<imaging::picture8> shown = frequency::toimage(*data);
    if (!shown) return;

    spectrum_base_title(program.activeimage, program.titlebuffer2, sizeof program.titlebuffer2);
    if (data->domain == frequency::SPACE_DOMAIN) {
        back_transform_title(program.titlebuffer2, program.titlebuffer, sizeof program.titlebuffer);
        OpenImageWindow(FILE_PICTURE, program.titlebuffer, std::move(shown));
        return;  // the new window shows only the picture
    }
    spectrum_title(program.titlebuffer2, program.titlebuffer, sizeof program.titlebuffer);
    HWND window = OpenImageWindow(FILE_PICTURE, program.titlebuffer, std::move(shown));
    if (window) record_of(window)->freqdata = std::move(data);
}

}  // namespace planespec
