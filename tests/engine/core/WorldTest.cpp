#include "engine/core/World.h"

#include <gtest/gtest.h>

#include <memory>

// The engine has one live world at a time; release builds still never let Current() name a freed world,
// whatever order worlds die in.
TEST(WorldTest, CurrentNamesTheNewestLiveWorldOrNoneWhateverOrderWorldsDieIn) {
    EXPECT_EQ(World::Current(), nullptr);
#ifdef NDEBUG
    auto a = std::make_unique<World>();
    auto b = std::make_unique<World>();
    EXPECT_EQ(World::Current(), b.get());
    a.reset(); // the older one first
    EXPECT_EQ(World::Current(), b.get());
    auto c = std::make_unique<World>();
    b.reset();
    EXPECT_EQ(World::Current(), c.get());
    c.reset();
    EXPECT_EQ(World::Current(), nullptr);
#else
    auto a = std::make_unique<World>();
    EXPECT_EQ(World::Current(), a.get());
    EXPECT_DEATH(World second, "one live world");
    a.reset();
    EXPECT_EQ(World::Current(), nullptr);
#endif
}
