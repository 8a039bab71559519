// The process entry of the web pages: the page has mounted the files (samples,
// glyph file, settings) and chosen the screen size; this starts the web backend,
// registers the program's module and calls its WinMain, as the desktop entry does.
#include <emscripten.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "backend/web/web_backend.h"
#include "gdi/surface.h"
#include "kernel/modules.h"
#include "platform/user.h"

extern int PASCAL WinMain(HINSTANCE instance, HINSTANCE previous, LPSTR command_line, int show);

namespace {

EM_JS(int, lumira_page_screen_width, (), { return Module.lumira.screenWidth(); });
EM_JS(int, lumira_page_screen_height, (), { return Module.lumira.screenHeight(); });
// The folder the open dialog shows first (the samples), made ready by the page.
EM_JS(char*, lumira_page_first_folder, (), {
    const folder = Module.lumira.firstFolder();
    const size = lengthBytesUTF8(folder) + 1;
    const text = _malloc(size);
    stringToUTF8(folder, text, size);
    return text;
});
EM_JS(void, lumira_page_program_ended, (int result), { Module.lumira.ended(result); });

}  // namespace

int main(int argc, char** argv)
{
    using namespace platform::backend;
    // The browser's file system starts with a mask that leaves new files without
    // any permission, so that a file written could not be read back: the usual one.
    umask(022);
    platform::gdi::init_screen(lumira_page_screen_width(), lumira_page_screen_height(), 24);
    install(make_web());

    HINSTANCE instance = platform::kernel::register_program_module(platform::kernel::linked_program_resources(), "/lumira/program");
    // The open dialog shows the current folder first: the samples.
    char* folder = lumira_page_first_folder();
    if (chdir(folder) != 0) std::fprintf(stderr, "no folder %s\n", folder);
    std::free(folder);

    std::string command_line;
    for (int i = 1; i < argc; ++i) {
        if (i > 1) command_line += ' ';
        command_line += argv[i];
    }
    int result = WinMain(instance, 0, command_line.data(), SW_SHOWNORMAL);
    platform::kernel::unload_all_libraries();
    install(nullptr);
    lumira_page_program_ended(result);
    return result;
}
