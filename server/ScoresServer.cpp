/*
 * Serves player registration, score reports and leaderboards over HTTP, with Redis behind them.
 * The constructor sets the limit per address, the error answers and the routes. Each route passes
 * through Guarded, which lends its handler a pooled Redis connection and turns RedisUnavailable
 * into a 503; the handler checks the request, authorises the player where needed, and calls
 * PlayerStore or ScoreBoard. Handlers run on several threads at once, so the limiters, the
 * verifier and the pool do their own locking. Bind must succeed before Run.
 */
#include "ScoresServer.h"

#include "PlayerStore.h"
#include "RateLimiter.h"
#include "RedisConnection.h"
#include "ScoreBoard.h"
#include "scoresapi/PlayerName.h"
#include "scoresapi/ScoresApi.h"
#include "scoresapi/ScoresMessages.h"

#include <httplib.h>

#include <atomic>
#include <chrono>
#include <iostream>
#include <mutex>
#include <vector>

namespace {
constexpr const char* Json = "application/json";

void Reply(httplib::Response& res, int status, const std::string& body) {
    res.status = status;
    res.set_content(body, Json);
}
void Refuse(httplib::Response& res, int status, std::string_view why) {
    Reply(res, status, ScoresMessages::WriteError(why));
}

// Numbers the seconds for the rate limiters. The steady clock does not jump when the system time
// is set; the number is no calendar time.
int64_t NowSeconds() {
    return std::chrono::duration_cast<std::chrono::seconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// The token of "Authorization: Bearer TOKEN", or empty.
std::string BearerToken(const httplib::Request& req) {
    std::string h = req.get_header_value("Authorization");
    constexpr std::string_view Bearer = "Bearer ";
    // A header with nothing after "Bearer " yields an empty token, and so does a malformed token
    // below, so callers have one case to test.
    if (h.size() <= Bearer.size() || h.compare(0, Bearer.size(), Bearer) != 0) return {};
    std::string token = h.substr(Bearer.size());
    return ScoresApi::IsToken(token) ? token : std::string();
}

bool IsJson(const httplib::Request& req) {
    std::string type = req.get_header_value("Content-Type");
    // Accepts the bare type or one with parameters: "application/json; charset=utf-8" passes,
    // "application/jsonp" fails on its character 16. A shorter text already fails the comparison.
    return type.compare(0, 16, Json) == 0 && (type.size() == 16 || type[16] == ';');
}
} // namespace

// Redis connections for the server's threads, opened as they are first needed.
class RedisPool {
  public:
    RedisPool(std::string host, int port) : _host(std::move(host)), _port(port) {}
    // Takes an idle connection or makes one, and holds the lock only around the list, so that
    // calls of f run in parallel. The pool grows to the largest number of calls that were under
    // way at once. When f throws, the connection is not put back but destroyed.
    template <class F> void With(F&& f) {
        std::unique_ptr<RedisConnection> c;
        {
            std::lock_guard lock(_mutex);
            if (!_idle.empty()) {
                c = std::move(_idle.back());
                _idle.pop_back();
            }
        }
        if (!c) c = std::make_unique<RedisConnection>(_host, _port);
        f(*c);
        std::lock_guard lock(_mutex);
        _idle.push_back(std::move(c));
    }

  private:
    std::string _host;
    int _port;
    std::mutex _mutex;
    std::vector<std::unique_ptr<RedisConnection>> _idle;
};

struct ScoresServer::Impl {
    // Declared first because members are initialised in this order and the others read their
    // settings from it, the constructor's argument having been moved away.
    Configuration c;
    httplib::Server http;
    RedisPool pool;
    // Two separate limits: one counts by player id, the other by remote address.
    RateLimiter players, addresses;
    GameVerifier verifier;
    std::atomic<bool> storeDown{false}; // said once per outage

    explicit Impl(Configuration configuration)
        : c(std::move(configuration)), pool(c.redisHost, c.redisPort), players(c.playerRate),
          addresses(c.addressRate), verifier(c.verify) {}

    using Handler = void (Impl::*)(const httplib::Request&, httplib::Response&, RedisConnection&);

    // Wraps a handler for the routing table. The wrapper keeps a pointer to this Impl, which also
    // owns the server that calls it.
    httplib::Server::Handler Guarded(Handler h) {
        return [this, h](const httplib::Request& req, httplib::Response& res) {
            try {
                pool.With([&](RedisConnection& redis) { (this->*h)(req, res, redis); });
                if (storeDown.exchange(false)) std::cerr << "smashwall-scores: Redis answers again\n";
            } catch (const RedisUnavailable& e) {
                // exchange returns the old value, so when many requests fail together only the one
                // that flips the flag writes the line.
                if (!storeDown.exchange(true)) std::cerr << "smashwall-scores: " << e.what() << "\n";
                Refuse(res, 503, "the scores store is unavailable, try again later");
            }
        };
    }

