#pragma once
#include "engine/core/Event.h"

#include <memory>
#include <vector>

// Remembers a component's subscriptions so that OnDisable drops them all in one line:
//   _subs.Add(Ball::OnHitBat, [this](int c, Ball* b) { HandleHit(c, b); });   // OnEnable
//   _subs.Clear();                                                              // OnDisable
class EventSubscriptions {
  public:
    EventSubscriptions() = default;
    EventSubscriptions(const EventSubscriptions&) {} // a copy holds no subscriptions
    EventSubscriptions& operator=(const EventSubscriptions&) { return *this; }
    ~EventSubscriptions() { Clear(); }

    template <class... Args, class F> void Add(Event<Args...>& event, F&& fn) {
        int h = event.Subscribe(std::forward<F>(fn));
        _items.push_back({event.Core_(), h});
    }
    void Clear() {
        for (auto& i : _items)
            if (auto core = i.core.lock()) core->Unsubscribe(i.handle);
        _items.clear();
    }
    bool Empty() const { return _items.empty(); }
    size_t Count() const { return _items.size(); }

  private:
    struct Item {
        std::weak_ptr<EventCoreBase> core;
        int handle;
    };
    std::vector<Item> _items;
};
