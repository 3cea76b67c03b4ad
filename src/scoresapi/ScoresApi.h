#pragma once
#include "game/TimeScope.h"

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// What the scores server and the game's online games service agree on: the paths, the limits, and the
// forms of identifiers.
//
//   POST /v1/players                       {"name"}                  -> 201 {"player","token","name"}
//   GET  /v1/players/ID                    (Authorization)           -> 200 {"player","name"}
//   POST /v1/leaderboards/BOARD/scores     {"player","value"[,"name"][,"proof"]} (Authorization)
//                                                                    -> 200 {"accepted","verified"}
//   GET  /v1/leaderboards/BOARD/SCOPE[?player=ID]                    -> 200 {"entries":[...],"own":...}
//
// Authorization is "Bearer TOKEN". Every refusal is a 4xx (5xx: the server's own trouble) with
// {"error": text}. SCOPE is the time scope's stored name: "Today", "Week" or "AllTime".
namespace ScoresApi {
inline constexpr int64_t MaxValue = int64_t(1) << 53; // the largest integer every JSON reader keeps exactly
inline constexpr size_t MaxNameUnits = 18;            // UTF-16 units, as the leaderboard screen cuts a line
inline constexpr size_t MaxNameBytes = 1024;          // of a name as sent, before cleaning
inline constexpr size_t MaxBodyBytes = 4096;       // of any body, not counting a report's proof
inline constexpr size_t MaxProofBytes = 256 * 1024; // of a report's proof, as text
// A report's body: JSON writes a proof's line ends as two bytes each.
inline constexpr size_t MaxReportBodyBytes = MaxBodyBytes + 2 * MaxProofBytes;
inline constexpr size_t PlayerIdLength = 32; // lower-case hex
inline constexpr size_t TokenLength = 64;    // lower-case hex
inline constexpr size_t MaxLeaderboardIdLength = 64;

bool IsPlayerId(std::string_view s);
bool IsToken(std::string_view s);
// Letters, digits and underscores.
bool IsLeaderboardId(std::string_view s);
bool IsValue(int64_t value);
std::optional<TimeScope> ParseScope(std::string_view name);

// UTC ticks of 100 ns since 0001-01-01 of a system-clock moment.
int64_t UtcTicks(std::chrono::system_clock::time_point t);

std::string PlayersPath();
std::string PlayerPath(std::string_view player);
std::string ScoresPath(std::string_view leaderboard);
std::string BoardPath(std::string_view leaderboard, TimeScope scope);
} // namespace ScoresApi
