/*
 * Fills the record text once, at Start, from the statics that WinScreenHandler left behind.
 * Without an object tagged "score_text", or without a Text on it, the scene's text stays as it is.
 */
#include "match/WinScreenInjector.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/system/Log.h"
#include "engine/ui/Text.h"
#include "match/WinScreenHandler.h"
#include "scoring/ScoreFormat.h"

std::string WinScreenInjector::ScopeString(TimeScope timeScope) {
    switch (timeScope) {
    case TimeScope::Week:
        return "WEEKLY";
    case TimeScope::AllTime:
        return "ALL TIME";
    default:
        return "DAILY";
    }
}

void WinScreenInjector::Start() {
    _highScore = WinScreenHandler::NewHighScore;
    TimeScope scope = WinScreenHandler::TimeScope;
    Log::Message("High Score TimeScope: " + ToString(scope));
    GameObject* scoreObj = gameObject()->world()->FindWithTag(ScoreTextTag);
    Text* text = scoreObj ? scoreObj->GetComponent<Text>() : nullptr;
    if (!text) return;
    std::string filled = ScoreTemplate;
    // Both placeholders must stay in ScoreTemplate: if find returned npos, replace would throw
    // std::out_of_range. Week and 1 give "WEEKLY BEST: 1".
    filled.replace(filled.find("{0}"), 3, ScopeString(scope));
    filled.replace(filled.find("{1}"), 3, ScoreFormat::Thousands(_highScore));
    text->SetText(filled);
}
