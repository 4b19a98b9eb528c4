/*
 * Tests how file names are resolved for reading and how files are written, synchronously and in
 * the background. Each test gets two temporary folders, one as the read-only asset root and one to
 * hold the writable folder, and the fixture points the shared Files object at them. Helpers that
 * use only the standard library prepare and inspect files, so a mistake in Files cannot hide
 * itself. Background writes need waitForWrites and then a director frame before their callbacks
 * are heard.
 */
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/io/Files.h"
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"
#include "tests/engine/io/TempDir.h"

using eng::Files;

namespace {

void put(const std::string& path, const std::string& text) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    // The stream is a temporary, closed at the end of this statement, so the file is complete when
    // the function returns.
    std::ofstream(path, std::ios::binary) << text;
}

std::string contents(const std::string& path) {
    // A missing file reads as an empty string, so only a comparison with non-empty text proves
    // that the file exists.
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class FilesTest : public testing::Test {
protected:
    void SetUp() override {
        files.setAssetRoot(root.path());
        // The Files object outlives each test, so search folders left by the one before must be
        // cleared.
        files.setSearchPaths({});
        // Given without a closing slash and not created here. The tests expect writableDir to add
        // the slash.
        files.setWritableDir(writable.path() + "data");
    }
    Files& files = Files::get();
    TempDir root, writable;
};

}  // namespace

TEST_F(FilesTest, SearchFoldersComeFirstAndNeverHideTheRoot) {
    put(root / "hd/button.png", "hd");
    put(root / "button.png", "root");
    put(root / "only root.png", "root only");
    put(root / "sd/button.png", "sd");
    put(root / "sd/only sd.png", "sd only");
    // One folder is given with a slash and one without; both must work. With three copies of
    // button.png, the first folder listed wins, and the root is tried after both.
    files.setSearchPaths({"hd", "sd/"});

    EXPECT_EQ(files.fullPath("button.png"), root / "hd/button.png");
    EXPECT_EQ(files.fullPath("only sd.png"), root / "sd/only sd.png");
    EXPECT_EQ(files.fullPath("only root.png"), root / "only root.png");
    EXPECT_EQ(files.readText("only root.png"), "root only");
    EXPECT_EQ(files.fullPath("absent.png"), "");
    EXPECT_FALSE(files.exists("absent.png"));
    EXPECT_EQ(files.fullPath(""), "");

    // The folder is already second in the list. Adding it at the front must still make it win over
    // "hd".
    files.addSearchPath("sd", /*front=*/true);
    EXPECT_EQ(files.readText("button.png"), "sd");
}

TEST_F(FilesTest, NamesKeepTheirBlanksAndExactCase) {
    put(root / "My Folder/Big Chip.png", "chip");
    EXPECT_TRUE(files.exists("My Folder/Big Chip.png"));
    EXPECT_FALSE(files.exists("my folder/big chip.png"));
    // Two blanks instead of one name another file, so blanks must not be merged.
    EXPECT_FALSE(files.exists("My Folder/Big  Chip.png"));
    EXPECT_FALSE(files.exists("My Folder/Big Chip.PNG"));
    EXPECT_FALSE(files.exists("My Folder"));  // folders are no files
}

TEST_F(FilesTest, AbsoluteSearchFoldersAndNames) {
    put(writable / "downloads/emoji/smile.json", "downloaded");
    put(root / "emoji/smile.json", "built in");
    files.addSearchPath(writable / "downloads", /*front=*/true);
    EXPECT_EQ(files.readText("emoji/smile.json"), "downloaded");
    // An absolute name skips the search: the downloads folder comes first, yet the root's own copy
    // is read.
    EXPECT_EQ(files.readText(root / "emoji/smile.json"), "built in");
    // A missing file gives no value at all, which differs from an empty text.
    EXPECT_FALSE(files.readText(root / "emoji/none.json"));
}

TEST_F(FilesTest, WritesLandInTheWritableFolderWholeAndReplaceTheOldFile) {
    EXPECT_EQ(files.writableDir(), writable / "data/");
    ASSERT_TRUE(files.writeText("records/hands.txt", "first"));
    ASSERT_TRUE(files.writeText("records/hands.txt", "second"));
    EXPECT_EQ(contents(writable / "data/records/hands.txt"), "second");
    EXPECT_EQ(files.writablePath("records/hands.txt"), writable / "data/records/hands.txt");
    EXPECT_EQ(files.readText(writable / "data/records/hands.txt"), "second");

    // The zero byte would cut the data short if it were handled as a C string anywhere on the way,
    // and 255 checks that high values survive.
    const std::vector<std::uint8_t> bytes{0, 1, 2, 255};
    ASSERT_TRUE(files.writeBytes("blob.bin", bytes.data(), bytes.size()));
    EXPECT_EQ(files.readBytes(writable / "data/blob.bin"), bytes);

    // Nothing but the finished files is left behind.
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(writable / "data"))
        names.push_back(entry.path().filename().string());
    // Directory iteration has no fixed order, so the names are sorted before the comparison. The
    // "records" folder is listed as an entry too.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"blob.bin", "hands.txt", "records"}));

    EXPECT_TRUE(files.remove("blob.bin"));
    EXPECT_FALSE(files.remove("blob.bin"));
}

