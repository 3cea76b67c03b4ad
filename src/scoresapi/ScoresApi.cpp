/*
 * Checks identifiers and values, builds request paths and converts times for the scores server and
 * the game. The path builders insert their arguments without escaping, so identifiers should pass
 * the checks here first.
 */
#include "scoresapi/ScoresApi.h"

#include <algorithm>

namespace {
// Upper-case digits are refused, so an identifier has just one spelling.
bool IsLowerHex(std::string_view s, size_t length) {
    return s.size() == length && std::all_of(s.begin(), s.end(), [](char c) {
               return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
           });
}
// 0001-01-01 to 1970-01-01 in ticks.
constexpr int64_t UnixEpochTicks = 621'355'968'000'000'000;
} // namespace

namespace ScoresApi {
bool IsPlayerId(std::string_view s) { return IsLowerHex(s, PlayerIdLength); }
bool IsToken(std::string_view s) { return IsLowerHex(s, TokenLength); }

bool IsLeaderboardId(std::string_view s) {
    return !s.empty() && s.size() <= MaxLeaderboardIdLength && std::all_of(s.begin(), s.end(), [](char c) {
        return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
    });
}

bool IsValue(int64_t value) { return value >= 0 && value <= MaxValue; }

// The match is exact: "today" yields nothing. A name's index in the table doubles as the enum
// value.
std::optional<TimeScope> ParseScope(std::string_view name) {
    for (int i = 0; i < EnumCount<TimeScope>(); ++i)
        if (EnumNames<TimeScope>::Names[size_t(i)] == name) return TimeScope(i);
    return std::nullopt;
}

int64_t UtcTicks(std::chrono::system_clock::time_point t) {
    using Ticks = std::chrono::duration<int64_t, std::ratio<1, 10'000'000>>;
    // One second after the start of 1970 gives 621355968010000000. The cast drops fractions of a
    // tick, and earlier moments have a negative count, which lowers the sum.
    return UnixEpochTicks + std::chrono::duration_cast<Ticks>(t.time_since_epoch()).count();
}

std::string PlayersPath() { return "/v1/players"; }
std::string PlayerPath(std::string_view player) { return PlayersPath() + "/" + std::string(player); }
std::string ScoresPath(std::string_view leaderboard) {
    return "/v1/leaderboards/" + std::string(leaderboard) + "/scores";
}
std::string BoardPath(std::string_view leaderboard, TimeScope scope) {
    return "/v1/leaderboards/" + std::string(leaderboard) + "/" + std::string(EnumName(scope));
}
} // namespace ScoresApi
