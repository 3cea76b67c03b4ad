#include "ScoreBoard.h"

#include "RedisConnection.h"
#include "Secrets.h"
#include "scoresapi/TimeScopeWindow.h"

#include <cstdio>

namespace {
// Keys: BOARD:SCOPE the sorted set; BOARD:SCOPE:m player -> member; for the windows BOARD:SCOPE:t
// player -> time of the entry, BOARD:SCOPE:x the same times as scores, to find what has left the window;
// BOARD:hist:PLAYER the reports a window may still pick, oldest first, values falling ("TICKS:VALUE").
// BOARD:u the reports ("TICKS:PLAYER") whose games the server did not play again.
// Times are 19-digit decimal ticks, so they compare exactly as text.
constexpr const char* Common = R"lua(
local D = {}
for i = 0, 9 do D[tostring(i)] = tostring(9 - i) end
local H = {}
for i = 0, 15 do H[string.format('%x', i)] = string.format('%x', 15 - i) end
local function member(t, id) return (string.gsub(t, '%d', D)) .. ':' .. (string.gsub(id, '%x', H)) end
local function unmember(m)
  return (string.gsub(string.sub(m, 1, 19), '%d', D)), (string.gsub(string.sub(m, 21), '%x', H))
end
local function place(b, id, v, t)
  local old = redis.call('HGET', b .. ':m', id)
  local m = member(t, id)
  if old == m then return end
  if old then redis.call('ZREM', b, old) end
  redis.call('ZADD', b, v, m)
  redis.call('HSET', b .. ':m', id, m)
end
local function settle(b, h, id, cut)
  for _, e in ipairs(redis.call('LRANGE', h, 0, -1)) do
    local t = string.sub(e, 1, 19)
    if t >= cut then
      place(b, id, string.sub(e, 21), t)
      redis.call('HSET', b .. ':t', id, t)
      redis.call('ZADD', b .. ':x', t, id)
      return
    end
  end
  local old = redis.call('HGET', b .. ':m', id)
  if old then redis.call('ZREM', b, old) end
  redis.call('HDEL', b .. ':m', id)
  redis.call('HDEL', b .. ':t', id)
  redis.call('ZREM', b .. ':x', id)
end
)lua";

// ARGV: board, player, value, time, today's cut, this week's cut, the most reports a history keeps,
// "1" for an unverified report.
constexpr const char* ReportBody = R"lua(
local base, id, v, t = ARGV[1], ARGV[2], ARGV[3], ARGV[4]
if ARGV[8] == '1' then redis.call('SADD', base .. ':u', t .. ':' .. id) end
local nv = tonumber(v)
local h = base .. ':hist:' .. id
while true do
  local last = redis.call('LINDEX', h, -1)
  if not last or tonumber(string.sub(last, 21)) >= nv then break end
  redis.call('RPOP', h)
end
-- A full history takes no more lower values: only this player's own later windows could miss one.
if redis.call('LLEN', h) < tonumber(ARGV[7]) then redis.call('RPUSH', h, t .. ':' .. v) end
while true do
  local first = redis.call('LINDEX', h, 0)
  if not first or string.sub(first, 1, 19) >= ARGV[6] then break end
  redis.call('LPOP', h)
end
local a = base .. ':AllTime'
local old = redis.call('HGET', a .. ':m', id)
if not old or tonumber(redis.call('ZSCORE', a, old)) < nv then place(a, id, v, t) end
settle(base .. ':Today', h, id, ARGV[5])
settle(base .. ':Week', h, id, ARGV[6])
return 1
)lua";

// ARGV: board, scope, the scope's cut (empty: all time), player (or empty), players' key prefix.
// Answers {top, own}: each entry is player, value, time, rank, name, 1 when unverified.
constexpr const char* ReadBody = R"lua(
local base, scope, cut, id, players = ARGV[1], ARGV[2], ARGV[3], ARGV[4], ARGV[5]
local b = base .. ':' .. scope
if cut ~= '' then
  for _, pid in ipairs(redis.call('ZRANGEBYSCORE', b .. ':x', '-inf', cut)) do
    local t = redis.call('HGET', b .. ':t', pid)
    if not t or t < cut then settle(b, base .. ':hist:' .. pid, pid, cut) end
  end
