#pragma once
// The revive side of "game_pell": the revive controller and the extra life, the revive pop-up with its
// timer and video button, the countdown that relaunches the ball, and the extra-life message. Laid out
// on a canvas of its own over the score, for a 1080x1920 portrait screen.

class Ball;
class InputHandler;
class Reviver;
class World;

struct ReviveRefs {
    Ball* ball = nullptr;          // gets the Reviver
    InputHandler* input = nullptr; // Reviver.InputHandler
};

inline constexpr float ReviveOfferSeconds = 6; // the pop-up's timer

Reviver* BuildRevive(World& world, const ReviveRefs& refs);
