/*
 * Tries the Settings store on real files in a temporary folder. Values are held in memory and
 * reach the file on flush(), on unload() or when the store is closed, so the tests open the path
 * again, often with a second object, to see what was really kept. The kill tests fork a writer
 * that ends without running destructors, and the parent then reads what it left. Other tests cover
 * file permissions, damaged files and a store with no usable file.
 */
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <limits>
#include <string>

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/io/Settings.h"
#include "tests/engine/io/TempDir.h"

using eng::Settings;

namespace {

// Only the nine permission bits are returned, without the file type. If stat() fails, the failure
// is noted and the zeroed struct gives 0.
mode_t modeOf(const std::string& path) {
    struct stat st {};
    EXPECT_EQ(::stat(path.c_str(), &st), 0) << path;
    return st.st_mode & 0777;
}

// Reads in binary so that bytes compare exactly; a file that cannot be opened gives an empty
// string.
std::string contents(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

/// Runs body in a child process, which must end itself with _exit() as a kill would: no destructor runs.
template <class Body>
void inChild(Body body) {
    // A failed ASSERT returns from this function only, so the calling test goes on after it.
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        body();
        ::_exit(1);  // body did not end as it should
    }
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    // Both a death by signal and a body that returned, which exits with 1, fail here.
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
}

}  // namespace

TEST(Settings, KeepsEveryKindAcrossReopening) {
    TempDir dir;
    const std::string path = dir / "store/settings.db";  // the folder is made
    {
        Settings s;
        ASSERT_TRUE(s.open(path));
        s.setInteger("po_is_default_called", 1);
        // The largest 64-bit integer would be changed by a trip through a double.
        s.setInteger("chips", std::numeric_limits<std::int64_t>::max());
        s.setText("po_user_details", R"({"name":"Ann \"A\"","bio":"line\nline"})");
        s.setText("empty", "");
        s.setBoolean("All_Images_Download", true);
        s.setDouble("volume", 0.35);
        s.setText("gone", "soon");
        ASSERT_TRUE(s.flush());
        // The key is already in the file by now, so the removal has to reach the file as well as
        // memory.
        s.remove("gone");
        EXPECT_FALSE(s.has("gone"));
    }  // closing flushes the removal
    Settings s;
    ASSERT_TRUE(s.open(path));
    EXPECT_EQ(s.integer("po_is_default_called"), 1);
    EXPECT_EQ(s.integer("chips"), std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(s.text("po_user_details"), R"({"name":"Ann \"A\"","bio":"line\nline"})");
    EXPECT_TRUE(s.has("empty"));
    // A stored empty text is not the same as a missing key, so the fallback stays unused.
    EXPECT_EQ(s.text("empty", "fallback"), "");
    EXPECT_TRUE(s.boolean("All_Images_Download"));
    EXPECT_DOUBLE_EQ(s.number("volume"), 0.35);
    EXPECT_FALSE(s.has("gone"));
    // An empty path means that the file was taken as it was and not set aside as damaged.
    EXPECT_EQ(s.setAsidePath(), "");
}

TEST(Settings, UnloadingForgetsWhatMemoryHeldAndKeepsWhatTheFileHolds) {
    TempDir dir;
    Settings s;
    ASSERT_TRUE(s.open(dir / "first.db"));
    s.setText("kept", "in the file");
    s.unload();  // flushes first, as close() does
    EXPECT_FALSE(s.isOpen());
    EXPECT_FALSE(s.has("kept"));
    // Another file is not handed the first one's values, which a plain close() would keep in memory.
    ASSERT_TRUE(s.open(dir / "second.db"));
    EXPECT_FALSE(s.has("kept"));
    s.setText("only here", "x");
    s.unload();
    // Going back to the first file shows both halves: its value was saved before memory was
    // cleared, and the second file's key did not leak into it.
    ASSERT_TRUE(s.open(dir / "first.db"));
    EXPECT_EQ(s.text("kept"), "in the file");
    EXPECT_FALSE(s.has("only here"));
}

