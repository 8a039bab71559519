// The executable's folder, the system directory and the Windows directory, and the
// kernel calls that report the last two.
#include "kernel/directories.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

#include "kernel/text_util.h"
#include "platform/kernel.h"

namespace platform::kernel {

namespace {

// Stops at one character so that the root survives: "/opt/x//" becomes "/opt/x", but "///" becomes
// "/".
std::string without_trailing_slashes(std::string path) {
    while (path.size() > 1 && path.back() == '/') path.pop_back();
    return path;
}

// A variable that is set but empty counts as unset, so callers move on to their next choice.
const char* nonempty_env(const char* name) {
    const char* value = std::getenv(name);
    return (value != nullptr && value[0] != '\0') ? value : nullptr;
}

std::string home_folder() {
    if (const char* home = nonempty_env("HOME")) return home;
    // Without HOME, the user database supplies the folder.
    if (const passwd* entry = getpwuid(getuid())) {
        if (entry->pw_dir != nullptr) return entry->pw_dir;
    }
    return {};
}

// mkdir -p; created folders are private to the user, as configuration folders are.
bool make_folders(const std::string& path) {
    struct stat info {};
    // An existing path ends the recursion; if it is something other than a folder, the whole call
    // fails.
    if (stat(path.c_str(), &info) == 0) return S_ISDIR(info.st_mode);
    size_t slash = path.rfind('/');
    // Parents are made first, because mkdir creates only the last part. The recursion stops before
    // the root: "/a" has its slash at 0 and goes straight to mkdir.
    if (slash != std::string::npos && slash > 0 && !make_folders(path.substr(0, slash))) {
        return false;
    }
    // Another process may have created the folder since the stat above, so EEXIST counts as
    // success.
    return mkdir(path.c_str(), 0700) == 0 || errno == EEXIST;
}

// When the text does not fit, the result is the size needed, including the NUL, and the buffer is
// emptied. "/home/a" has 7 characters, so a size of 7 answers 8. A needed size above 0xFFFF is
// reported as 0, like an unknown folder.
UINT report_folder(const std::string& folder, LPSTR buffer, UINT size) {
    if (folder.empty()) return 0;
    if (folder.size() + 1 > size) {
        if (buffer != nullptr && size > 0) buffer[0] = '\0';
        return folder.size() + 1 > 0xFFFF ? 0 : static_cast<UINT>(folder.size() + 1);
    }
    return static_cast<UINT>(copy_bounded(folder, buffer, size));
}

}  // namespace

std::string executable_folder() {
    char buffer[4096];
    ssize_t n = readlink("/proc/self/exe", buffer, sizeof buffer - 1);
    if (n <= 0) return {};
    // readlink writes no NUL, so the string is built from the returned length.
    std::string path(buffer, static_cast<size_t>(n));
    size_t slash = path.rfind('/');
    if (slash == std::string::npos) return {};
    // For a program directly in the root, such as "/prog", cutting at the slash would leave
    // nothing, so "/" is returned.
    return slash == 0 ? std::string("/") : path.substr(0, slash);
}

std::string system_directory() {
    if (const char* configured = nonempty_env("LUMIRA_SYSTEM_DIR")) {
        return without_trailing_slashes(configured);
    }
    return executable_folder();
}

std::string windows_directory() {
    std::string folder;
    if (const char* configured = nonempty_env("LUMIRA_WINDOWS_DIR")) {
        folder = without_trailing_slashes(configured);
    } else if (const char* config = nonempty_env("XDG_CONFIG_HOME"); config != nullptr && config[0] == '/') {
        // A relative XDG_CONFIG_HOME is passed over, since its meaning would change with the
        // current folder.
        folder = without_trailing_slashes(config) + "/lumira";
    } else {
        std::string home = home_folder();
        if (home.empty()) return {};
        folder = without_trailing_slashes(home) + "/.config/lumira";
    }
    return make_folders(folder) ? folder : std::string();
}

}  // namespace platform::kernel

UINT GetWindowsDirectory(LPSTR lpBuffer, UINT uSize) {
    return platform::kernel::report_folder(platform::kernel::windows_directory(), lpBuffer, uSize);
}

UINT GetSystemDirectory(LPSTR lpBuffer, UINT uSize) {
    return platform::kernel::report_folder(platform::kernel::system_directory(), lpBuffer, uSize);
}
