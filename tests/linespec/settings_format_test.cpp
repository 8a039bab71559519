// The settings file's text and its numbers, and replacing the file whole.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "equation_list.h"
#include "file_replace.h"
#include "sample_counts.h"
#include "settings_format.h"

namespace linespec {
namespace {

std::vector<std::string> list_with_user_entries(std::vector<std::string> user)
{
    for (const char* entry : built_in_equations()) user.emplace_back(entry);
    return user;
}

TEST(SettingsText, TwoUserEquationsGiveTheDocumentedLines)
{
    settings_values v;
    v.start_text = "-2*pi";
    v.end_text = "2*pi";
    v.sample_count = 128;
    v.equation_text = "sin(x)+cos(x)";
    EXPECT_EQ(format_settings_text(v, list_with_user_entries({"x*x", "sin(3*x)"})),
              "[linespec]\r\nnumeq=12\r\nini=-2*pi\r\nend=2*pi\r\nsamples=128\r\n\r\n"
              "[equations]\r\n0=sin(x)+cos(x)\r\n1=x*x\r\n2=sin(3*x)\r\n");
}

TEST(SettingsText, ClearedListWritesNoNumberedEquations)
{
    settings_values v;
    v.start_text = "0";
    v.end_text = "10";
    v.sample_count = 1024;
    v.equation_text = "x";
    EXPECT_EQ(format_settings_text(v, list_with_user_entries({})),
              "[linespec]\r\nnumeq=10\r\nini=0\r\nend=10\r\nsamples=1024\r\n\r\n[equations]\r\n0=x\r\n");
}

TEST(SettingsText, ValuesStayOnTheirOwnLine)
{
    settings_values v;
    v.start_text = "1\r\nsamples=7";
    v.end_text = "2";
    v.equation_text = "x\n[linespec]";
    const std::string text = format_settings_text(v, list_with_user_entries({"y\rz"}));
    EXPECT_NE(text.find("\r\nini=1\r\nend=2\r\n"), std::string::npos);
    EXPECT_NE(text.find("\r\n0=x\r\n1=y\r\n"), std::string::npos);
    EXPECT_EQ(text.find("samples=7"), std::string::npos);
}

TEST(SettingsNumbers, ReadAsDecimalLikePercentD)
{
    struct Case {
        const char* text;
        std::optional<std::int16_t> value;
    } cases[] = {
        {"128", 128}, {"  64", 64}, {"-3", -3}, {"+8", 8}, {"12abc", 12}, {"0", 0},
        {"", std::nullopt}, {"abc", std::nullopt}, {"-", std::nullopt}, {"32767", 32767},
        {"32768", std::nullopt}, {"99999999999999999999", std::nullopt}, {"-32768", -32768},
    };
    for (const Case& c : cases) EXPECT_EQ(read_settings_number(c.text), c.value) << '"' << c.text << '"';
}

TEST(SettingsNumbers, SampleCountsOutsideTheEightFallBackTo128)
{
    for (long ok : {8, 16, 32, 64, 128, 256, 512, 1024}) EXPECT_EQ(sample_count_from_settings(ok), ok);
    for (long bad : {0L, 7L, 100L, 1025L, 2048L, -8L, 65536L + 8}) EXPECT_EQ(sample_count_from_settings(bad), 128) << bad;
}

class FileReplace : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder = std::filesystem::temp_directory_path() /
                 ("linespec-replace-" + std::to_string(::getpid()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
    }
    void TearDown() override { std::filesystem::remove_all(folder); }

    static std::string read(const std::filesystem::path& path)
    {
        std::ifstream in(path, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    std::size_t files_in_folder() const
    {
        return static_cast<std::size_t>(std::distance(std::filesystem::directory_iterator(folder), {}));
    }

    std::filesystem::path folder;
};

TEST_F(FileReplace, NewTextReplacesTheOldWhole)
{
    const auto path = folder / "linespec.ini";
    std::ofstream(path) << "a much longer earlier content that must not survive at the end";
    ASSERT_TRUE(replace_file_contents(path.string(), "short\r\n"));
    EXPECT_EQ(read(path), "short\r\n");
    EXPECT_EQ(files_in_folder(), 1u);
}

TEST_F(FileReplace, FailureLeavesTheEarlierFileAndNoLeftovers)
{
    // The target is a folder: the finished temporary file cannot take its name.
    const auto blocked = folder / "linespec.ini";
    std::filesystem::create_directories(blocked / "inside");
    EXPECT_FALSE(replace_file_contents(blocked.string(), "text"));
    EXPECT_TRUE(std::filesystem::is_directory(blocked / "inside"));
    EXPECT_EQ(files_in_folder(), 1u);
    // A folder that does not exist: nothing is made anywhere.
    EXPECT_FALSE(replace_file_contents((folder / "missing" / "linespec.ini").string(), "text"));
    EXPECT_EQ(files_in_folder(), 1u);
}

}  // namespace
}  // namespace linespec
