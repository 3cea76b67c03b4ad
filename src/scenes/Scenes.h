#pragma once

// Registers every scene builder of the game with the scene manager.
void RegisterScenes();
// The scene the game opens with when the command line names none.
const char* FirstScene();
