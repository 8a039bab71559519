// Runs a scenario of web/test/scenarios/ on the native headless build under the
// test driver and saves the screen at each `shot`: the screens the browser build
// must show for the same steps.
//
//   scenario_planespec|scenario_linespec SCENARIO OUTPUT_FOLDER
//
// Steps, one a line ('#' starts a comment):
//   screen W H            the screen size (first, before any other step)
//   key [ctrl+|shift+|alt+]NAME   a key: a letter, a digit, Enter, Escape, Tab, Space,
//                         Up, Down, Left, Right, Home, End, Delete, Backspace, F1..F12
//   type TEXT             the rest of the line, typed on a US layout
//   click X Y | rclick X Y | double X Y | drag X1 Y1 X2 Y2 | move X Y
//   wheel X Y NOTCHES
//   wait MS               lets MS of the program's time pass
//   shot NAME             the screen as NAME.png
//   download NAME         the program has saved the file NAME in its folder (the
//                         page hands it to the browser as a download)
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "platform/test_driver.h"
#include "platform/user.h"

#ifdef SCENARIO_LINESPEC
#include "linespec/resources.h"
#define PROGRAM_RESOURCES linespec::program_resources()
#else
#include "planespec/resources.h"
#define PROGRAM_RESOURCES planespec::program_resources()
#endif

extern int PASCAL WinMain(HINSTANCE instance, HINSTANCE previous, LPSTR command_line, int show);

namespace {

int key_of(const std::string& name)
{
    if (name.size() == 1 && std::isalnum(static_cast<unsigned char>(name[0])))
        return std::toupper(static_cast<unsigned char>(name[0]));
    static const std::pair<const char*, int> named[] = {
        {"Enter", VK_RETURN}, {"Escape", VK_ESCAPE}, {"Tab", VK_TAB},     {"Space", VK_SPACE},
        {"Up", VK_UP},        {"Down", VK_DOWN},     {"Left", VK_LEFT},   {"Right", VK_RIGHT},
        {"Home", VK_HOME},    {"End", VK_END},       {"Delete", VK_DELETE}, {"Backspace", VK_BACK},
    };
    for (const auto& [n, vk] : named)
        if (name == n) return vk;
    if (name.size() >= 2 && name[0] == 'F') {
        const int f = std::atoi(name.c_str() + 1);
        if (f >= 1 && f <= 12) return VK_F1 + f - 1;
    }
    return 0;
}

[[noreturn]] void fail(int line, const std::string& why)
{
    std::fprintf(stderr, "scenario line %d: %s\n", line, why.c_str());
    std::exit(1);
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s SCENARIO OUTPUT_FOLDER\n", argv[0]);
        return 2;
    }
    std::ifstream file(argv[1]);
    if (!file) {
        std::fprintf(stderr, "%s: cannot read %s\n", argv[0], argv[1]);
        return 1;
    }
    const std::string folder = argv[2];
    std::vector<std::string> lines;
    for (std::string line; std::getline(file, line);) lines.push_back(line);

    platform::testing::DriverOptions options;
    options.resources = &PROGRAM_RESOURCES;
    std::unique_ptr<platform::testing::Driver> driver;
    auto started = [&](int line) -> platform::testing::Driver& {
        if (!driver) {
            driver = std::make_unique<platform::testing::Driver>(options);
            driver->start(WinMain);
        }
        if (driver->finished()) fail(line, "the program has ended");
        return *driver;
    };
    for (size_t i = 0; i < lines.size(); ++i) {
        const int number = int(i + 1);
        std::istringstream in(lines[i]);
        std::string step;
        if (!(in >> step) || step[0] == '#') continue;
        if (step == "screen") {
            if (driver || !(in >> options.width >> options.height)) fail(number, "screen W H comes first");
        } else if (step == "key") {
            std::string chord;
            in >> chord;
            std::vector<int> modifiers;
            for (size_t plus; (plus = chord.find('+')) != std::string::npos && plus + 1 < chord.size();) {
                const std::string m = chord.substr(0, plus);
                modifiers.push_back(m == "ctrl" ? VK_CONTROL : m == "shift" ? VK_SHIFT : m == "alt" ? VK_MENU : 0);
                if (!modifiers.back()) fail(number, "unknown modifier " + m);
                chord = chord.substr(plus + 1);
            }
            const int vk = key_of(chord);
            if (!vk) fail(number, "unknown key " + chord);
            started(number).press(vk, modifiers);
        } else if (step == "type") {
            std::string text;
            std::getline(in, text);
            if (!text.empty() && text[0] == ' ') text.erase(0, 1);
            started(number).type(text);
        } else if (step == "click" || step == "rclick" || step == "double" || step == "move") {
            int x, y;
            if (!(in >> x >> y)) fail(number, step + " X Y");
            auto& d = started(number);
            if (step == "click") d.click(x, y);
            else if (step == "rclick") d.click(x, y, 1);
            else if (step == "double") d.double_click(x, y);
            else d.move_to(x, y);
        } else if (step == "drag") {
            int x1, y1, x2, y2;
            if (!(in >> x1 >> y1 >> x2 >> y2)) fail(number, "drag X1 Y1 X2 Y2");
            started(number).drag(POINT{int16_t(x1), int16_t(y1)}, POINT{int16_t(x2), int16_t(y2)});
        } else if (step == "wheel") {
            int x, y, notches;
            if (!(in >> x >> y >> notches)) fail(number, "wheel X Y NOTCHES");
            started(number).wheel(x, y, notches);
        } else if (step == "wait") {
            int ms;
            if (!(in >> ms) || ms < 0) fail(number, "wait MS");
            started(number).advance(uint32_t(ms));
        } else if (step == "shot") {
            std::string name;
            if (!(in >> name)) fail(number, "shot NAME");
            auto& d = started(number);
            d.wait_idle();
            if (!d.save_screenshot(folder + "/" + name + ".png")) fail(number, "cannot save " + name);
        } else if (step == "download") {
            std::string name;
            if (!(in >> name)) fail(number, "download NAME");
            started(number).wait_idle();
            if (!std::ifstream(name)) fail(number, "the program saved no " + name);
        } else {
            fail(number, "unknown step " + step);
        }
    }
    return 0;
}
