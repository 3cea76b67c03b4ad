#include "engine/store/WalSyncer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <thread>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {
// A journal to sync; the syncer never reads it.
struct Journal : ::testing::Test {
    fs::path dir = fs::temp_directory_path() / ("walsyncer-" + std::to_string(::getpid()));
    std::string db = (dir / "settings.sqlite3").string();
    void SetUp() override {
        fs::create_directories(dir);
        std::ofstream(db + "-wal") << "journal";
    }
    void TearDown() override { fs::remove_all(dir); }
};
// Long enough that nothing but a flush or the end makes the syncer sync.
constexpr std::chrono::hours kForever{1};
} // namespace

// Commits that come close together share one sync, and a flush does not wait for the gathering time.
TEST_F(Journal, CommitsGatherIntoOneSyncThatAFlushStartsAtOnce) {
    WalSyncer syncer(db, kForever);
    syncer.Committed();
    std::this_thread::sleep_for(std::chrono::milliseconds(50)); // time for a syncer that did not gather
    for (int i = 0; i < 50; ++i)
        syncer.Committed();
    syncer.Flush();
    EXPECT_EQ(syncer.Syncs(), 1u);
    syncer.Flush(); // nothing new: no sync
    EXPECT_EQ(syncer.Syncs(), 1u);
    syncer.Committed();
    syncer.Flush();
    EXPECT_EQ(syncer.Syncs(), 2u);
}

// The end of the store syncs what is still gathering rather than waiting for it or dropping it.
TEST_F(Journal, StoppingSyncsTheCommitsStillGathering) {
    auto syncer = std::make_unique<WalSyncer>(db, kForever);
    syncer->Committed();
    syncer.reset(); // would hang for the gathering time if the stop did not cut it short
}

// With the usual gathering time a commit reaches the disk by itself.
TEST_F(Journal, ACommitIsSyncedWithoutAFlush) {
    WalSyncer syncer(db, std::chrono::milliseconds(1));
    syncer.Committed();
    while (syncer.Syncs() == 0)
        std::this_thread::yield();
    EXPECT_EQ(syncer.Syncs(), 1u);
}
