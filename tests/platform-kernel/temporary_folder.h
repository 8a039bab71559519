// A fresh folder for one test, used as the Windows directory while it lives.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

// Points LUMIRA_WINDOWS_DIR at a new folder, then restores the variable and deletes the folder on
// destruction. The environment belongs to the whole process, so nested objects must end in reverse
// order.
class TemporaryWindowsFolder {
public:
    TemporaryWindowsFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "lumira-kernel-XXXXXX").string();
        // mkdtemp fills in the six X characters in place, so it needs a writable string.
        path_ = mkdtemp(pattern.data());
        const char* old = std::getenv("LUMIRA_WINDOWS_DIR");
        had_old_ = old != nullptr;
        // Copied before setenv, which may invalidate the pointer from getenv.
        if (had_old_) old_ = old;
        setenv("LUMIRA_WINDOWS_DIR", path_.c_str(), 1);
    }
    ~TemporaryWindowsFolder() {
        if (had_old_) {
            setenv("LUMIRA_WINDOWS_DIR", old_.c_str(), 1);
        } else {
            unsetenv("LUMIRA_WINDOWS_DIR");
        }
        std::error_code ignored;
        // The error_code overload reports failure without throwing from the destructor.
        std::filesystem::remove_all(path_, ignored);
    }
    TemporaryWindowsFolder(const TemporaryWindowsFolder&) = delete;
    TemporaryWindowsFolder& operator=(const TemporaryWindowsFolder&) = delete;

    const std::string& path() const { return path_; }
    std::string file(const std::string& name) const { return path_ + "/" + name; }

    void write(const std::string& name, const std::string& text) const {
        // The temporary stream closes at the end of the statement, flushing the text before write
        // returns.
        std::ofstream(file(name), std::ios::binary) << text;
    }
    std::string read(const std::string& name) const {
        std::ifstream in(file(name), std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }

private:
    std::string path_;
    std::string old_;
    bool had_old_ = false;
};
