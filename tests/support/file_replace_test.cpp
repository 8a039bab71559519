// Replacing files: the old file survives every failure, nothing is left behind, and a
// replaced file keeps what the user set on it (its mode, a link pointing at it).
#include "lumira/file_replace.h"

#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;

class FileReplace : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::string pattern = (fs::temp_directory_path() / "lumira-replace-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder = pattern;
    }
    void TearDown() override
    {
        std::error_code ignored;
        fs::remove_all(folder, ignored);
    }

    static std::string read(const fs::path& path)
    {
        std::ifstream in(path, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    static void write(const fs::path& path, const std::string& text)
    {
        std::ofstream(path, std::ios::binary) << text;
    }
    static std::size_t entries_in(const fs::path& where)
    {
        return static_cast<std::size_t>(std::distance(fs::directory_iterator(where), {}));
    }
    static unsigned mode_of(const fs::path& path)
    {
        struct stat info {};
        EXPECT_EQ(stat(path.c_str(), &info), 0);
        return info.st_mode & 07777;
    }

    fs::path folder;
};

// Runs `body` in a child process and returns its exit code, or -signal when a
// signal ended it.
int in_child(const std::function<int()>& body)
{
    const pid_t child = fork();
    if (child == 0) _exit(body());
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
}

TEST_F(FileReplace, NewTextReplacesTheOldWhole)
{
    const auto path = folder / "linespec.ini";
    write(path, "a much longer earlier content that must not survive at the end");
    ASSERT_TRUE(lumira::replace_file(path.string(), "short\r\n"));
    EXPECT_EQ(read(path), "short\r\n");
    EXPECT_EQ(entries_in(folder), 1u);
}

TEST_F(FileReplace, ManyWritesOfEverySizeArriveInOrder)
{
    // Small pieces fill the buffer, large ones go past it: both must keep their order.
    std::string expected;
    lumira::file_replacement file((folder / "out.bin").string());
    ASSERT_TRUE(file.is_open());
    for (std::size_t size : {3u, 70000u, 1u, 65535u, 65536u, 2u, 200000u}) {
        const std::string piece(size, static_cast<char>('a' + size % 26));
        ASSERT_TRUE(file.write(piece.data(), piece.size()));
        expected += piece;
    }
    ASSERT_TRUE(file.commit());
    EXPECT_EQ(read(folder / "out.bin"), expected);
}

TEST_F(FileReplace, TheLongestNameAFolderAllowsCanBeReplaced)
{
    const auto path = folder / std::string(255, 'n');
    write(path, "old");
    ASSERT_TRUE(lumira::replace_file(path.string(), "new"));
    EXPECT_EQ(read(path), "new");
    EXPECT_EQ(entries_in(folder), 1u);
}

TEST_F(FileReplace, FailureLeavesTheEarlierFileAndNoLeftovers)
{
    // The target is a folder: the finished temporary file cannot take its name.
    const auto blocked = folder / "linespec.ini";
    fs::create_directories(blocked / "inside");
    EXPECT_FALSE(lumira::replace_file(blocked.string(), "text"));
    EXPECT_TRUE(fs::is_directory(blocked / "inside"));
    EXPECT_EQ(entries_in(folder), 1u);
    // A folder that does not exist: nothing is made anywhere.
    EXPECT_FALSE(lumira::replace_file((folder / "missing" / "linespec.ini").string(), "text"));
    EXPECT_EQ(entries_in(folder), 1u);
}

TEST_F(FileReplace, AnAbandonedReplacementLeavesTheOldFileAndNoNewName)
{
    const auto old_file = folder / "old.bmp";
    write(old_file, "old");
    {
        lumira::file_replacement file(old_file.string());
        ASSERT_TRUE(file.write("new", 3));
    }  // never committed, as when a writer stops half-way
    {
        lumira::file_replacement file((folder / "new.bmp").string());
        ASSERT_TRUE(file.write("new", 3));
    }
    EXPECT_EQ(read(old_file), "old");
    EXPECT_EQ(entries_in(folder), 1u);
}

TEST_F(FileReplace, ReplacedFileKeepsItsMode)
{
    for (unsigned mode : {0600u, 0640u, 0755u, 0604u}) {
        const auto path = folder / "settings.ini";
        write(path, "old");
        fs::permissions(path, static_cast<fs::perms>(mode));
        ASSERT_TRUE(lumira::replace_file(path.string(), "new"));
        EXPECT_EQ(mode_of(path), mode) << std::oct << mode;
    }
}

TEST_F(FileReplace, NewFileTakesTheUmask)
{
    const mode_t old_mask = umask(027);
    const bool written = lumira::replace_file((folder / "new.frq").string(), "data");
    umask(old_mask);
    ASSERT_TRUE(written);
    EXPECT_EQ(mode_of(folder / "new.frq"), 0640u);
}

TEST_F(FileReplace, SymbolicLinkIsFollowedAndStays)
{
    // The link lives in one folder, its target in another: the temporary file must be
    // made beside the target, and the link must still point there afterwards.
    fs::create_directories(folder / "real");
    fs::create_directories(folder / "links");
    const auto target = folder / "real" / "linespec.ini";
    const auto link = folder / "links" / "linespec.ini";
    write(target, "old");
    fs::permissions(target, static_cast<fs::perms>(0600));
    fs::create_symlink("../real/linespec.ini", link);

    ASSERT_TRUE(lumira::replace_file(link.string(), "new"));
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(fs::read_symlink(link), "../real/linespec.ini");
    EXPECT_EQ(read(target), "new");
    EXPECT_EQ(mode_of(target), 0600u);
    EXPECT_EQ(entries_in(folder / "real"), 1u);
    EXPECT_EQ(entries_in(folder / "links"), 1u);
}

TEST_F(FileReplace, WriteProtectedFileIsLeftAsItIs)
{
    // Root may write anything; the check is made as an ordinary user.
    const auto path = folder / "linespec.ini";
    write(path, "protected");
    fs::permissions(path, static_cast<fs::perms>(0444));
    fs::permissions(folder, fs::perms::all);
    const int result = in_child([&] {
        if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) return 2;
        return lumira::replace_file(path.string(), "new") ? 1 : 0;
    });
    EXPECT_EQ(result, 0);
    EXPECT_EQ(read(path), "protected");
    EXPECT_EQ(mode_of(path), 0444u);
    EXPECT_EQ(entries_in(folder), 1u);
}

