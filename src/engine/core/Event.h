#pragma once
#include <functional>
#include <limits>
#include <memory>
#include <vector>

// The part of an event that a subscription can outlive safely.
class EventCoreBase {
  public:
    virtual ~EventCoreBase() = default;
    virtual void Unsubscribe(int handle) = 0;
};

// A multicast callback list. Raise calls every listener in subscription order over the list
// as it stood when the raise began: listeners added during a raise wait for the next one,
// listeners removed during it are still called this time.
template <class... Args> class Event {
  public:
    using Handle = int;
    using Listener = std::function<void(Args...)>;

    Event() : _core(std::make_shared<Core>()) {}
    Event(const Event&) : Event() {} // a copied component starts with no listeners
    Event& operator=(const Event&) { return *this; }

    Handle Subscribe(Listener fn) { return _core->Subscribe(std::move(fn)); }
    void Unsubscribe(Handle h) { _core->Unsubscribe(h); }
    bool HasListeners() const { return _core->alive > 0; }
    int ListenerCount() const { return _core->alive; }
    void Clear() { _core->Clear(); }

    bool Raise(Args... args) {
        Core& c = *_core;
        if (c.alive == 0) return false;
        auto keep = _core; // the event's owner may go away during the raise
        size_t n = c.entries.size();
        long startEpoch = c.epoch;
        ++c.raising;
        for (size_t i = 0; i < n; ++i) {
            Entry* e = c.entries[i].get();
            if (e->removedEpoch <= startEpoch) continue; // removed before this raise began
            e->fn(args...);
        }
        --c.raising;
        if (c.raising == 0) c.Compact();
        return true;
    }

    std::weak_ptr<EventCoreBase> Core_() const { return _core; }

  private:
    struct Entry {
        Handle id;
        Listener fn;
        long removedEpoch; // LONG_MAX while subscribed
    };
    struct Core : EventCoreBase {
        std::vector<std::unique_ptr<Entry>> entries;
        int alive = 0;
        int raising = 0;
        Handle next = 1;
        long epoch = 0;

        Handle Subscribe(Listener fn) {
            entries.push_back(std::make_unique<Entry>(Entry{next, std::move(fn), kSubscribed}));
            ++alive;
            return next++;
        }
        void Unsubscribe(int h) override {
            for (auto& e : entries) {
                if (e->id == h && e->removedEpoch == kSubscribed) {
                    e->removedEpoch = ++epoch;
                    --alive;
                    if (raising == 0) Compact();
                    return;
                }
            }
        }
        void Clear() {
            for (auto& e : entries)
                if (e->removedEpoch == kSubscribed) e->removedEpoch = ++epoch;
            alive = 0;
            if (raising == 0) Compact();
        }
        void Compact() {
            std::erase_if(entries, [](auto& e) { return e->removedEpoch != kSubscribed; });
        }
        static constexpr long kSubscribed = std::numeric_limits<long>::max();
    };
    std::shared_ptr<Core> _core;
};