    // Checks the token of `player`, and the player's rate; false with the refusal in `res`.
    bool Authorised(const httplib::Request& req, httplib::Response& res, RedisConnection& redis,
                    const std::string& player, std::string* name = nullptr) {
        std::string token = BearerToken(req);
        if (token.empty()) {
            Refuse(res, 401, "a player token is needed");
            return false;
        }
        // Comes before the token check, so a request over the limit costs no call to Redis.
        if (!players.Allow(player, NowSeconds())) {
            Refuse(res, 429, "too many requests for this player");
            return false;
        }
        if (PlayerStore(redis).Verify(player, token, name) != PlayerStore::Check::Ok) {
            // The same answer for an unknown player and a wrong token: neither tells the other apart.
            Refuse(res, 401, "unknown player or wrong token");
            return false;
        }
        return true;
    }

    void Register(const httplib::Request& req, httplib::Response& res, RedisConnection& redis) {
        // The server as a whole admits bodies up to the larger size of a report, so this route
        // applies its own limit.
        if (req.body.size() > ScoresApi::MaxBodyBytes) return Refuse(res, 413, "the body is too large");
        if (!IsJson(req)) return Refuse(res, 415, "the body must be application/json");
        std::string error;
        auto m = ScoresMessages::ReadRegisterRequest(req.body, error);
        if (!m) return Refuse(res, 400, error);
        std::optional<std::string> name = CleanPlayerName(m->name);
        if (!name) return Refuse(res, 400, "the name is empty, too long or not UTF-8");
        PlayerStore::Registered r = PlayerStore(redis).Register(*name);
        // The only answer that carries the token; afterwards the store has just its hash.
        Reply(res, 201, ScoresMessages::Write(ScoresMessages::RegisterAnswer{r.player, r.token, *name}));
    }

    void Player(const httplib::Request& req, httplib::Response& res, RedisConnection& redis) {
        // The route's pattern has already held the id to 32 lowercase hex digits.
        std::string player = req.matches[1], name;
        if (!Authorised(req, res, redis, player, &name)) return;
        Reply(res, 200, ScoresMessages::Write(ScoresMessages::PlayerAnswer{player, name}));
    }

    // Stores a value after its checks; any refusal before that leaves the board unchanged. The
    // size check takes twice the proof's length off the body and limits the rest: a body of 5000
    // with a proof of 2000 leaves 1000. With a proof of 3000 the min takes off 5000, not 6000, so
    // the unsigned difference stops at 0 instead of wrapping.
    void Report(const httplib::Request& req, httplib::Response& res, RedisConnection& redis) {
        if (!IsJson(req)) return Refuse(res, 415, "the body must be application/json");
        std::string error;
        auto m = ScoresMessages::ReadReportRequest(req.body, error);
        if (!m) return Refuse(res, 400, error);
        // Only a proof makes a report longer than any other body.
        if (req.body.size() - std::min(req.body.size(), 2 * (m->proof ? m->proof->size() : 0)) >
            ScoresApi::MaxBodyBytes)
            return Refuse(res, 413, "the body is too large");
        if (!ScoresApi::IsPlayerId(m->player)) return Refuse(res, 400, "\"player\" is not a player id");
        std::optional<std::string> name;
        if (m->name) {
            name = CleanPlayerName(*m->name);
            if (!name) return Refuse(res, 400, "the name is empty, too long or not UTF-8");
        }
        std::string stored;
        // Has to wait until the body is parsed, since the player id is in it. It also fetches the
        // stored name for the comparison below.
        if (!Authorised(req, res, redis, m->player, &stored)) return;
        bool verified = false;
        // Without a proof, or without a game to play it, the report is still stored, as
        // unverified.
        if (m->proof && verifier.enabled()) {
            GameVerifier::Result r = verifier.Verify(*m->proof);
            switch (r.verdict) {
            case GameVerifier::Verdict::Reproduced:
                // The replayed score must equal the reported value; a proof that reaches more is
                // refused as well.
                if (r.score != m->value)
                    return Refuse(res, 422,
                                  "the proof reaches " + std::to_string(r.score) + ", not the reported " +
                                      std::to_string(m->value));
                verified = true;
                break;
            case GameVerifier::Verdict::Malformed:
                return Refuse(res, 422, "the proof is not one game that this server can play");
            case GameVerifier::Verdict::TooLong:
                return Refuse(res, 422, "the proof takes more than the server plays");
            case GameVerifier::Verdict::Busy:
                return Refuse(res, 503, "too many records are being checked, try again later");
            case GameVerifier::Verdict::Unavailable:
                // The detail goes to the log, while the caller gets a general text.
                std::cerr << "smashwall-scores: a proof could not be checked: " << r.detail << "\n";
                return Refuse(res, 503, "records cannot be checked now, try again later");
            case GameVerifier::Verdict::OtherVersion:
                break; // stored, marked as unverified
            }
        }
        // Skips the write when the name has not changed, as when a client sends it with each
        // report.
        if (name && *name != stored) PlayerStore(redis).Rename(m->player, *name);
        // The time is the server's own, from the system clock because the Today and Week boards
        // need calendar time.
        ScoreBoard(redis).Report(req.matches[1], m->player, m->value,
                                 ScoresApi::UtcTicks(std::chrono::system_clock::now()), verified);
        Reply(res, 200, ScoresMessages::WriteAccepted(verified));
    }

