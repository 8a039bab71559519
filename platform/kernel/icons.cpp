// LoadIcon and DestroyIcon: a table of icon pictures behind 16-bit handles.
// Loading the same icon again answers the same handle, as icons are shared objects.
#include "kernel/icons.h"

#include <map>
#include <string>
#include <utility>

#include "kernel/text_util.h"
#include "platform/kernel.h"
#include "platform/resources.h"

namespace platform::kernel {

namespace {

// Handles start here and run up to 0xFFFF, which leaves 0 free to mean failure.
constexpr HICON first_icon = 0x0100;

// One map leads from handle to picture, the other from module and name to the handle already given
// out. `next` is only where the search for a free handle begins.
struct IconTable {
    std::map<HICON, PixelArt> pictures;
    std::map<std::pair<HINSTANCE, std::string>, HICON> loaded;
    HICON next = first_icon;
};

IconTable& icons() {
    static IconTable table;
    return table;
}

// The name as a cache key: "#n" for numbers, the lower-case text otherwise.
std::string name_key(LPCSTR name) {
    // Number 7 becomes "#7", so numbers and names can share one map. The number must be tested
    // first, because such a pointer does not point to text.
    if (IS_INTRESOURCE(name)) return "#" + std::to_string(reinterpret_cast<ULONG_PTR>(name));
    std::string key(name);
    for (char& c : key) c = ascii_lower(c);
    return key;
}

HICON keep(PixelArt art) {
    IconTable& table = icons();
    // The range holds 65280 handles and at most 65279 are used, so the search below always finds a
    // free one.
    if (table.pictures.size() >= 0xFFFF - first_icon) return 0;
    while (table.pictures.count(table.next) != 0) {
        // After 0xFFFF the search wraps to the first handle, never passing through 0.
        table.next = static_cast<HICON>(table.next == 0xFFFF ? first_icon : table.next + 1);
    }
    HICON handle = table.next;
    table.pictures.emplace(handle, std::move(art));
    return handle;
}

}  // namespace

// The pointer stays valid while other icons are added, because a std::map does not move its
// elements.
const PixelArt* icon_picture(HICON icon) {
    auto found = icons().pictures.find(icon);
    return found == icons().pictures.end() ? nullptr : &found->second;
}

}  // namespace platform::kernel

using namespace platform::kernel;

HICON LoadIcon(HINSTANCE hInstance, LPCSTR lpIconName) {
    if (lpIconName == nullptr) return 0;
    IconTable& table = icons();
    auto key = std::make_pair(hInstance, name_key(lpIconName));
    if (auto found = table.loaded.find(key); found != table.loaded.end()) return found->second;

    PixelArt art;
    // Instance 0 asks for a system icon, which exists by number only; a text name fails.
    if (hInstance == 0) {
        if (!IS_INTRESOURCE(lpIconName) ||
            !draw_system_icon(static_cast<WORD>(reinterpret_cast<ULONG_PTR>(lpIconName)), art)) {
            return 0;
        }
    } else {
        const IconResource* resource = platform::find_icon_resource(hInstance, lpIconName);
        if (resource == nullptr || !decode_icon(*resource, art)) return 0;
    }
    HICON handle = keep(std::move(art));
    // Only successes are remembered, so a failed load is tried afresh next time.
    if (handle != 0) table.loaded.emplace(std::move(key), handle);
    return handle;
}

// Only reports whether the handle is known. The picture stays, since other callers may hold the
// same shared handle.
BOOL DestroyIcon(HICON hIcon) { return icon_picture(hIcon) != nullptr ? TRUE : FALSE; }
