/*
 * Checks where log messages end up. One test sends the same three messages with verbose off and
 * then on, catching standard error in a file and comparing both that file and the log file with
 * the expected text. The other asks for a log file in a directory that does not exist and reads
 * the error it gets back. Log's settings are shared by the whole program, so the first test sets
 * them before it logs and again once it has finished.
 */
#include "engine/system/Log.h"
#include "support/TempDataDir.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {
std::string ReadFile(const fs::path& p) {
    std::ifstream in(p);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Standard error goes to a file while this lives.
class StandardErrorToFile {
  public:
    explicit StandardErrorToFile(const fs::path& path) {
        std::fflush(stderr);
        // A copy of the original descriptor, which the destructor needs to undo the switch.
        _saved = dup(2);
        int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        dup2(fd, 2);
        close(fd);
    }
    ~StandardErrorToFile() {
        std::fflush(stderr);
        dup2(_saved, 2);
        close(_saved);
    }

  private:
    int _saved;
};
} // namespace

TEST(LogTest, StandardErrorShowsMessagesOnlyWhenVerboseAndTheFileKeepsEveryLevel) {
    TempDataDir dir(false);
    const struct {
        bool verbose;
        const char* standardError;
    } cases[] = {
        {false, "warning: careful\nerror: broken\n"},
        {true, "Game Number: 3\nwarning: careful\nerror: broken\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.verbose ? "verbose" : "default");
        const fs::path err = fs::path(dir.path) / "stderr.txt";
        const fs::path file = fs::path(dir.path) / "log.txt";
        // Both cases use this path, so lines left by the first could otherwise show up in the
        // second.
        fs::remove(file);
        ASSERT_TRUE(Log::SetFile(file.string()));
        Log::SetQuiet(false);
        Log::SetVerbose(c.verbose);
        {
            // Its destructor runs before the checks, so stderr.txt is flushed by the time it is
            // read.
            StandardErrorToFile redirect(err);
            Log::Message("Game Number: ", "3");
            Log::Warning("careful");
            Log::Error("broken");
        }
        Log::SetVerbose(false);
        Log::SetQuiet(true);
        Log::SetFile("");
        EXPECT_EQ(ReadFile(err), c.standardError);
        EXPECT_EQ(ReadFile(file), "Game Number: 3\nwarning: careful\nerror: broken\n");
    }
}

TEST(LogTest, ALogFileThatCannotBeOpenedIsReportedWithItsReason) {
    TempDataDir dir(false);
    std::string error;
    EXPECT_FALSE(Log::SetFile(dir.path + "/no/such/dir/log.txt", &error));
    EXPECT_NE(error.find(dir.path + "/no/such/dir/log.txt"), std::string::npos) << error;
    EXPECT_NE(error.find("No such file or directory"), std::string::npos) << error;
    Log::Message("nowhere to go"); // no file left open
    EXPECT_TRUE(Log::SetFile(""));
}