TEST_F(FileReplace, WriteOverTheFileSizeLimitFailsInsteadOfEndingTheProcess)
{
    const auto path = folder / "picture.bmp";
    write(path, "old picture");
    const int result = in_child([&] {
        std::signal(SIGXFSZ, SIG_DFL);  // as a freshly started program has it
        rlimit limit{};
        getrlimit(RLIMIT_FSIZE, &limit);
        limit.rlim_cur = 4096;
        if (setrlimit(RLIMIT_FSIZE, &limit) != 0) return 2;
        return lumira::replace_file(path.string(), std::string(64 * 1024, 'x')) ? 1 : 0;
    });
    EXPECT_EQ(result, 0) << "a negative result is the signal that ended the child";
    EXPECT_EQ(read(path), "old picture");
    EXPECT_EQ(entries_in(folder), 1u);
}

TEST_F(FileReplace, TargetThatIsNotARegularFileIsWrittenInPlace)
{
    // Renaming over a device or pipe would put a plain file in its place.
    const auto pipe = folder / "pipe";
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    const int reader = open(pipe.c_str(), O_RDWR | O_NONBLOCK);  // keeps the pipe open
    ASSERT_GE(reader, 0);
    EXPECT_TRUE(lumira::replace_file(pipe.string(), "through"));
    char got[16] = {};
    EXPECT_EQ(::read(reader, got, sizeof got), 7);
    close(reader);
    EXPECT_EQ(std::string(got), "through");
    EXPECT_TRUE(fs::is_fifo(pipe));
    EXPECT_EQ(entries_in(folder), 1u);
}

TEST_F(FileReplace, ReadingWholeFiles)
{
    std::string text = "left over";
    EXPECT_EQ(lumira::read_whole_file((folder / "none").string(), 100, text), lumira::ReadResult::missing);
    EXPECT_TRUE(text.empty());
    write(folder / "ten", "0123456789");
    EXPECT_EQ(lumira::read_whole_file((folder / "ten").string(), 10, text), lumira::ReadResult::ok);
    EXPECT_EQ(text, "0123456789");
    EXPECT_EQ(lumira::read_whole_file((folder / "ten").string(), 9, text), lumira::ReadResult::failed);
    EXPECT_TRUE(text.empty());
    EXPECT_EQ(lumira::read_whole_file(folder.string(), 100, text), lumira::ReadResult::failed);
}

}  // namespace
