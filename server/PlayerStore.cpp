/*
 * Keeps each player as a Redis hash with the fields token and name. Register writes both and
 * returns the plain token, of which only the hash is stored; Verify hashes the token it is given
 * and compares; Rename replaces the name alone.
 */
#include "PlayerStore.h"

#include "RedisConnection.h"
#include "ScoreBoard.h"
#include "Secrets.h"
#include "scoresapi/ScoresApi.h"

namespace {
// Command returns a refusal as a reply, so it is turned into an exception here.
void Expect(const RedisReply& r) {
    if (r.IsError()) throw RedisUnavailable("Redis refused: " + r.text);
}
} // namespace

PlayerStore::Registered PlayerStore::Register(const std::string& name) {
    Registered r{Secrets::RandomHex(ScoresApi::PlayerIdLength / 2),
                 Secrets::RandomHex(ScoresApi::TokenLength / 2)};
    std::string key = ScoreBoard::PlayerKey(r.player);
    std::string hash = Secrets::TokenHash(r.token);
    Expect(_redis.Command({"HSET", key, "token", hash, "name", name}));
    return r;
}

PlayerStore::Check PlayerStore::Verify(const std::string& player, const std::string& token,
                                       std::string* name) {
    RedisReply r = _redis.Command({"HMGET", ScoreBoard::PlayerKey(player), "token", "name"});
    Expect(r);
    // HMGET answers a missing player with an array of two nils, so the type of the first element
    // tells.
    if (r.type != RedisReply::Type::Array || r.elements.size() != 2 ||
        r.elements[0].type != RedisReply::Type::String)
        return Check::Unknown;
    // The hashes are compared, in constant time, so neither the token nor its hash leaks through timing.
    if (!Secrets::ConstantTimeEquals(r.elements[0].text, Secrets::TokenHash(token))) return Check::WrongToken;
    if (name) *name = r.elements[1].text;
    return Check::Ok;
}

void PlayerStore::Rename(const std::string& player, const std::string& name) {
    Expect(_redis.Command({"HSET", ScoreBoard::PlayerKey(player), "name", name}));
}
