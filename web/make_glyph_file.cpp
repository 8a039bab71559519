// Renders the font requests of a list into a glyph file, through the native
// platform's own font code: the browser build then draws exactly the pixels
// that the desktop and headless builds draw.
//
//   make_glyph_file REQUESTS OUTPUT
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>

#include "gdi/font.h"
#include "gdi/glyph_file.h"
#include "gdi/objects.h"

using namespace platform::gdi;

namespace {

// Turns a text list of font requests into one binary file. For each line, parse_request fills a
// LOGFONT, realise_font finds the font for it, and the request is stored with the index of that
// font's record. Requests that lead to the same font share one record. The output is opened only
// after every line has succeeded, so a bad line leaves an existing file untouched.
bool parse_request(const std::string& line, LOGFONT& lf)
{
    std::istringstream in(line);
    std::string face, field;
    int values[4] = {};
    // A name that would leave no room for the terminating zero is refused, not cut short.
    if (!std::getline(in, face, '|') || face.size() >= LF_FACESIZE) return false;
    for (int& v : values) {
        if (!std::getline(in, field, '|')) return false;
        v = std::stoi(field);
    }
    lf = {};
    std::snprintf(lf.lfFaceName, LF_FACESIZE, "%s", face.c_str());
    lf.lfHeight = int16_t(values[0]);
    lf.lfWeight = int16_t(values[1]);
    lf.lfItalic = BYTE(values[2]);
    lf.lfPitchAndFamily = BYTE(values[3]);
    lf.lfCharSet = ANSI_CHARSET;
    return true;
}

}  // namespace

int main(int argc, char** argv)
{
    // Wrong usage ends with 2, a failure while working with 1.
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s REQUESTS OUTPUT\n", argv[0]);
        return 2;
    }
    std::ifstream list(argv[1]);
    if (!list) {
        std::fprintf(stderr, "%s: cannot read %s\n", argv[0], argv[1]);
        return 1;
    }
    GlyphFileContents contents;
    std::vector<RealFont*> realised;  // one per font record
    std::string line;
    int line_number = 0;
    while (std::getline(list, line)) {
        // Counted before blank lines and comments are skipped, so that messages give the line's
        // true place in the list.
        ++line_number;
        if (line.empty() || line[0] == '#') continue;
        LOGFONT lf;
        if (!parse_request(line, lf)) {
            std::fprintf(stderr, "%s:%d: expected face|height|weight|italic|pitch_and_family\n", argv[1], line_number);
            return 1;
        }
        FontObject object;
        object.log = lf;
        RealFont* rf = realise_font(object);
        if (!rf) {
            std::fprintf(stderr, "%s:%d: no face can be loaded for %s\n", argv[1], line_number, lf.lfFaceName);
            return 1;
        }
        GlyphFileRequest request = request_of(lf);
        // Fonts are told apart by pointer: three lines that realise to A, B and A store two
        // records and the indexes 0, 1 and 0.
        size_t index = 0;
        while (index < realised.size() && realised[index] != rf) ++index;
        if (index == realised.size()) {
            // Both lists must grow together, as an index found in realised is used as the position
            // in contents.fonts.
            realised.push_back(rf);
            contents.fonts.push_back(font_record_of(*rf));
        }
        request.font = uint16_t(index);
        contents.requests.push_back(request);
    }
    std::vector<uint8_t> bytes = write_glyph_file(contents);
    std::ofstream out(argv[2], std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    // Catches a failed open as well, since writing to a stream that did not open leaves it failed.
    if (!out) {
        std::fprintf(stderr, "%s: cannot write %s\n", argv[0], argv[2]);
        return 1;
    }
    return 0;
}
