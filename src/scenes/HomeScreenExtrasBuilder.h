#pragma once
// The home screen's pieces around the menu: the sound switch (in `soundSlot`), the back key that quits,
// the return from the background, and the ad gateway with the bottom banner.

class GameObject;
class SceneLoader;
class World;

void BuildHomeScreenExtras(World& world, GameObject* soundSlot, SceneLoader* sceneLoader);
