#pragma once

// Game time. The world's frame loop advances it; game code reads it and sets the scales.
class Time {
  public:
    static inline float timeScale = 1.0f;
    static inline float fixedDeltaTime = 0.02f;
    static inline float maximumDeltaTime = 1.0f / 3.0f; // what one frame may owe at most

    static float deltaTime() { return _deltaTime; }
    static float unscaledDeltaTime() { return _unscaledDeltaTime; }
    static float time() { return float(_time); }
    static float unscaledTime() { return float(_unscaledTime); }
    static float fixedTime() { return float(_fixedTime); }
    static float realtimeSinceStartup() { return float(_realtime); }
    static double realtimeSinceStartupAsDouble() { return _realtime; }
    static long frameCount() { return _frameCount; }
    static bool inFixedTimeStep() { return _inFixedStep; }

    static void Reset();

    // All of it, so that a run can take up the time of another exactly where it was.
    struct State {
        float timeScale, fixedDeltaTime, maximumDeltaTime, deltaTime, unscaledDeltaTime;
        double time, unscaledTime, fixedTime, realtime;
        long frameCount;
    };
    static State Save();
    static void Restore(const State& s);

  private:
    friend class World;
    static inline float _deltaTime = 0;
    static inline float _unscaledDeltaTime = 0;
    static inline double _time = 0;
    static inline double _unscaledTime = 0;
    static inline double _fixedTime = 0;
    static inline double _realtime = 0;
    static inline long _frameCount = 0;
    static inline bool _inFixedStep = false;
};
