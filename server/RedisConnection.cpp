/*
 * Sends commands through hiredis and returns each answer as a value that owns its data. Command
 * connects when there is no context, sends, copies the reply and frees the original. A lost
 * connection drops the context, so the next command starts afresh.
 */
#include "RedisConnection.h"

#include <hiredis/hiredis.h>

namespace {
// Arrays are copied recursively; nil and the types not handled here stay Nil.
RedisReply Copy(const redisReply* r) {
    RedisReply out;
    switch (r->type) {
    case REDIS_REPLY_STRING:
    case REDIS_REPLY_STATUS:
    case REDIS_REPLY_ERROR:
        out.type = r->type == REDIS_REPLY_STRING   ? RedisReply::Type::String
                   : r->type == REDIS_REPLY_STATUS ? RedisReply::Type::Status
                                                   : RedisReply::Type::Error;
        out.text.assign(r->str, r->len);
        break;
    case REDIS_REPLY_INTEGER:
        out.type = RedisReply::Type::Integer;
        out.integer = r->integer;
        break;
    case REDIS_REPLY_ARRAY:
        out.type = RedisReply::Type::Array;
        for (size_t i = 0; i < r->elements; ++i)
            out.elements.push_back(Copy(r->element[i]));
        break;
    default:
        break;
    }
    return out;
}

// Splits milliseconds into seconds and microseconds: 2500 becomes 2 and 500000.
timeval Timeval(int ms) { return {ms / 1000, (ms % 1000) * 1000}; }
} // namespace

RedisConnection::RedisConnection(std::string host, int port, int timeoutMs)
    : _host(std::move(host)), _port(port), _timeoutMs(timeoutMs) {}

RedisConnection::~RedisConnection() {
    if (_context) redisFree(_context);
}

void RedisConnection::Connect() {
    if (_context) return;
    redisContext* c = redisConnectWithTimeout(_host.c_str(), _port, Timeval(_timeoutMs));
    // hiredis gives null when it has no memory, otherwise a context that carries the error and
    // must still be freed.
    if (!c || c->err) {
        std::string why = c ? c->errstr : "out of memory";
        if (c) redisFree(c);
        throw RedisUnavailable("cannot connect to Redis at " + _host + ":" + std::to_string(_port) + ": " +
                               why);
    }
    redisSetTimeout(c, Timeval(_timeoutMs));
    _context = c;
}

RedisReply RedisConnection::Command(const std::vector<std::string_view>& args) {
    Connect();
    std::vector<const char*> argv;
    std::vector<size_t> lengths;
    argv.reserve(args.size());
    lengths.reserve(args.size());
    for (std::string_view a : args) {
        // The lengths travel beside the pointers, so an argument may hold zero bytes and needs no
        // terminator.
        argv.push_back(a.data());
        lengths.push_back(a.size());
    }
    auto* reply =
        static_cast<redisReply*>(redisCommandArgv(_context, int(argv.size()), argv.data(), lengths.data()));
    // hiredis cannot reuse a context after a null reply. Its error text lives inside it and is
    // copied before the free; the failed command is not repeated.
    if (!reply) {
        std::string why = _context->errstr;
        redisFree(_context);
        _context = nullptr;
        throw RedisUnavailable("Redis did not answer: " + why);
    }
    RedisReply out = Copy(reply);
    freeReplyObject(reply);
    return out;
}
