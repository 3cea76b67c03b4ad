#pragma once
// The goodies pop-up on the game-over panel: a free prize from the goodies machine for a rewarded video.

class GameObject;
class PopUp;
class SceneLoader;

// Builds the pop-up below the game-over card (`card`, inactive until the game ends); it decides on its
// first frame whether to stay.
PopUp* BuildGoodiesPopUp(GameObject* card, SceneLoader* sceneLoader);
