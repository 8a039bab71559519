// Private-profile files: reading with defaults and bounded buffers, names matched
// without regard to case, key and section lists, changes that keep the rest of the file,
// and replacement that never leaves a half-written file.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <chrono>
#include <thread>

#include "platform/kernel.h"
#include "temporary_folder.h"

namespace {

std::string read_value(const char* section, const char* key, const char* fallback = "<none>", int size = 512) {
    std::string buffer(static_cast<size_t>(size), '#');
    int n = GetPrivateProfileString(section, key, fallback, buffer.data(), size, "test.ini");
    EXPECT_EQ(buffer[static_cast<size_t>(n)], '\0');
    return buffer.substr(0, static_cast<size_t>(n));
}

// The settings file as the signal program writes it itself, with a comment added by hand.
const char* const settings_file =
    "[linespec]\n"
    "numeq=12\n"
    "ini=-2*pi\n"
    "end=2*pi\n"
    "samples=128\n"
    "\n"
    "; equations typed by the user\n"
    "[equations]\n"
    "0=sin(x)+cos(x)\n"
    "1=x*x\n"
    "2=sin(3*x)\n";

TEST(PrivateProfile, FindsSectionsAndKeysWithoutRegardToCase) {
    TemporaryWindowsFolder folder;
    folder.write("test.ini", settings_file);
    struct Case {
        const char* section;
        const char* key;
        const char* expected;
    } cases[] = {
        {"linespec", "numeq", "12"},
        {"LINESPEC", "Samples", "128"},
        {" linespec ", "INI ", "-2*pi"},
        {"Equations", "0", "sin(x)+cos(x)"},
        {"equations", "2", "sin(3*x)"},
        {"equations", "3", "<none>"},        // missing key
        {"missing", "numeq", "<none>"},      // missing section
        {"linespec", "0", "<none>"},         // key of another section
    };
    for (const Case& c : cases) {
        EXPECT_EQ(read_value(c.section, c.key), c.expected) << c.section << "/" << c.key;
    }
}

TEST(PrivateProfile, DefaultsForMissingFileAndEmptyValues) {
    TemporaryWindowsFolder folder;
    EXPECT_EQ(read_value("linespec", "ini", "-2*pi"), "-2*pi");
    EXPECT_EQ(read_value("linespec", "ini", nullptr), "");
    EXPECT_EQ(GetPrivateProfileInt("linespec", "samples", 128, "test.ini"), 128);

    folder.write("test.ini", "[s]\nempty=\n");
    EXPECT_EQ(read_value("s", "empty", "fallback"), "");  // present but empty is not absent
}

TEST(PrivateProfile, LongValueRoundTripAndTruncation) {
    TemporaryWindowsFolder folder;
    std::string long_value(5000, 'x');
    for (size_t i = 0; i < long_value.size(); i += 7) long_value[i] = static_cast<char>('a' + i % 26);
    ASSERT_TRUE(WritePrivateProfileString("equations", "1", long_value.c_str(), "test.ini"));

    EXPECT_EQ(read_value("equations", "1", "", 8192), long_value);
    // A buffer of 10 gets 9 characters and the terminator, and nothing past its end.
    std::string buffer(16, '#');
    EXPECT_EQ(GetPrivateProfileString("equations", "1", "", buffer.data(), 10, "test.ini"), 9);
    EXPECT_EQ(buffer.substr(0, 10), long_value.substr(0, 9) + '\0');
    EXPECT_EQ(buffer.substr(10), "######");
    // The same bound applies to the default.
    EXPECT_EQ(GetPrivateProfileString("equations", "9", "0123456789", buffer.data(), 4, "test.ini"), 3);
    EXPECT_STREQ(buffer.c_str(), "012");
    EXPECT_EQ(GetPrivateProfileString("equations", "1", "", buffer.data(), 1, "test.ini"), 0);
    EXPECT_EQ(buffer[0], '\0');
}

TEST(PrivateProfile, ReadsIntegersLikeTheClassicService) {
    TemporaryWindowsFolder folder;
    folder.write("test.ini", "[n]\nplain=128\nblanks=  42  \nword=abc\nsuffix=12x\nnegative=-5\nempty=\n");
    struct Case {
        const char* key;
        UINT expected;
    } cases[] = {{"plain", 128}, {"blanks", 42}, {"word", 0}, {"suffix", 12},
                 {"negative", 65531}, {"empty", 0}, {"absent", 77}};
    for (const Case& c : cases) EXPECT_EQ(GetPrivateProfileInt("n", c.key, 77, "test.ini"), c.expected) << c.key;
}

TEST(PrivateProfile, ChangesKeepCommentsLayoutAndLineEndings) {
    TemporaryWindowsFolder folder;
    folder.write("test.ini", settings_file);
    ASSERT_TRUE(WritePrivateProfileString("LineSpec", "SAMPLES", "256", "test.ini"));   // replace
    ASSERT_TRUE(WritePrivateProfileString("linespec", "extra", "yes", "test.ini"));     // add to a section
    ASSERT_TRUE(WritePrivateProfileString("equations", "1", nullptr, "test.ini"));      // delete a key
    ASSERT_TRUE(WritePrivateProfileString("new", "k", "v", "test.ini"));                // add a section
    EXPECT_EQ(folder.read("test.ini"),
              "[linespec]\n"
              "numeq=12\n"
              "ini=-2*pi\n"
              "end=2*pi\n"
              "samples=256\n"
              "extra=yes\n"
              "\n"
              "; equations typed by the user\n"
              "[equations]\n"
              "0=sin(x)+cos(x)\n"
              "2=sin(3*x)\n"
              "\n"
              "[new]\n"
              "k=v\n");

    ASSERT_TRUE(WritePrivateProfileString("linespec", nullptr, nullptr, "test.ini"));   // delete a section
    EXPECT_EQ(folder.read("test.ini"),
              "[equations]\n0=sin(x)+cos(x)\n2=sin(3*x)\n\n[new]\nk=v\n");
}

TEST(PrivateProfile, NewFileUsesClassicLineEndingsInTheWindowsDirectory) {
    TemporaryWindowsFolder folder;
    ASSERT_TRUE(WritePrivateProfileString("linespec", "numeq", "10", "linespec.ini"));
    ASSERT_TRUE(WritePrivateProfileString("equations", "0", "cos(x)", "linespec.ini"));
    EXPECT_EQ(folder.read("linespec.ini"), "[linespec]\r\nnumeq=10\r\n\r\n[equations]\r\n0=cos(x)\r\n");

    // A name with a folder is used as given.
    std::string elsewhere = folder.file("sub");
    std::filesystem::create_directory(elsewhere);
    std::string path = elsewhere + "/other.ini";
    ASSERT_TRUE(WritePrivateProfileString("a", "b", "c", path.c_str()));
    EXPECT_EQ(folder.read("sub/other.ini"), "[a]\r\nb=c\r\n");
    EXPECT_FALSE(std::filesystem::exists(folder.file("other.ini")));
}

TEST(PrivateProfile, NullKeyListsKeysAndNullSectionListsSections) {
    TemporaryWindowsFolder folder;
    folder.write("test.ini", settings_file);
    char buffer[64];
    int n = GetPrivateProfileString("equations", nullptr, "", buffer, sizeof buffer, "test.ini");
    EXPECT_EQ(std::string(buffer, static_cast<size_t>(n) + 1), std::string("0\0001\0002\0\0", 7));
    n = GetPrivateProfileString(nullptr, nullptr, "", buffer, sizeof buffer, "test.ini");
    EXPECT_EQ(std::string(buffer, static_cast<size_t>(n) + 1), std::string("linespec\0equations\0\0", 20));

    // A list that does not fit is cut and still ends in two NULs.
    char small[12];
    std::memset(small, '#', sizeof small);
    n = GetPrivateProfileString("linespec", nullptr, "", small, 8, "test.ini");
    EXPECT_EQ(n, 6);
    EXPECT_EQ(std::string(small, 12), std::string("numeq\0\0\0####", 12));
}

TEST(PrivateProfile, RefusesTextThatWouldChangeTheFileStructure) {
    TemporaryWindowsFolder folder;
    folder.write("test.ini", settings_file);
    EXPECT_FALSE(WritePrivateProfileString("equations", "0", "x\r\n[linespec]\r\nsamples=0", "test.ini"));
    EXPECT_FALSE(WritePrivateProfileString("equations", "a=b", "1", "test.ini"));
    EXPECT_FALSE(WritePrivateProfileString("equations]\n[x", "a", "1", "test.ini"));
    EXPECT_FALSE(WritePrivateProfileString("equations", "", "1", "test.ini"));
    EXPECT_EQ(folder.read("test.ini"), settings_file);
}

TEST(PrivateProfile, ReadsVeryLongLinesAndOddEndings) {
    TemporaryWindowsFolder folder;
    std::string key(100000, 'k');
    folder.write("test.ini", "junk before any section\r\n[s]\r" + key + "=1\r\n[t]\r\nlast=end");
    EXPECT_EQ(read_value("s", key.c_str()), "1");
    EXPECT_EQ(read_value("t", "last"), "end");  // no line ending at the end of the file
}

TEST(PrivateProfile, NulByteEndsALineAndItsValueIsTrimmedThere) {
    TemporaryWindowsFolder folder;
    folder.write("test.ini", std::string("[s]\r\nv=sin(x)+co\t\0x)\r\n[t\0junk]\r\nw=1\r\n", 37));
    EXPECT_EQ(read_value("s", "v"), "sin(x)+co");
    EXPECT_EQ(read_value("t", "w"), "1");
    // Written back, the value reads the same.
    ASSERT_TRUE(WritePrivateProfileString("s", "v", read_value("s", "v").c_str(), "test.ini"));
    EXPECT_EQ(read_value("s", "v"), "sin(x)+co");
}

TEST(PrivateProfile, FailedWriteLeavesTheOldFile) {
    TemporaryWindowsFolder folder;
    folder.write("test.ini", settings_file);
    std::string big(64 * 1024, 'v');

    // Make every write beyond 4 KiB fail, as a full disk would.
    rlimit old_limit {};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old_limit), 0);
    auto old_handler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small_limit = old_limit;
    small_limit.rlim_cur = 4096;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small_limit), 0);
    BOOL written = WritePrivateProfileString("equations", "1", big.c_str(), "test.ini");
    setrlimit(RLIMIT_FSIZE, &old_limit);
    std::signal(SIGXFSZ, old_handler);

    EXPECT_FALSE(written);
    EXPECT_EQ(folder.read("test.ini"), settings_file);
    size_t files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
        (void)entry;
        ++files;
    }
    EXPECT_EQ(files, 1u) << "the unfinished new file must be removed";
}

