#pragma once
#include "game/TimeScope.h"
#include "scoresapi/ScoresMessages.h"

#include <cstdint>
#include <optional>
#include <string>

class RedisConnection;

// The leaderboards in Redis: per leaderboard and time scope one sorted set of each player's best value
// (a score is the value, so ZREVRANK and ZREVRANGE give ranks and the top in O(log n)). Ties go to whoever
// reached the value first, then to the smaller player id, as in the local games service: the member is
// made of the time and the id written so that Redis's order of equal scores is that order.
//
// Today's and this week's sets count what TimeScopeWindow counts: each player keeps the few reports that a
// window can still pick (none that a later, higher one beats), and a read first moves on every player
// whose best has left the window. Each report and each read is one Lua script, so concurrent servers
// never see half a change. Every value travels as an argument, never inside the script's text.
class ScoreBoard {
  public:
    static constexpr const char* Prefix = "smashwall:";
    // Reports a player's history keeps for the windows: each one lower than all before it, so only a
    // player who keeps reporting ever lower values fills it.
    static constexpr int MaxHistory = 256;

    explicit ScoreBoard(RedisConnection& redis) : _redis(redis) {}

    // Throws RedisUnavailable.
    // `verified`: the server played the value's game again; an entry of an unverified report says so.
    void Report(const std::string& leaderboard, const std::string& player, int64_t value, int64_t nowTicks,
                bool verified = true);
    // The top ten with names, and `player`'s own entry (if any).
    ScoresMessages::BoardAnswer Read(const std::string& leaderboard, TimeScope scope,
                                     const std::optional<std::string>& player, int64_t nowTicks);

    static std::string PlayerKey(const std::string& player);

  private:
    RedisConnection& _redis;
};
