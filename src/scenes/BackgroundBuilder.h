#pragma once
// The single-player game's five landscapes: the field's own background becomes the green one and the
// other four stand beside it; each carries a Bg, so only the one for the player's level stays on.

class GameObject;
class World;

void BuildLevelBackgrounds(World& world, GameObject* fieldBackground);