TEST(PrivateProfile, OversizedFileIsNotReadNorOverwritten) {
    TemporaryWindowsFolder folder;
    std::string huge = "[s]\nk=1\n" + std::string(5u << 20, ';');
    folder.write("test.ini", huge);
    EXPECT_EQ(read_value("s", "k", "fallback"), "fallback");
    EXPECT_FALSE(WritePrivateProfileString("s", "k", "2", "test.ini"));
    EXPECT_EQ(std::filesystem::file_size(folder.file("test.ini")), huge.size());
}

// A file is parsed once and read again only when it has changed: every way a file can
// change under a reader that keeps what it parsed must show the new text.
TEST(PrivateProfile, EveryChangeOfTheFileIsSeenByTheNextRead) {
    TemporaryWindowsFolder folder;
    const std::string path = folder.file("test.ini");
    auto set_times = [&](const timespec& modified) {
        const timespec times[2] = {modified, modified};
        ASSERT_EQ(utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
    };
    auto modified_time = [&] {
        struct stat info {};
        stat(path.c_str(), &info);
        return info.st_mtim;
    };

    // File times tick coarsely: the waits make each change fall in a later tick than
    // the reading before it, so the file's identity alone must show the change.
    auto next_tick = [] { std::this_thread::sleep_for(std::chrono::milliseconds(30)); };

    folder.write("test.ini", "[s]\nk=one\n");
    EXPECT_EQ(read_value("s", "k"), "one");
    folder.write("test.ini", "[s]\nk=new\n");  // at once, likely within the same tick
    EXPECT_EQ(read_value("s", "k"), "new");

    // The reader has parsed `was` in a tick of its own; `change` comes in a later tick,
    // keeps the size and puts the modification time back, and must still show `now`.
    auto change_keeping_time = [&](const char* was, const std::function<void()>& change, const char* now) {
        SCOPED_TRACE(std::string("changed to ") + now);
        next_tick();
        EXPECT_EQ(read_value("s", "k"), was);
        const timespec before = modified_time();
        next_tick();
        change();
        set_times(before);
        EXPECT_EQ(read_value("s", "k"), now);
    };
    // Rewritten in place with text of the same size.
    change_keeping_time("new", [&] { folder.write("test.ini", "[s]\nk=two\n"); }, "two");
    // Replaced by another file of the same size.
    ASSERT_NO_FATAL_FAILURE(change_keeping_time(
        "two",
        [&] {
            folder.write("other.ini", "[s]\nk=six\n");
            ASSERT_EQ(rename(folder.file("other.ini").c_str(), path.c_str()), 0);
        },
        "six"));

    // Written through the service, then removed.
    EXPECT_TRUE(WritePrivateProfileString("s", "k", "ten", "test.ini"));
    EXPECT_EQ(read_value("s", "k"), "ten");
    EXPECT_EQ(GetPrivateProfileInt("s", "n", 7, "test.ini"), 7u);
    std::filesystem::remove(path);
    EXPECT_EQ(read_value("s", "k"), "<none>");
}

TEST(PrivateProfile, DuplicateSectionsAndKeysAnswerTheFirst) {
    TemporaryWindowsFolder folder;
    folder.write("test.ini",
                 "[A]\nk=first\nK=second\n[b]\nk=other\n[a]\nk=later section\nonly=in later\n");
    EXPECT_EQ(read_value("a", "k"), "first");
    EXPECT_EQ(read_value(" A ", " K "), "first");
    EXPECT_EQ(read_value("b", "K"), "other");
    EXPECT_EQ(read_value("A", "only"), "<none>") << "a later section of the same name is not read";
    // Setting a key changes the first one and the next read sees it.
    EXPECT_TRUE(WritePrivateProfileString("a", "k", "changed", "test.ini"));
    EXPECT_EQ(read_value("A", "K"), "changed");
    EXPECT_TRUE(WritePrivateProfileString("a", "new", "added", "test.ini"));
    EXPECT_EQ(read_value("a", "new"), "added");
    EXPECT_EQ(read_value("b", "k"), "other");
}

}  // namespace
