#pragma once
#include <functional>
#include <string>

// Runs `body` as another player of this computer who may read `file` but not write it, as when one
// account shares a leaderboard file that another created. As root (which may write anything) `body` runs
// in a child process that has become the "nobody" account, with `file` and its folder readable to all;
// otherwise here, with the file's write permission taken away for the call. Returns what `body` returns,
// or -1 when the other account cannot be taken on.
int RunAsReaderOf(const std::string& file, const std::function<int()>& body);
