#pragma once
#include <cstdint>
#include <string>

// One entry of a leaderboard as the games service delivers it.
struct LeaderboardScore {
    std::string leaderboardID;
    std::string userID;
    int64_t value = 0;
    std::string formattedValue; // with the service's thousands separators
    int rank = 0;               // 1 is best
    std::string date;           // stored date-time text of the report
    bool verified = true;       // false: the online server could not play the value's game again
};