end
local function entry(m, value, rank)
  local t, pid = unmember(m)
  return {pid, value, t, rank, redis.call('HGET', players .. pid, 'name') or '',
          redis.call('SISMEMBER', base .. ':u', t .. ':' .. pid)}
end
local top = {}
local range = redis.call('ZREVRANGE', b, 0, 9, 'WITHSCORES')
for i = 1, #range, 2 do top[#top + 1] = entry(range[i], range[i + 1], (i + 1) / 2) end
local own = {}
if id ~= '' then
  local m = redis.call('HGET', b .. ':m', id)
  if m then own = entry(m, redis.call('ZSCORE', b, m), redis.call('ZREVRANK', b, m) + 1) end
end
return {top, own}
)lua";

struct Script {
    std::string text;
    std::string sha;
    explicit Script(const char* body) : text(std::string(Common) + body), sha(Secrets::Sha1Hex(text)) {}
};
const Script& ReportScript() {
    static const Script s(ReportBody);
    return s;
}
const Script& ReadScript() {
    static const Script s(ReadBody);
    return s;
}

RedisReply Run(RedisConnection& redis, const Script& script, std::vector<std::string_view> args) {
    args.insert(args.begin(), {"EVALSHA", script.sha, "0"});
    RedisReply r = redis.Command(args);
    if (r.IsError() && r.text.rfind("NOSCRIPT", 0) == 0) {
        // A Redis that restarted has forgotten its scripts.
        args[0] = "EVAL";
        args[1] = script.text;
        r = redis.Command(args);
    }
    if (r.IsError()) throw RedisUnavailable("Redis refused a script: " + r.text);
    return r;
}

std::string Ticks19(int64_t ticks) {
    char buf[24];
    std::snprintf(buf, sizeof buf, "%019lld", static_cast<long long>(ticks < 0 ? 0 : ticks));
    return buf;
}

std::string BoardKey(const std::string& leaderboard) {
    return std::string(ScoreBoard::Prefix) + "board:" + leaderboard;
}

int64_t Number(const RedisReply& r) {
    if (r.type == RedisReply::Type::Integer) return r.integer;
    // A score may print as 1e+15: every whole number up to 2^53 is exact as a double.
    return int64_t(std::stod(r.text));
}

std::optional<ScoresMessages::BoardEntry> Entry(const RedisReply& r) {
    if (r.type != RedisReply::Type::Array || r.elements.size() != 6) return std::nullopt;
    ScoresMessages::BoardEntry e;
    e.player = r.elements[0].text;
    e.value = Number(r.elements[1]);
    e.dateTicks = std::stoll(r.elements[2].text);
    e.rank = Number(r.elements[3]);
    e.name = r.elements[4].text;
    e.verified = Number(r.elements[5]) == 0;
    return e;
}
} // namespace

std::string ScoreBoard::PlayerKey(const std::string& player) {
    return std::string(Prefix) + "player:" + player;
}

void ScoreBoard::Report(const std::string& leaderboard, const std::string& player, int64_t value,
                        int64_t nowTicks, bool verified) {
    std::string board = BoardKey(leaderboard), v = std::to_string(value), t = Ticks19(nowTicks),
                today = Ticks19(TimeScopeWindow::Start(TimeScope::Today, nowTicks)),
                week = Ticks19(TimeScopeWindow::Start(TimeScope::Week, nowTicks));
    Run(_redis, ReportScript(),
        {board, player, v, t, today, week, std::to_string(MaxHistory), verified ? "0" : "1"});
}

ScoresMessages::BoardAnswer ScoreBoard::Read(const std::string& leaderboard, TimeScope scope,
                                             const std::optional<std::string>& player, int64_t nowTicks) {
    std::string board = BoardKey(leaderboard), name(EnumName(scope)),
                cut = scope == TimeScope::AllTime ? "" : Ticks19(TimeScopeWindow::Start(scope, nowTicks)),
                players = std::string(Prefix) + "player:";
    RedisReply r = Run(_redis, ReadScript(), {board, name, cut, player.value_or(""), players});
    ScoresMessages::BoardAnswer answer;
    if (r.type != RedisReply::Type::Array || r.elements.size() != 2)
        throw RedisUnavailable("Redis gave an answer of another shape");
    for (const RedisReply& e : r.elements[0].elements)
        if (auto entry = Entry(e)) answer.entries.push_back(std::move(*entry));
    answer.own = Entry(r.elements[1]);
    return answer;
}
