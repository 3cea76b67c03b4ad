/*
 * Counts calls per key in fixed one-second windows; another second clears all counts.
 */
#include "RateLimiter.h"

bool RateLimiter::Allow(const std::string& key, int64_t nowSeconds) {
    if (_limit <= 0) return true;
    std::lock_guard lock(_mutex);
    if (nowSeconds != _second) {
        _second = nowSeconds;
        _counts.clear();
    }
    return ++_counts[key] <= _limit;
}
