// The file dialogs' decisions without their windows: filters, patterns, folder
// listings, the typed name against the OFN_ rules, and the offsets of the result.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>

#include "commdlg/file_choice.h"
#include "temporary_folder.h"

namespace {

using platform::commdlg::Choice;

// Exercises the decisions behind the file dialogs as plain functions, with no window open. The
// steps follow a user's path through a dialog: the filter string becomes patterns, the patterns
// select files for a folder listing, a typed name becomes a Choice of some kind, and the chosen
// path is written into an OPENFILENAME. The tests that need real files get a small tree in a
// temporary folder, built anew for each of them.
TEST(FileChoice, FilterPairsSplitIntoPatterns) {
    // Descriptions and patterns alternate, each ended by a null. The terminator the compiler adds
    // after the last "\0" forms the empty string that ends the list.
    const char filter[] =
        "All (*.BMP,*.TGA,*.FRQ)\0*.BMP;*.TGA;*.FRQ\0Windows Bitmap (*.BMP)\0*.BMP\0"
        "Targa 24 bits (*.TGA)\0*.TGA\0Frequency Data (*.FRQ)\0 *.FRQ \0";
    auto filters = platform::commdlg::parse_filters(filter);
    ASSERT_EQ(filters.size(), 4u);
    EXPECT_EQ(filters[0].description, "All (*.BMP,*.TGA,*.FRQ)");
    EXPECT_EQ(filters[0].patterns, (std::vector<std::string>{"*.BMP", "*.TGA", "*.FRQ"}));
    // The spaces around this pattern in the filter are trimmed; kept, they would have to match in
    // file names.
    EXPECT_EQ(filters[3].patterns, (std::vector<std::string>{"*.FRQ"}));
    // A description with no patterns after it makes no filter, and a null pointer gives an empty
    // list.
    EXPECT_EQ(platform::commdlg::parse_filters("Lonely description\0").size(), 0u);
    EXPECT_EQ(platform::commdlg::parse_filters(nullptr).size(), 0u);
}

TEST(FileChoice, PatternsMatchWithoutRegardToCase) {
    // Some cases aim at the search itself. For "abcabd" and "*ab?" the first "ab" leaves "cabd"
    // for a single '?', so the matcher has to go back and let '*' take "abc". The long run of a's
    // has no match, and trying every split among the stars would take very long. "*.*" matches
    // even a name without a dot.
    struct Case {
        const char* name;
        const char* pattern;
        bool matches;
    } cases[] = {
        {"photo.bmp", "*.BMP", true},  {"PHOTO.BMP", "*.bmp", true},  {"photo.bmpx", "*.BMP", false},
        {"a.b.BMP", "*.BMP", true},    {"bmp", "*.BMP", false},       {"noext", "*.*", true},
        {"x.tga", "?.TGA", true},      {"xy.tga", "?.TGA", false},    {"abcabd", "*ab?", true},
        {"aaaaaaaaaaaaaaaaaaaab", "*a*a*a*a*c", false},                {"", "*", true},
        {"*x", "*", true},  // a '*' in the name is no wildcard of the pattern
    };
    for (const Case& c : cases) {
        EXPECT_EQ(platform::commdlg::matches_pattern(c.name, c.pattern), c.matches) << c.name << " " << c.pattern;
    }
}

// Mixes upper and lower case, a hidden file, a file one level down and an empty folder, so that
// the listing has something to sort, skip and leave out.
class FolderFixture : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* name : {"b.bmp", "A.BMP", "c.txt", ".hidden.bmp", "sub/inner.bmp"}) {
            // Creates "sub" on the way to "sub/inner.bmp"; for the other names the folder is
            // already there.
            std::filesystem::create_directories(std::filesystem::path(folder.file(name)).parent_path());
            std::ofstream(folder.file(name)) << "x";
        }
        std::filesystem::create_directory(folder.file("Zeta"));
    }
    TemporaryWindowsFolder folder;
};

