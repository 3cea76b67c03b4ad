#pragma once
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

struct redisContext;

// Redis could not be reached or did not answer.
class RedisUnavailable : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// A Redis answer, copied out of hiredis.
struct RedisReply {
    enum class Type { Nil, String, Integer, Array, Status, Error } type = Type::Nil;
    std::string text; // String, Status, Error
    int64_t integer = 0;
    std::vector<RedisReply> elements;

    bool IsError() const { return type == Type::Error; }
};

// One connection to Redis. A command is an argument vector, sent as it is, so no text a player sent can
// ever become part of a command. A broken connection is reopened at the next command.
class RedisConnection {
  public:
    RedisConnection(std::string host, int port, int timeoutMs = 2000);
    ~RedisConnection();
    RedisConnection(const RedisConnection&) = delete;
    RedisConnection& operator=(const RedisConnection&) = delete;

    // Throws RedisUnavailable when Redis cannot be reached; a refusal comes back as an Error reply.
    RedisReply Command(const std::vector<std::string_view>& args);

  private:
    void Connect();

    std::string _host;
    int _port;
    int _timeoutMs;
    redisContext* _context = nullptr;
};
