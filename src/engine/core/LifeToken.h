#pragma once
#include <memory>
#include <utility>

// For answers that arrive later (an ad's result, a service's reply): `Guard(f)` wraps `f` so that it does
// nothing once the token's owner is gone. A component holds one as a member; a copy (a clone) starts a
// life of its own.
class LifeToken {
  public:
    LifeToken() = default;
    LifeToken(const LifeToken&) {}
    LifeToken& operator=(const LifeToken&) { return *this; }

    template <class F> auto Guard(F f) {
        if (!_alive) _alive = std::make_shared<char>(0);
        return [alive = std::weak_ptr<char>(_alive), f = std::move(f)](auto&&... args) {
            if (!alive.expired()) f(std::forward<decltype(args)>(args)...);
        };
    }
    // Ends the life early (when the owner is destroyed, before it is freed).
    void End() { _alive.reset(); }

  private:
    std::shared_ptr<char> _alive;
};
