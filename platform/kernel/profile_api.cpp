// The private-profile calls: where a profile file lives, reading values and key lists
// into callers' buffers, and changing a file by rewriting it whole.
//
// A file is parsed once per change: the parsed document is kept with the file's
// identity (path, device and inode, size, modification and change times) and used
// again while a fresh stat of the path still shows the same file. File times have
// the clock's coarse resolution, so a change within the same tick as the reading
// would leave them equal: a file changed no earlier than the tick in which it was
// read is not trusted and is read again next time, as version-control indexes do.
#include <sys/stat.h>

#include <cerrno>
#include <ctime>
#include <cstdlib>
#include <list>
#include <string>

#include "kernel/directories.h"
#include "kernel/profile_document.h"
#include "kernel/text_util.h"
#include "lumira/file_replace.h"
#include "platform/kernel.h"

namespace platform::kernel {

namespace {

using lumira::read_whole_file;
using lumira::ReadResult;
using lumira::replace_file;

// A bare name lives in the Windows directory; a name with a folder (either slash) is
// used as given.
std::string profile_path(LPCSTR file_name) {
    std::string name = file_name != nullptr ? file_name : "win.ini";
    if (name.empty()) return {};
    bool has_folder = false;
    for (char& c : name) {
        if (c == '\\') c = '/';
        has_folder = has_folder || c == '/';
    }
    if (has_folder) return name;
    std::string folder = windows_directory();
    return folder.empty() ? std::string() : folder + "/" + name;
}

// A missing file reads as empty; false when the file exists but cannot be read.
bool read_document(const std::string& path, ProfileDocument& document) {
    std::string text;
    switch (read_whole_file(path, ProfileDocument::largest_file, text)) {
        case ReadResult::missing:
            document.parse({});
            return true;
        case ReadResult::ok:
            return document.parse(text);
        case ReadResult::failed:
            break;
    }
    return false;
}

struct FileIdentity {
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    timespec modified{};
    timespec changed{};

    bool operator==(const FileIdentity& other) const {
        auto same = [](const timespec& a, const timespec& b) { return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec; };
        return device == other.device && inode == other.inode && size == other.size &&
               same(modified, other.modified) && same(changed, other.changed);
    }
};

struct CachedProfile {
    std::string path;
    FileIdentity identity;
    bool trusted = false;  // changed before the tick it was read in
    bool readable = false;
    ProfileDocument document;
};

bool earlier(const timespec& a, const timespec& b) {
    return a.tv_sec < b.tv_sec || (a.tv_sec == b.tv_sec && a.tv_nsec < b.tv_nsec);
}

// The few files a program reads, most recent first.
std::list<CachedProfile>& cached_profiles() {
    static std::list<CachedProfile> cache;
    return cache;
}
constexpr size_t cached_files = 4;

void forget(const std::string& path) {
    cached_profiles().remove_if([&](const CachedProfile& c) { return c.path == path; });
}

// The parsed file at `path`, or null when it exists but cannot be read. The pointer
// is valid until the next call.
const ProfileDocument* load(const std::string& path) {
    static const ProfileDocument empty;
    timespec now{};
    clock_gettime(CLOCK_REALTIME_COARSE, &now);  // before the stat: a later change is later than this
    struct stat info {};
    if (stat(path.c_str(), &info) != 0) {
        forget(path);
        // A missing file reads as empty; anything else is read to learn why not.
        static ProfileDocument uncached;
        return errno == ENOENT ? &empty : read_document(path, uncached) ? &uncached : nullptr;
    }
    const FileIdentity identity{info.st_dev, info.st_ino, info.st_size, info.st_mtim, info.st_ctim};
    std::list<CachedProfile>& cache = cached_profiles();
    for (auto it = cache.begin(); it != cache.end(); ++it) {
        if (it->path != path) continue;
        if (it->trusted && it->identity == identity) {
            cache.splice(cache.begin(), cache, it);
            return it->readable ? &it->document : nullptr;
        }
        cache.erase(it);
        break;
    }
    CachedProfile entry;
    entry.path = path;
    entry.identity = identity;
    entry.trusted = earlier(info.st_ctim, now) && earlier(info.st_mtim, now);
    entry.readable = read_document(path, entry.document);
    cache.push_front(std::move(entry));
    if (cache.size() > cached_files) cache.pop_back();
    return cache.front().readable ? &cache.front().document : nullptr;
}

// Names each followed by a NUL and the list by one more; a list that does not fit is cut
// inside a name, still ending in two NULs, and reports size - 2.
int copy_name_list(const std::vector<std::string_view>& names, char* buffer, size_t size) {
    if (size < 2) {
        if (size == 1) buffer[0] = '\0';
        return 0;
    }
    size_t at = 0;
    for (std::string_view name : names) {
        size_t room = size - 1 - at;  // keeps one place for the final NUL
        if (name.size() + 1 > room) {
            if (room == 0) {  // the previous name's NUL and this one make the pair
                buffer[at] = '\0';
                return static_cast<int>(size - 2);
            }
            size_t n = room - 1;
            name.copy(buffer + at, n);
            at += n;
            buffer[at++] = '\0';
            buffer[at] = '\0';
            return static_cast<int>(size - 2);
        }
        name.copy(buffer + at, name.size());
        at += name.size();
        buffer[at++] = '\0';
    }
    buffer[at] = '\0';
    return static_cast<int>(at);
}

}  // namespace

}  // namespace platform::kernel

