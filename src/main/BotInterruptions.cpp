#include "main/BotInterruptions.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "services/AdService.h"
#include "services/HouseAds.h"

namespace {
double Uniform(std::mt19937& r, double a, double b) {
    return std::uniform_real_distribution<double>(a, b)(r);
}
} // namespace

BotInterruptions::BotInterruptions(uint32_t seed) : _random(seed ? seed * 7919u + 17u : 17u) {}

bool BotInterruptions::TapWhenReady(const std::string& what, Vector2 screen, double readFrom, double readTo) {
    if (_now < _cooldownUntil) return true;
    if (_seen != what) {
        _seen = what;
        _tapAt = _now + Uniform(_random, readFrom, readTo);
    }
    if (_now < _tapAt) return true;
    Input::Tap(screen + Vector2{float(Uniform(_random, -12, 12)), float(Uniform(_random, -12, 12))});
    _seen.clear();
    _cooldownUntil = _now + 1.0; // then look again if the screen is still there
    return false;
}

bool BotInterruptions::TapButton(World& world, const char* name, double readFrom, double readTo) {
    GameObject* obj = world.Find(name);
    if (!obj) return false;
    auto* button = obj->GetComponent<Button>();
    if (!button || !button->isActiveAndEnabled() || !button->IsInteractable()) return false;
    RectTransform* rect = button->rectTransform();
    if (!rect) return false;
    if (!TapWhenReady(name, rect->screenRect().center(), readFrom, readTo)) return true; // tapped
    return true;
}

bool BotInterruptions::BeforeFrame(World& world, double now) {
    _now = now;
    // An ad over everything: watch a video to its end, close an interstitial when it may be closed.
    if (auto* house = dynamic_cast<HouseAds*>(&AdService::Current())) {
        if (house->showing() == HouseAds::Showing::Interstitial && house->CanClose()) {
            if (!TapWhenReady("close interstitial", house->CloseButton().center(), 0.3, 0.9))
                ++_stats.adsClosed;
            return true;
        }
        if (house->showing() != HouseAds::Showing::Nothing) return true;
    }
    if (world.Find("ReviveButton")) {
        bool before = _seen == "ReviveButton";
        TapButton(world, "ReviveButton", 0.8, 1.8);
        if (before && _seen.empty()) ++_stats.revivesTaken;
        return true;
    }
    if (world.Find("ResumeButton")) {
        bool before = _seen == "ResumeButton";
        TapButton(world, "ResumeButton", 1.0, 2.5);
        if (before && _seen.empty()) ++_stats.resumes;
        return true;
    }
    MaybePause(world);
    return false;
}

void BotInterruptions::MaybePause(World& world) {
    if (world.activeSceneName() != "game_pell") return;
    GameObject* ball = world.FindWithTag("ball");
    if (ball && ball != _sceneBall) { // a new game (or a boss's new ball)
        _sceneBall = ball;
        ++_gamesSeen;
        _pauseAt = _gamesSeen % PauseEveryNthGame == 2 ? _now + Uniform(_random, 4, 9) : -1;
    }
    if (_pauseAt < 0 || _now < _pauseAt) return;
    GameObject* obj = world.Find("PauseButton");
    auto* button = obj ? obj->GetComponent<Button>() : nullptr;
    if (!button || !button->isActiveAndEnabled()) return;
    Input::Tap(button->rectTransform()->screenRect().center());
    _pauseAt = -1;
    ++_stats.pauses;
}