TEST(Settings, MissingKeysGiveTheDefaultAndPlainConversionsApply) {
    Settings s;  // never opened: memory only
    EXPECT_FALSE(s.isOpen());
    EXPECT_EQ(s.integer("absent", 7), 7);
    EXPECT_EQ(s.text("absent", "NOT_SET"), "NOT_SET");
    EXPECT_TRUE(s.boolean("absent", true));
    EXPECT_DOUBLE_EQ(s.number("absent", 2.5), 2.5);

    s.setBoolean("b", true);
    s.setInteger("i", 12);
    s.setText("digits", "-42");
    s.setText("word", "TRUE");
    s.setText("junk", "12abc");
    s.setDouble("d", 3.75);
    EXPECT_EQ(s.integer("b"), 1);
    EXPECT_EQ(s.text("b"), "true");
    EXPECT_TRUE(s.boolean("i"));
    EXPECT_EQ(s.text("i"), "12");
    EXPECT_EQ(s.integer("digits"), -42);
    EXPECT_DOUBLE_EQ(s.number("digits"), -42.0);
    EXPECT_TRUE(s.boolean("word"));
    // A text has to be a number as a whole: "12abc" is not read as 12 but gives the default.
    EXPECT_EQ(s.integer("junk", 5), 5);
    EXPECT_FALSE(s.boolean("junk", false));
    // The fraction is dropped, so 3.75 reads as 3, while the text form keeps it.
    EXPECT_EQ(s.integer("d"), 3);
    EXPECT_EQ(s.text("d"), "3.75");
    EXPECT_TRUE(s.flush());  // nothing to write to
}

TEST(Settings, TheFileIsTheOwnersOnly) {
    TempDir dir;
    // The umask belongs to the whole process, so the old one is kept and put back at the end for
    // the other tests.
    const mode_t oldMask = ::umask(0);  // even a permissive umask must not widen it
    {
        Settings s;
        ASSERT_TRUE(s.open(dir / "settings.db"));
        s.setText("secret", "token");
        ASSERT_TRUE(s.flush());
        // Checked while the store is open, because the -wal file beside it holds recent writes and
        // may vanish on closing.
        EXPECT_EQ(modeOf(dir / "settings.db"), 0600u);
        EXPECT_EQ(modeOf(dir / "settings.db-wal"), 0600u);
    }
    std::ofstream(dir / "wide.db").flush();
    ::chmod((dir / "wide.db").c_str(), 0644);
    {
        Settings s;
        // A file that already exists with wider permissions is narrowed on opening.
        ASSERT_TRUE(s.open(dir / "wide.db"));
        EXPECT_EQ(modeOf(dir / "wide.db"), 0600u);
    }
    ::umask(oldMask);
}

TEST(Settings, AFlushedWriteSurvivesAKillAndAnUnflushedOneIsAllThatIsLost) {
    TempDir dir;
    const std::string path = dir / "settings.db";
    inChild([&] {
        Settings s;
        s.open(path);
        s.setText("login", "TRUE");
        s.setInteger("coins", 500);
        s.flush();
        // Leaving by _exit() skips the destructor, which would have flushed this. The parent must
        // therefore find 500, not 900.
        s.setInteger("coins", 900);  // never flushed
        s.setInteger("unflushed", 1);
        ::_exit(0);
    });
    Settings s;
    ASSERT_TRUE(s.open(path));
    EXPECT_EQ(s.text("login"), "TRUE");
    EXPECT_EQ(s.integer("coins"), 500);
    EXPECT_FALSE(s.has("unflushed"));
    EXPECT_EQ(s.setAsidePath(), "");
}

