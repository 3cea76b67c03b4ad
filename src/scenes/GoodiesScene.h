#pragma once
// The gear screen "goodies": the avatar ring that spins with a swipe and snaps to the avatar in front,
// the rows of balls and bats below it (the camera pans down to them), the mission and prize pop-ups, a
// way home and the play button.

class GameObject;
class InputHandler;
class World;

inline constexpr const char* GoodiesSceneName = "goodies";

void BuildGoodiesScene(World& world);

// The home screen's button to the gear screen.
void BuildGoodiesButton(World& world, GameObject* canvas, InputHandler* input, GameObject* fadeOut);