TEST_F(FilesTest, ARelativeWritableFolderIsHeldAbsolute) {
    const std::filesystem::path before = std::filesystem::current_path();
    std::filesystem::current_path(writable.path());
    files.setWritableDir("./here/data");
    // The working folder is put back before anything is checked, so the relative name must have
    // been resolved when it was set. Resolved any later, it would point outside the temporary
    // folder.
    std::filesystem::current_path(before);
    EXPECT_EQ(files.writableDir(), writable / "here/data/");
    // A path built on the folder names the same file as the folder's own relative name.
    ASSERT_TRUE(files.writeText(files.writableDir() + "theme.txt", "felt"));
    EXPECT_EQ(contents(writable / "here/data/theme.txt"), "felt");
    EXPECT_TRUE(files.exists(files.writableDir() + "theme.txt"));
    EXPECT_TRUE(files.createDirectories(files.writableDir() + "boy"));
    EXPECT_TRUE(std::filesystem::is_directory(writable / "here/data/boy"));
}

TEST_F(FilesTest, AFailedWriteKeepsTheOldFile) {
    ASSERT_TRUE(files.writeText("kept.txt", "old"));
    ASSERT_TRUE(files.createDirectories("kept.txt.dir"));
    EXPECT_FALSE(files.writeText("kept.txt.dir", "cannot replace a folder"));
    if (::geteuid() != 0) {  // permissions do not stop root
        ::chmod((writable / "data").c_str(), 0500);
        EXPECT_FALSE(files.writeText("kept.txt", "new"));
        ::chmod((writable / "data").c_str(), 0700);
    }
    EXPECT_EQ(contents(writable / "data/kept.txt"), "old");
}

TEST_F(FilesTest, CreatesNestedFolders) {
    EXPECT_TRUE(files.createDirectories("a/b c/d"));
    EXPECT_TRUE(std::filesystem::is_directory(writable / "data/a/b c/d"));
    EXPECT_TRUE(files.createDirectories("a/b c/d"));  // already there
    ASSERT_TRUE(files.writeText("file", "x"));
    // "file" is a plain file, so no folder can be made beneath it and the call must report
    // failure.
    EXPECT_FALSE(files.createDirectories("file/sub"));
}

TEST_F(FilesTest, AsyncWritesReportOnTheFrameInOrder) {
    std::vector<std::string> reports;
    for (int i = 0; i < 5; ++i)
        files.writeAsync(nullptr, "async.txt", "write " + std::to_string(i),
                         [&reports, i](bool ok) { reports.push_back(std::to_string(i) + (ok ? " ok" : " failed")); });
    ASSERT_TRUE(files.writeText("plain file", ""));
    // Fails because its parent is a plain file. The report must still arrive, and in its turn
    // after the five good ones.
    files.writeAsync(nullptr, "plain file/child", "x",
                     [&reports](bool ok) { reports.push_back(ok ? "bad ok" : "bad failed"); });
    files.waitForWrites();
    EXPECT_TRUE(reports.empty());  // nothing reaches the frame thread until a frame runs
    eng::Director::get().frame(0);
    EXPECT_EQ(reports, (std::vector<std::string>{"0 ok", "1 ok", "2 ok", "3 ok", "4 ok", "bad failed"}));
    // The five writes share one name, so finding the last text shows that they were carried out in
    // order.
    EXPECT_EQ(contents(writable / "data/async.txt"), "write 4");
}

TEST_F(FilesTest, AsyncWriteReportsOnlyToALiveOwner) {
    auto& director = eng::Director::get();
    eng::Node* keeper = eng::Node::create();
    // This reference must be taken before the pool is drained, or the keeper would go the same way
    // as the second owner.
    eng::Ref<eng::Node> kept(keeper);
    int heardByLive = 0, heardByDead = 0;
    // Adds 1 only when the write succeeded, so the count checks both that the owner was told and
    // that the result was good.
    files.writeAsync(keeper, "live.txt", "a", [&](bool ok) { heardByLive += ok; });
    files.writeAsync(eng::Node::create(), "dead.txt", "b", [&](bool) { ++heardByDead; });
    director.drainPool();  // the second owner was never attached: it is gone now
    files.waitForWrites();
    director.frame(0);
    EXPECT_EQ(heardByLive, 1);
    EXPECT_EQ(heardByDead, 0);
    EXPECT_EQ(contents(writable / "data/dead.txt"), "b");  // the write itself still happens
}
