/*
 * Gives a test callback a file it can read but not write. An ordinary user gets this by dropping
 * the write bits in the same process. Root ignores those bits, so there a forked child gives up
 * its rights first and hands the callback's result back as its exit status.
 */
#include "support/OtherAccount.h"

#include <filesystem>
#include <grp.h>
#include <pwd.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

int RunAsReaderOf(const std::string& file, const std::function<int()>& body) {
    const fs::perms readable = fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                               fs::perms::others_read;
    std::error_code ec;
    if (geteuid() != 0) {
        fs::permissions(file, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                        fs::perm_options::remove, ec);
        if (ec) return -1;
        int result = body();
        fs::permissions(file, fs::perms::owner_write, fs::perm_options::add, ec);
        return result;
    }
    const passwd* nobody = getpwnam("nobody");
    if (!nobody) return -1;
    const uid_t uid = nobody->pw_uid;
    const gid_t gid = nobody->pw_gid;
    // The test's own folder is opened to all; the folders above must already let others through.
    const fs::path folder = fs::path(file).parent_path();
    // For /tmp/a/b/file this checks /tmp/a, /tmp and /, since one closed folder on the way would
    // hide the file.
    for (fs::path dir = folder.parent_path(); !dir.empty(); dir = dir.parent_path()) {
        if ((fs::status(dir, ec).permissions() & fs::perms::others_exec) == fs::perms::none) return -1;
        if (dir == dir.root_path()) break;
    }
    fs::permissions(file, readable, ec);
    if (ec) return -1;
    fs::permissions(folder, fs::perms::others_exec | fs::perms::others_read, fs::perm_options::add, ec);
    if (ec) return -1;
    pid_t pid = fork();
    if (pid < 0) return -1;
    if (pid == 0) {
        // Groups go before the user id, because after setuid the process may no longer change
        // them.
        if (setgroups(0, nullptr) != 0 || setgid(gid) != 0 || setuid(uid) != 0) _exit(125);
        _exit(body());
    }
    int status = 0;
    if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) return -1;
    // An exit status keeps eight bits, and 125 is reserved for a failed switch.
    return WEXITSTATUS(status) == 125 ? -1 : WEXITSTATUS(status);
}
