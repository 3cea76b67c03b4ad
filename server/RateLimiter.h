#pragma once
#include <cstdint>
#include <mutex>
#include <string>
#include <unordered_map>

// At most `limit` requests per key in each second (0: no limit). Counted by this process only: behind a
// load balancer each instance counts its own share.
class RateLimiter {
  public:
    explicit RateLimiter(int limit) : _limit(limit) {}
    bool Allow(const std::string& key, int64_t nowSeconds);

  private:
    int _limit;
    std::mutex _mutex;
    int64_t _second = 0;
    std::unordered_map<std::string, int> _counts; // of `_second` only
};
