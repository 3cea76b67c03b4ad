#pragma once

class World;

// A small scene that shows what the platform layer draws: a few sprites, a text and a button.
void BuildSandboxScene(World& world);
