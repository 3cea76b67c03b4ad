#pragma once
#include "engine/math/Vector2.h"

#include <cstdint>
#include <random>
#include <string>

class GameObject;
class World;

// How the bot finds what is on the screen: its own look-ups, resolved once per scene.
class BotSight {
  public:
    virtual GameObject* Find(const char* name) = 0;
    virtual GameObject* FindWithTag(const char* tag) = 0;

  protected:
    ~BotSight() = default;
};

// What the bot does when something comes over the rally, as a person would: it takes the revive offer
// (the offer's own rules decide when there is one) and watches the video to its end, closes an
// interstitial as soon as it may, and resumes from the pause menu after a moment. Now and then it
// pauses a rally itself. Like the bot it only looks at the screen and taps.
class BotInterruptions {
  public:
    struct Stats {
        int revivesTaken = 0;
        int adsClosed = 0;
        int pauses = 0;
        int resumes = 0;
    };

    explicit BotInterruptions(uint32_t seed = 1);

    // Whether this frame belongs to an interruption (the bot's rally and buttons wait). `now` is the
    // bot's own clock in unscaled seconds.
    bool BeforeFrame(World& world, double now, BotSight& sight);

    const Stats& stats() const { return _stats; }

    // Every this many games the bot pauses once during the rally.
    static constexpr int PauseEveryNthGame = 5;

  private:
    bool TapWhenReady(const std::string& what, Vector2 screen, double readFrom, double readTo);
    // Whether the button was tapped now (not while it is read, or when it cannot be tapped).
    bool TapButton(GameObject* obj, const char* name, double readFrom, double readTo);
    void MaybePause(World& world, BotSight& sight);

    std::mt19937 _random;
    Stats _stats;
    double _now = 0;
    std::string _seen; // what the bot is looking at, to tap after reading it
    double _tapAt = -1;
    double _cooldownUntil = 0;
    int _gamesSeen = 0;
    const void* _sceneBall = nullptr; // the ball of the game being watched, to notice a new game
    double _pauseAt = -1;
};
