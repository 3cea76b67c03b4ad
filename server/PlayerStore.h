#pragma once
#include <string>

class RedisConnection;

// Registered players: a name and the hash of the token that proves who is asking. The token itself is
// handed out once, at registration, and never kept.
class PlayerStore {
  public:
    enum class Check { Ok, Unknown, WrongToken };
    struct Registered {
        std::string player;
        std::string token;
    };

    explicit PlayerStore(RedisConnection& redis) : _redis(redis) {}

    // `name` is already cleaned. Throws RedisUnavailable.
    Registered Register(const std::string& name);
    // `name`, when given, gets the stored name of a player that checks out.
    Check Verify(const std::string& player, const std::string& token, std::string* name = nullptr);
    void Rename(const std::string& player, const std::string& name);

  private:
    RedisConnection& _redis;
};
