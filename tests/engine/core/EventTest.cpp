/*
 * Checks the order of calls and the return value of Event, what happens when handlers change it in
 * the middle of a raise, and how EventSubscriptions drops handlers of several events together.
 * Handlers record into locals of the test, which are then compared with the calls expected.
 */
#include "engine/core/Event.h"
#include "engine/core/EventSubscriptions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

TEST(Event, RaisesInSubscriptionOrderAndReportsListeners) {
    Event<int> e;
    std::vector<std::string> got;
    EXPECT_FALSE(e.HasListeners());
    EXPECT_FALSE(e.Raise(1));
    e.Subscribe([&](int v) { got.push_back("a" + std::to_string(v)); });
    int hb = e.Subscribe([&](int v) { got.push_back("b" + std::to_string(v)); });
    EXPECT_TRUE(e.HasListeners());
    EXPECT_TRUE(e.Raise(1));
    e.Unsubscribe(hb);
    e.Raise(2);
    EXPECT_EQ(got, (std::vector<std::string>{"a1", "b1", "a2"}));
}

TEST(Event, ChangesDuringARaiseApplyToTheNextOne) {
    Event<> e;
    std::vector<std::string> got;
    // Captured by reference, because the first handler is subscribed before the handle of the
    // second one exists.
    int hc = 0;
    e.Subscribe([&] {
        got.push_back("a");
        e.Subscribe([&] { got.push_back("added"); }); // not called in this raise
        e.Unsubscribe(hc);                            // still called: it was there at the start
    });
    hc = e.Subscribe([&] { got.push_back("c"); });
    e.Raise();
    EXPECT_EQ(got, (std::vector<std::string>{"a", "c"}));
    got.clear();
    // Without this the first handler would run again and put another "a" in the result.
    e.Clear();
    e.Subscribe([&] { got.push_back("only"); });
    e.Raise();
    EXPECT_EQ(got, (std::vector<std::string>{"only"}));
}

TEST(Event, SubscriptionsHelperDropsAllAtOnce) {
    Event<> a;
    Event<float> b;
    int calls = 0;
    {
        EventSubscriptions subs;
        subs.Add(a, [&] { ++calls; });
        subs.Add(b, [&](float) { ++calls; });
        a.Raise();
        b.Raise(1);
        subs.Clear();
        EXPECT_FALSE(a.HasListeners());
        EXPECT_FALSE(b.HasListeners());
    }
    // Each event was raised once before the clear; this raise finds nobody, so the count stays at
    // 2.
    a.Raise();
    EXPECT_EQ(calls, 2);
    EventSubscriptions outlives;
    {
        Event<> gone;
        outlives.Add(gone, [] {});
    }
    outlives.Clear(); // the event went first: nothing to drop, no crash
}