TEST_F(FolderFixture, ListsMatchingFilesAndAllFolders) {
    auto listing = platform::commdlg::list_folder(folder.path(), {"*.BMP"});
    // Sorted without regard to case. The hidden file is left out although it matches, and
    // inner.bmp is too, since the listing does not go into subfolders.
    EXPECT_EQ(listing.files, (std::vector<std::string>{"A.BMP", "b.bmp"}));
    // The pattern does not apply to folders. The parent comes first, then "sub" before "Zeta",
    // which plain byte order would reverse.
    EXPECT_EQ(listing.folders, (std::vector<std::string>{"..", "sub", "Zeta"}));
    // The root has no parent to offer.
    EXPECT_EQ(platform::commdlg::list_folder("/", {"*.*"}).folders.front() != "..", true);
}

TEST_F(FolderFixture, TypedNamesBecomeChoices) {
    const std::string& base = folder.path();
    // What path holds depends on the kind: the full file name for a file, even a missing one, but
    // the folder for a pattern, and the folder that was not found for missing_path. Surrounding
    // spaces are dropped and ".." is resolved.
    struct Case {
        const char* typed;
        const char* extension;
        bool must_exist;
        Choice::Kind kind;
        std::string path;
    } cases[] = {
        {"b.bmp", nullptr, true, Choice::file, base + "/b.bmp"},
        {"  A.BMP ", nullptr, true, Choice::file, base + "/A.BMP"},
        {"new", "BMP", false, Choice::file, base + "/new.BMP"},          // default extension added
        {"new.txt", "BMP", false, Choice::file, base + "/new.txt"},      // not to a typed extension
        {"missing.bmp", nullptr, true, Choice::missing_file, base + "/missing.bmp"},
        {"nowhere/x.bmp", nullptr, false, Choice::missing_path, base + "/nowhere"},
        {"sub", nullptr, true, Choice::folder, base + "/sub"},
        {"sub/../sub/inner.bmp", nullptr, true, Choice::file, base + "/sub/inner.bmp"},
        {"*.TXT", nullptr, true, Choice::pattern, base},
        {"sub/*.bmp", nullptr, true, Choice::pattern, base + "/sub"},
        {"", nullptr, true, Choice::nothing, ""},
    };
    for (const Case& c : cases) {
        Choice choice = platform::commdlg::interpret_typed_name(base, c.typed, c.extension, true, c.must_exist);
        EXPECT_EQ(choice.kind, c.kind) << c.typed;
        EXPECT_EQ(choice.path, c.path) << c.typed;
    }
    std::string absolute = base + "/sub/inner.bmp";
    // An absolute name stands by itself; the current folder, here "/", plays no part.
    EXPECT_EQ(platform::commdlg::interpret_typed_name("/", absolute, nullptr, true, true).path, absolute);
}

TEST(FileChoice, ResultOffsetsAndBufferSizes) {
    // Offsets count characters from the start of the path. "/data/" is 6 long, so the name starts
    // at 6, and "PHOTO." adds 6 more, which puts the extension at 12. With several dots the last
    // one decides: "archive.tar." is 12 long, giving 18.
    struct Case {
        const char* path;
        WORD offset;
        WORD extension;
        const char* title;
    } cases[] = {
        {"/data/PHOTO.BMP", 6, 12, "PHOTO.BMP"},
        {"/data/archive.tar.gz", 6, 18, "archive.tar.gz"},
        {"/data/README", 6, 12, "README"},  // no extension: at the terminator
        {"/data/odd.", 6, 0, "odd."},       // a name ending in '.'
    };
    for (const Case& c : cases) {
        char file[64];
        char title[16];
        OPENFILENAME request{};
        request.lpstrFile = file;
        request.nMaxFile = sizeof file;
        request.lpstrFileTitle = title;
        request.nMaxFileTitle = sizeof title;
        ASSERT_EQ(platform::commdlg::fill_result(request, c.path), 0u) << c.path;
        EXPECT_STREQ(file, c.path);
        EXPECT_STREQ(title, c.title);
        EXPECT_EQ(request.nFileOffset, c.offset) << c.path;
        EXPECT_EQ(request.nFileExtension, c.extension) << c.path;
    }
    // The path needs 16 bytes with its terminator and the buffer has 8. The call must fail without
    // writing part of the path over the old text.
    char small[8] = "keep";
    OPENFILENAME request{};
    request.lpstrFile = small;
    request.nMaxFile = sizeof small;
    EXPECT_EQ(platform::commdlg::fill_result(request, "/data/PHOTO.BMP"), FNERR_BUFFERTOOSMALL);
    EXPECT_STREQ(small, "keep");
}

}  // namespace
