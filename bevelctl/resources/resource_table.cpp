// The library's resource table: the six glyphs, and the faces of the push buttons
// with ids 1 to 4 numbered 1000 + id (normal), 2000 + id (focused) and 3000 + id
// (pressed). The faces are composed once, when the loader first asks for the table.
#include <array>
#include <string>
#include <vector>

#include "resources/face_layout.h"
#include "resources/glyphs.h"
#include "resources/palette.h"

namespace bevelctl::art {

namespace {

struct FaceEntry {
    int number;
    FaceDesign design;
    FaceLook look;
};

std::vector<FaceEntry> face_entries()
{
    const FaceDesign ok{&tick_symbol(), "Ok"};
    const FaceDesign cancel{&cross_symbol(), "Cancel"};
    const FaceDesign help{&question_symbol(), "Help"};
    const FaceDesign plain_ok{nullptr, "Ok", 64, 30};  // id 4 has no focused or pressed face
    return {
        {1001, ok, FaceLook::normal},       {2001, ok, FaceLook::focused},       {3001, ok, FaceLook::pressed},
        {1002, cancel, FaceLook::normal},   {2002, cancel, FaceLook::focused},   {3002, cancel, FaceLook::pressed},
        {1003, help, FaceLook::normal},     {2003, help, FaceLook::focused},     {3003, help, FaceLook::pressed},
        {1004, plain_ok, FaceLook::normal},
    };
}

// The composed rows and the records that point into them; built once, never moved.
struct Store {
    std::vector<std::vector<std::string>> face_rows;
    std::vector<std::vector<const char*>> face_row_pointers;
    std::vector<BitmapResource> bitmaps;
    ResourceTable table;

    Store()
    {
        const std::vector<FaceEntry> entries = face_entries();
        face_rows.reserve(entries.size());
        face_row_pointers.reserve(entries.size());
        bitmaps.assign(std::begin(glyph_bitmaps), std::end(glyph_bitmaps));
        for (const FaceEntry& entry : entries) {
            face_rows.push_back(compose_face(entry.design, entry.look));
            std::vector<const char*>& pointers = face_row_pointers.emplace_back();
            for (const std::string& row : face_rows.back()) pointers.push_back(row.c_str());
            BitmapResource bitmap;
            bitmap.name = ResourceName(entry.number);
            bitmap.rows = ResourceList<const char*>(pointers.data(), pointers.size());
            bitmap.legend = ResourceList<PixelLegendEntry>(legend);
            bitmap.bits_per_pixel = 4;
            bitmaps.push_back(bitmap);
        }
        table.bitmaps = ResourceList<BitmapResource>(bitmaps.data(), bitmaps.size());
    }
};

}  // namespace

const ResourceTable& library_resources()
{
    static const Store store;
    return store.table;
}

}  // namespace bevelctl::art

LUMIRA_MODULE_RESOURCES(bevelctl::art::library_resources())
