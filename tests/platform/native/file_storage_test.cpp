/*
 * Runs FileStorage, partly through engine::Store, on real files in the temporary directory, and
 * checks what survives kills, damage and a folder that cannot be made. The fixture supplies a path
 * and a stream for complaints; creating something at that path is left to each test.
 */
#include "platform/native/file_storage.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "engine/host/store.h"
#include "platform/native/asset_folder.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

struct FileStorageTest : testing::Test {
    // Copes with a folder, a plain file or nothing at the path, as the tests leave each of these.
    ~FileStorageTest() override { fs::remove_all(folder); }

    const fs::path folder = fs::temp_directory_path() / ("kibbo-store-" + std::to_string(getpid()));
    std::ostringstream complaints;
};

TEST_F(FileStorageTest, AKillInTheMiddleOfSavingLeavesTheOldOrTheNewText) {
    // Texts of different letters and lengths, so that a torn or mixed file equals neither.
    const std::string texts[] = {std::string(300'000, 'a'), std::string(200'000, 'b')};
    FileStorage storage(folder / "made/as/needed", complaints);
    storage.write("game", texts[0]);
    for (int kill = 0; kill < 200; ++kill) {
        const pid_t saver = fork();
        ASSERT_GE(saver, 0);
        // Only the child enters this loop, and it never leaves it; the parent goes on to kill it
        // after 0 to 4975 microseconds.
        for (int turn = 1; saver == 0; ++turn) storage.write("game", texts[turn % 2]);
        usleep(25 * kill);
        ::kill(saver, SIGKILL);
        // The child must be gone before the file is read, or it could still be writing.
        waitpid(saver, nullptr, 0);
        const auto text = storage.read("game");
        ASSERT_TRUE(text == texts[0] || text == texts[1]) << "after kill " << kill;
    }
    EXPECT_EQ(complaints.str(), "");
}

TEST_F(FileStorageTest, EveryDamagedFileIsKept) {
    fs::create_directories(folder);
    FileStorage storage(folder, complaints);
    for (const char* damage : {"<store><num", "other junk"}) {
        std::ofstream(folder / "game.xml") << damage;
        engine::Store(storage, "game").setNumber("level", 2);
        EXPECT_EQ(engine::Store(storage, "game").number("level"), 2);
    }
    // The second damaged file gets the next number instead of replacing the first.
    EXPECT_EQ(readFile(folder / "game.damaged-1.xml"), "<store><num");
    EXPECT_EQ(readFile(folder / "game.damaged-2.xml"), "other junk");
}

TEST_F(FileStorageTest, AFolderThatCannotBeWrittenCostsOneLine) {
    // A file in the way stops even a privileged user, whom permissions would not.
    std::ofstream(folder) << "a file where the folder should be";
    FileStorage storage(folder / "kibbo", complaints);
    engine::Store store(storage, "game");
    store.setNumber("level", 2);
    store.setNumber("level", 3);
    EXPECT_EQ(store.number("level"), 3);
    const std::string said = complaints.str();
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
}

TEST_F(FileStorageTest, TheUsersFolderFollowsTheXdgRules) {
    setenv("HOME", "/home/ada", 1);
    setenv("XDG_DATA_HOME", "/data", 1);
    EXPECT_EQ(FileStorage::userFolder(), "/data/kibbo");
    // A relative path is ignored, and the folder under HOME is used.
    setenv("XDG_DATA_HOME", "relative", 1);
    EXPECT_EQ(FileStorage::userFolder(), "/home/ada/.local/share/kibbo");
}

}  // namespace
}  // namespace platform
