// The command line of planespec: splitting it, the terminal options, and the
// files it names.
#include "command_line.h"

#include <cstdio>
#include <cstring>

#include "planespec.h"

#ifndef LUMIRA_VERSION
// Text options are answered on the terminal and named files are opened in windows, by two separate
// routes. answer_text_options works on argv and tells its caller whether to end the program;
// open_command_line_files takes a raw line, which split_command_line cuts into arguments by the
// quoting rules usual on Windows. The version text falls back to this value when the build defines
// none.
#define LUMIRA_VERSION "unknown"
#endif

namespace planespec {

namespace {

constexpr const char* USAGE =
    "Usage: planespec [FILE]...\n"
    "The two-dimensional Fourier transform of images. Each FILE is opened in a\n"
    "window of its own, in order: a bitmap (.BMP), a 24-bit Targa image (.TGA),\n"
    "frequency data (.FRQ), a PNG (.PNG) or a JPEG photo (.JPG, .JPEG).\n"
    "Files dropped on the window open the same way.\n"
    "\n"
    "  --help      show this text and end\n"
    "  --version   show the version and end\n"
    "\n"
    "Environment:\n"
    "  LUMIRA_BACKEND=sdl|headless  where the program is shown (default sdl: a window\n"
    "                               on the display; headless: in memory only)\n"
    "  LUMIRA_SCREEN=WxH            the size of the screen the program draws on\n"
    "  LUMIRA_DEPTH=24|8            its colour depth (8: a 256-colour palette display)\n"
    "  LUMIRA_SCALE=n               each pixel shown n times as large (1 to 8)\n"
    "  LUMIRA_SCREENSHOT=FILE.png   save the screen as a PNG file when the program ends\n"
    "  LUMIRA_EXIT_AFTER_MS=n       end the program after n milliseconds\n"
    "  LUMIRA_SYSTEM_DIR=DIR        where the control library bevelctl.dll is looked for\n"
    "                               when it is not beside the program\n"
    "  LUMIRA_WINDOWS_DIR=DIR       the folder of the programs' settings files\n";

}  // namespace

// A null line gives an empty list. Blanks separate arguments except inside quotes, and an unclosed
// quote runs to the end of the line.
std::vector<std::string> split_command_line(const char* line)
{
    std::vector<std::string> arguments;
    if (!line) return arguments;
    const char* c = line;
    for (;;) {
        while (*c == ' ' || *c == '\t') ++c;
        if (*c == '\0') break;
        std::string argument;
        bool quoted = false;
        while (*c != '\0' && (quoted || (*c != ' ' && *c != '\t'))) {
            // Backslashes are counted first because their meaning depends on what follows. Before
            // a quote each pair gives one, and an odd one left over makes the quote literal: three
            // and a quote give \". Elsewhere they all stay, so C:\pics\a.bmp is unchanged.
            std::size_t backslashes = 0;
            while (*c == '\\') {
                ++backslashes;
                ++c;
            }
            if (*c == '"') {
                argument.append(backslashes / 2, '\\');
                if (backslashes % 2 == 1)
                    argument += '"';
                else
                    quoted = !quoted;
                ++c;
            } else {
                argument.append(backslashes, '\\');
                // The test is repeated because the backslashes may have ended at a blank or at the
                // end of the line, which must close the argument.
                if (*c != '\0' && (quoted || (*c != ' ' && *c != '\t'))) argument += *c++;
            }
        }
        // Reached even when nothing was collected, so "" gives an empty argument.
        arguments.push_back(std::move(argument));
    }
    return arguments;
}

// Returns -1 to carry on, 0 after help or version, and 2 for an unknown option. The first argument
// that decides wins, so --help before a bad option still gives 0.
int answer_text_options(int argc, const char* const* argv)
{
    for (int i = 1; i < argc; ++i) {
        const char* a = argv[i];
        if (std::strcmp(a, "--") == 0) break;
        if (std::strcmp(a, "--help") == 0 || std::strcmp(a, "-h") == 0) {
            std::fputs(USAGE, stdout);
            return 0;
        }
        if (std::strcmp(a, "--version") == 0) {
            std::printf("planespec (Lumira) %s\n", LUMIRA_VERSION);
            return 0;
        }
        // A lone "-" is not treated as an option.
        if (a[0] == '-' && a[1] != '\0') {
            std::fprintf(stderr, "planespec: unknown option '%s'\n\n%s", a, USAGE);
            return 2;
        }
    }
    return -1;
}

// The line must not begin with the program's name, since its arguments are opened as files in
// order. Only the first "--" is dropped; a later one counts as a file name.
void open_command_line_files(const char* line)
{
    bool options_over = false;
    for (const std::string& argument : split_command_line(line)) {
        if (!options_over && argument == "--") {
            options_over = true;
            continue;
        }
        open_named_file(argument.c_str());
    }
}

}  // namespace planespec
