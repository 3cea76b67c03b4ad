#pragma once
// The prize machine "goodies_machine_2": the prize is drawn, won and selected as the scene starts; the
// player presses the big button, the machine's arm goes down among the mixing balls, the prize comes out
// and a yellow screen covers everything before the gear screen.

class World;

inline constexpr const char* GoodiesMachineSceneName = "goodies_machine_2";

void BuildGoodiesMachineScene(World& world);
