/*
 * Enables its Text when Score reports game over; the wording is left as it is, and an object
 * without a Text is left alone.
 */
#include "scoring/GameOverText.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "scoring/Score.h"

void GameOverText::Awake() { _text = GetComponent<Text>(); }

void GameOverText::OnEnable() {
    _subs.Add(Score::OnGameOver, [this](int, bool) {
        if (_text) _text->SetEnabled(true);
    });
}

void GameOverText::OnDisable() { _subs.Clear(); }