using namespace platform::kernel;

int GetPrivateProfileString(LPCSTR lpAppName, LPCSTR lpKeyName, LPCSTR lpDefault, LPSTR lpReturnedString,
                            int nSize, LPCSTR lpFileName) {
    if (lpReturnedString == nullptr || nSize <= 0) return 0;
    auto size = static_cast<size_t>(nSize);
    static const ProfileDocument empty;
    std::string path = profile_path(lpFileName);
    const ProfileDocument* loaded = path.empty() ? nullptr : load(path);
    const ProfileDocument& document = loaded ? *loaded : empty;

    if (lpAppName == nullptr) return copy_name_list(document.sections(), lpReturnedString, size);
    if (lpKeyName == nullptr) return copy_name_list(document.keys(lpAppName), lpReturnedString, size);
    std::optional<std::string_view> value = document.value(lpAppName, lpKeyName);
    std::string_view text = value ? *value : std::string_view(lpDefault != nullptr ? lpDefault : "");
    return static_cast<int>(copy_bounded(text, lpReturnedString, size));
}

UINT GetPrivateProfileInt(LPCSTR lpAppName, LPCSTR lpKeyName, int nDefault, LPCSTR lpFileName) {
    if (lpAppName == nullptr || lpKeyName == nullptr) return static_cast<UINT>(nDefault);
    std::string path = profile_path(lpFileName);
    const ProfileDocument* document = path.empty() ? nullptr : load(path);
    if (document == nullptr) return static_cast<UINT>(nDefault);
    std::optional<std::string_view> value = document->value(lpAppName, lpKeyName);
    if (!value) return static_cast<UINT>(nDefault);

    // Leading decimal digits with an optional sign; a value without any reads as 0. The
    // result wraps to 16 bits as the return type does.
    std::string_view text = *value;
    bool negative = false;
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    unsigned number = 0;
    for (char c : text) {
        if (c < '0' || c > '9') break;
        number = (number * 10 + static_cast<unsigned>(c - '0')) & 0xFFFFu;
    }
    return static_cast<UINT>(negative ? (0x10000u - number) & 0xFFFFu : number);
}

BOOL WritePrivateProfileString(LPCSTR lpAppName, LPCSTR lpKeyName, LPCSTR lpString, LPCSTR lpFileName) {
    if (lpAppName == nullptr) return FALSE;
    std::string path = profile_path(lpFileName);
    const ProfileDocument* loaded = path.empty() ? nullptr : load(path);
    if (loaded == nullptr) return FALSE;
    ProfileDocument document = *loaded;  // the cached one stays as the file is until it is replaced
    std::string before = document.text();

    if (lpKeyName == nullptr) {
        document.remove_section(lpAppName);
    } else if (lpString == nullptr) {
        document.remove_key(lpAppName, lpKeyName);
    } else if (!document.set(lpAppName, lpKeyName, lpString)) {
        return FALSE;
    }
    std::string after = document.text();
    if (after == before) return TRUE;
    forget(path);
    return replace_file(path, after) ? TRUE : FALSE;
}

int GetProfileString(LPCSTR lpAppName, LPCSTR lpKeyName, LPCSTR lpDefault, LPSTR lpReturnedString, int nSize) {
    return GetPrivateProfileString(lpAppName, lpKeyName, lpDefault, lpReturnedString, nSize, "win.ini");
}

UINT GetProfileInt(LPCSTR lpAppName, LPCSTR lpKeyName, int nDefault) {
    return GetPrivateProfileInt(lpAppName, lpKeyName, nDefault, "win.ini");
}

BOOL WriteProfileString(LPCSTR lpAppName, LPCSTR lpKeyName, LPCSTR lpString) {
    return WritePrivateProfileString(lpAppName, lpKeyName, lpString, "win.ini");
}