TEST(Settings, AKillAtAnyMomentLosesNoFlushedWriteAndCorruptsNothing) {
    TempDir dir;
    const std::string path = dir / "settings.db";
    const std::string bulk(20000, 'x');  // transactions of several pages
    std::int64_t lastAcknowledged = 0;
    // All rounds share one file, so each writer also has to carry on from what the last kill left
    // behind.
    for (int round = 0; round < 6; ++round) {
        int pipeFds[2];
        ASSERT_EQ(::pipe(pipeFds), 0);
        const pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            ::close(pipeFds[0]);
            Settings s;
            if (!s.open(path)) ::_exit(2);
            // The loop has no end of its own: the child leaves by the kill, or with 3 or 4 if a
            // flush or a report fails.
            for (std::int64_t i = s.integer("counter") + 1;; ++i) {
                s.setInteger("counter", i);
                // Five keys are reused in turn, and the number at the end of the text tells which
                // pass wrote it: pass 7 writes "bulk 2", ending in 7.
                s.setText("bulk " + std::to_string(i % 5), bulk + std::to_string(i));
                if (!s.flush()) ::_exit(3);
                // The number is sent only after its flush succeeded, so each one the parent reads
                // stands for a write that must survive.
                if (::write(pipeFds[1], &i, sizeof i) != sizeof i) ::_exit(4);
            }
        }
        ::close(pipeFds[1]);
        // The rounds wait for 3, 10, 17, 24, 31 and 38 reports, which spreads the kills over the
        // life of the store. The parent has closed its own write end, so reading stops once the
        // child is dead and the pipe is empty.
        const int acknowledgements = 3 + round * 7;
        for (int n = 0; n < acknowledgements; ++n)
            ASSERT_EQ(::read(pipeFds[0], &lastAcknowledged, sizeof lastAcknowledged), sizeof lastAcknowledged);
        ::kill(pid, SIGKILL);  // anywhere: mid-transaction, mid-commit, between flushes
        int status = 0;
        ASSERT_EQ(::waitpid(pid, &status, 0), pid);
        // Codes 2, 3 and 4 would mean that the writer gave up, and the round would then prove
        // nothing about a kill.
        ASSERT_TRUE(WIFSIGNALED(status)) << "the writer stopped by itself: " << status;
        // Acknowledgements still in the pipe were flushed too.
        for (std::int64_t more = 0; ::read(pipeFds[0], &more, sizeof more) == sizeof more;) lastAcknowledged = more;
        ::close(pipeFds[0]);

        Settings s;
        ASSERT_TRUE(s.open(path));
        EXPECT_EQ(s.setAsidePath(), "");
        const std::int64_t counter = s.integer("counter");
        EXPECT_GE(counter, lastAcknowledged);
        // The kill may fall after a flush but before its report, which puts the counter one ahead
        // of the last number read.
        EXPECT_LE(counter, lastAcknowledged + 1);  // at most the one in flight
        // Counter and text were flushed together, so finding the one without the other would mean
        // half a transaction was kept.
        EXPECT_EQ(s.text("bulk " + std::to_string(counter % 5)), bulk + std::to_string(counter));
    }
}

TEST(Settings, ADamagedFileIsSetAsideNeverOverwrittenAndAFreshOneStarted) {
    TempDir dir;
    const std::string path = dir / "settings.db";
    const std::string garbage = "this is no database\n" + std::string(5000, '\x5a');
    std::string firstAside;
    {
        std::ofstream(path, std::ios::binary) << garbage;
        Settings s;
        // Opening succeeds despite the damage: the old file is moved to another name and an empty
        // store takes its place.
        ASSERT_TRUE(s.open(path));
        firstAside = s.setAsidePath();
        ASSERT_NE(firstAside, "");
        EXPECT_EQ(contents(firstAside), garbage);
        EXPECT_EQ(s.integer("anything", 3), 3);
        s.setInteger("fresh", 1);
        ASSERT_TRUE(s.flush());
    }
    {
        Settings s;
        ASSERT_TRUE(s.open(path));
        EXPECT_EQ(s.setAsidePath(), "");
        EXPECT_EQ(s.integer("fresh"), 1);
    }
    // Damaged again within the same second: a second name, the first copy untouched.
    std::filesystem::remove(path + "-wal");
    // The side files belong to the store just closed. With them gone, the damaged main file alone
    // decides what open() finds; removing one that does not exist is no error.
    std::filesystem::remove(path + "-shm");
    std::ofstream(path, std::ios::binary | std::ios::trunc) << "second damage" << std::string(5000, '\x01');
    Settings s;
    ASSERT_TRUE(s.open(path));
    ASSERT_NE(s.setAsidePath(), "");
    // With the same name as before, the second copy would have replaced the first.
    EXPECT_NE(s.setAsidePath(), firstAside);
    EXPECT_EQ(contents(firstAside), garbage);
    // The first 13 characters are exactly the words "second damage".
    EXPECT_EQ(contents(s.setAsidePath()).substr(0, 13), "second damage");
    EXPECT_FALSE(s.has("fresh"));
}

TEST(Settings, AStoreThatCannotBeOpenedKeepsWorkingInMemory) {
    TempDir dir;
    // A folder under the store's name cannot be opened as a file. Unlike a damaged file it must
    // stay where it is, and open() reports failure.
    std::filesystem::create_directories(dir / "a folder.db");
    Settings s;
    EXPECT_FALSE(s.open(dir / "a folder.db"));
    EXPECT_TRUE(std::filesystem::is_directory(dir / "a folder.db"));
    // Values can be set and read even after open() has failed, so a caller may carry on, though
    // nothing is kept on disk.
    s.setInteger("k", 4);
    EXPECT_EQ(s.integer("k"), 4);
}
