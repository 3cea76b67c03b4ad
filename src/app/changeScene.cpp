/*
 * Loads the scene named by sceneName from a method that can be invoked as "button".
 */
#include "app/changeScene.h"

#include "engine/core/SceneManager.h"

changeScene::changeScene() { RegisterInvoke("button", &changeScene::button); }

void changeScene::button() { SceneManager::LoadScene(sceneName); }
