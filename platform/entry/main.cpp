// The process entry: chooses the backend (SDL when a display is there, headless
// on request), starts the screen, registers the program's module with its
// resources and calls the program's WinMain.
//
// LUMIRA_BACKEND=headless|sdl picks the backend; LUMIRA_SCREENSHOT=file.png
// saves the screen as the program ends (or when LUMIRA_EXIT_AFTER_MS ends it),
// magnified LUMIRA_SCALE times; LUMIRA_SCREEN=WxH and LUMIRA_DEPTH=24|8 set the screen.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "backend/backend.h"
#include "backend/program_icon.h"
#include "gdi/surface.h"
#include "kernel/modules.h"
#include "platform/user.h"
#include "user/desktop.h"
#include "user/queue.h"

extern int PASCAL WinMain(HINSTANCE instance, HINSTANCE previous, LPSTR command_line, int show);

// The program's resource table, when it defines one with LUMIRA_MODULE_RESOURCES.
extern "C" const ResourceTable* LumiraModuleResources() __attribute__((weak));
// The program's answer to options that need no display (--help, --version), when
// it has some: the exit code to end with at once, or -1 to start as usual.
extern "C" int LumiraTextOptions(int argc, char** argv) __attribute__((weak));

namespace {

// One argument of the command line handed to WinMain: an argument with blanks or
// quotes is quoted, a quote inside it and the backslashes before a quote escaped
// with a backslash, so that the program can split the line back into the same
// arguments.
void append_argument(std::string& line, const char* argument)
{
    if (!line.empty()) line += ' ';
    if (*argument != '\0' && !std::strpbrk(argument, " \t\"")) {
        line += argument;
        return;
    }
    line += '"';
    std::size_t backslashes = 0;
    for (const char* c = argument; *c; ++c) {
        if (*c == '\\') {
            ++backslashes;
            continue;
        }
        line.append(*c == '"' ? 2 * backslashes + 1 : backslashes, '\\');
        backslashes = 0;
        line += *c;
    }
    line.append(2 * backslashes, '\\');
    line += '"';
}

bool screenshot_saved = false;
int screenshot_scale = 1;

void save_screenshot()
{
    const char* path = std::getenv("LUMIRA_SCREENSHOT");
    if (!path || !*path || screenshot_saved) return;
    screenshot_saved = true;
    if (!platform::backend::save_screen_png(path, screenshot_scale)) std::fprintf(stderr, "could not save the screen to %s\n", path);
}

void end_after_timeout(HWND, UINT, UINT id, DWORD)
{
    KillTimer(0, id);
    save_screenshot();
    // Ended as by a signal: a message box or menu still open is closed first, so a
    // run that met one still ends on time.
    platform::backend::InputEvent end;
    end.kind = platform::backend::InputEvent::Kind::host_end;
    platform::user::handle_host_event(end);
}

}  // namespace

int main(int argc, char** argv)
{
    using namespace platform::backend;
    if (LumiraTextOptions) {
        const int answered = LumiraTextOptions(argc, argv);
        if (answered >= 0) return answered;
    }
    ScreenSettings settings = settings_from_environment();
    screenshot_scale = settings.scale;
    const char* choice = std::getenv("LUMIRA_BACKEND");
    std::string which = choice ? choice : "sdl";
    std::unique_ptr<Backend> backend;
    if (which == "headless") {
        backend = make_headless();
    } else if (which == "sdl") {
        std::string error;
        backend = make_sdl(settings, error);
        if (!backend) {
            std::fprintf(stderr,
                         "%s: cannot open a display (%s); run it without one as LUMIRA_BACKEND=headless %s\n",
                         argv[0], error.c_str(), argv[0]);
            return 1;
        }
    } else {
        std::fprintf(stderr, "%s: LUMIRA_BACKEND must be sdl or headless, not '%s'\n", argv[0], which.c_str());
        return 1;
    }
    platform::gdi::init_screen(settings.width, settings.height, settings.depth);
    install(std::move(backend));

    const ResourceTable* table = LumiraModuleResources ? LumiraModuleResources() : nullptr;
    HINSTANCE instance = platform::kernel::register_program_module(table, nullptr);
    // The task switcher shows the program's own icon.
    if (IconImage icon = program_icon_image(table, 2); icon.width > 0) current()->set_icon(icon);

    if (const char* after = std::getenv("LUMIRA_EXIT_AFTER_MS")) {
        int ms = std::atoi(after);
        if (ms > 0) SetTimer(0, 0, static_cast<UINT>(ms), end_after_timeout);
    }

    std::string command_line;
    for (int i = 1; i < argc; ++i) append_argument(command_line, argv[i]);
    int result = WinMain(instance, 0, command_line.data(), SW_SHOWNORMAL);
    save_screenshot();
    platform::kernel::unload_all_libraries();
    install(nullptr);
    return result;
}