    // Needs no token. A player id only adds that player's own entry to the answer.
    void Board(const httplib::Request& req, httplib::Response& res, RedisConnection& redis) {
        // Dereferenced below without a test: the route lets through only the three scope names.
        std::optional<TimeScope> scope = ScoresApi::ParseScope(std::string(req.matches[2]));
        std::optional<std::string> player;
        if (req.has_param("player")) {
            player = req.get_param_value("player");
            if (!ScoresApi::IsPlayerId(*player)) return Refuse(res, 400, "\"player\" is not a player id");
        }
        auto answer = ScoreBoard(redis).Read(req.matches[1], *scope, player,
                                             ScoresApi::UtcTicks(std::chrono::system_clock::now()));
        Reply(res, 200, ScoresMessages::Write(answer));
    }
};

ScoresServer::ScoresServer(Configuration configuration)
    : _impl(std::make_unique<Impl>(std::move(configuration))) {
    Impl& s = *_impl;
    httplib::Server& http = s.http;
    // A setting of 0 or less still gives one thread, without which no request would be handled.
    int threads = std::max(1, s.c.threads);
    http.new_task_queue = [threads] { return new httplib::ThreadPool(size_t(threads)); };
    http.set_payload_max_length(ScoresApi::MaxReportBodyBytes); // the handlers hold the others to less
    http.set_tcp_nodelay(true); // an answer goes out in more than one write: no wait for the peer's ack
    http.set_read_timeout(5);
    http.set_write_timeout(5);
    // An idle kept-alive connection occupies one of the pool's threads, so it is given up after
    // five seconds.
    http.set_keep_alive_timeout(5);
    http.set_keep_alive_max_count(10000);
    // Runs before a route is chosen, so requests for unknown paths count too. Unhandled passes the
    // request on; Handled ends it with the refusal.
    http.set_pre_routing_handler([&s](const httplib::Request& req, httplib::Response& res) {
        if (s.addresses.Allow(req.remote_addr, NowSeconds()))
            return httplib::Server::HandlerResponse::Unhandled;
        Refuse(res, 429, "too many requests from this address");
        return httplib::Server::HandlerResponse::Handled;
    });
    http.set_exception_handler([](const httplib::Request&, httplib::Response& res, std::exception_ptr) {
        // Never a trace or an exception's text to the caller.
        Refuse(res, 500, "the server could not handle this request");
    });
    // Called for every error status, including those the handlers set. A body means that Refuse
    // has already written the reason, which stays; an unknown path arrives with an empty body and
    // gets its JSON text here.
    http.set_error_handler([](const httplib::Request&, httplib::Response& res) {
        if (!res.body.empty()) return;
        switch (res.status) {
        case 404:
            return Refuse(res, 404, "no such resource");
        case 413:
            return Refuse(res, 413, "the body is too large");
        case 405:
            return Refuse(res, 405, "method not allowed");
        default:
            return Refuse(res, res.status, res.status < 500 ? "bad request" : "server error");
        }
    });
    // The first capture is the leaderboard's name, which becomes part of Redis keys: 1 to 64
    // letters, digits or underscores.
    constexpr const char* Board = R"(/v1/leaderboards/([A-Za-z0-9_]{1,64}))";
    http.Post("/v1/players", s.Guarded(&Impl::Register));
    http.Get(R"(/v1/players/([0-9a-f]{32}))", s.Guarded(&Impl::Player));
    http.Post(std::string(Board) + "/scores", s.Guarded(&Impl::Report));
    http.Get(std::string(Board) + "/(Today|Week|AllTime)", s.Guarded(&Impl::Board));
}

// Defined here because unique_ptr needs the complete Impl to delete it.
ScoresServer::~ScoresServer() = default;

// Port 0 lets the system pick a free port, and _port then holds the one it chose. On failure the
// reason for stopping is logged and false returned.
bool ScoresServer::Bind() {
    if (_impl->c.port == 0) {
        _port = _impl->http.bind_to_any_port(_impl->c.listen);
        if (_port > 0) return true;
    } else if (_impl->http.bind_to_port(_impl->c.listen, _impl->c.port)) {
        _port = _impl->c.port;
        return true;
    }
    std::cerr << "smashwall-scores: cannot listen on " << _impl->c.listen << ":" << _impl->c.port << "\n";
    return false;
}

// Blocks while the server is listening, so Stop has to come from another thread.
void ScoresServer::Run() { _impl->http.listen_after_bind(); }

void ScoresServer::Stop() { _impl->http.stop(); }
