#pragma once
#include "engine/input/InputEvent.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// A run written down so that it can be played again frame for frame: what the run starts from (the
// seed, the device clock and zone, the screen, the first scene, the ads' fill), the length of every
// frame, and every input event with the frame whose input step takes it. Frames are the unit, never
// wall time.
//
// The file is text, one record a line:
//   smashwall replay 1
//   seed 3
//   clock 2026-12-24T06:30:00 +01:00
//   size 1080x1920
//   scene logo
//   ads house
//   consent yes                the answer given with --consent (no such line when none was)
//   game 0.1.0                 the game version that recorded it (a proof of one game, see ReplayProof)
//   time A B ...               the game clock as the recorded scene found it: ten numbers, exact (%a)
//   setting KEY int|float|string VALUE   the store as the recorded scene found it; in a string, bytes
//                              outside printable ASCII, and '%', are written as %XX
//   frames
//   step 0.0166666675 120      the next 120 frames each last this many seconds
//   at 120 down 9 540 480      before frame 120: finger 9 goes down at (540, 480)
//   ...
//   end 4521                   the run had 4521 frames
// Events: down|move|up ID X Y, cancel ID, key-down|key-up KEY, mouse X Y, focus 0|1, minimise 0|1,
// fullscreen 0|1 (F11). A file that stops before its "end" line was cut short: it plays as far as it goes.
struct Replay {
    static constexpr int Version = 1;

    enum class Extra { Fullscreen }; // what is not input but reaches the game between frames
    struct Event {
        long frame = 0;
        bool input = true; // false: `extra`
        InputEvent event;
        Extra extra = Extra::Fullscreen;
        int value = 0;
    };
    struct Step {
        float seconds = 0;
        long count = 0;
    };
    struct Setting {
        std::string key;
        std::string type; // "int", "float" or "string"
        std::string value;
    };

    uint32_t seed = 0;
    std::string now; // local date-time, "YYYY-MM-DDTHH:MM:SS"
    int utcOffsetMinutes = 0;
    int width = 1080;
    int height = 1920;
    std::string scene;
    std::string ads = "house";
    std::string consent; // "yes", "no" or empty
    std::string game;    // the recording game's version, or empty
    std::vector<Setting> settings;
    std::vector<double> time; // the game clock's state, or empty
    static constexpr size_t TimeValues = 10;
    std::vector<Step> steps;
    std::vector<Event> events; // in frame order
    bool complete = false;     // its "end" line was there
    long frames = 0;           // the frames the steps hold

    // Reads and checks a replay; `scenes` are the scene names the game has. nullopt with the reason in
    // `error` ("line 3: ...") when the file cannot be read, is not a replay of a version this game plays,
    // or holds anything the game cannot honour.
    static std::optional<Replay> Read(const std::string& path, const std::vector<std::string>& scenes,
                                      std::string& error);
    static std::optional<Replay> Parse(const std::string& text, const std::vector<std::string>& scenes,
                                       std::string& error);

    // The lines a writer puts down.
    std::string HeaderText() const;
    std::string SettingsText() const; // the "setting" lines, each after a line end
    static std::string StepLine(float seconds, long count);
    static std::string EventLine(const Event& e);
    static std::string EndLine(long frames);
};
