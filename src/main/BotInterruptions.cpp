/*
 * Checks each frame, in a fixed order, for an ad, a revive button and a resume button, and the
 * first one found claims the frame. Taps wait through a random reading delay and share one
 * cooldown. When nothing claims the frame, a rally pause may be tapped, yet the frame still goes
 * back to the caller as free.
 */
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

// Returns false only on the frame it taps, true while waiting. A new name restarts the delay: seen
// at 10.0 with a 1.5 s draw, it taps at 11.5 and ignores everything until 12.5.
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

bool BotInterruptions::TapButton(GameObject* obj, const char* name, double readFrom, double readTo) {
    auto* button = obj ? obj->GetComponent<Button>() : nullptr;
    if (!button || !button->isActiveAndEnabled() || !button->IsInteractable()) return false;
    RectTransform* rect = button->rectTransform();
    if (!rect) return false;
    return !TapWhenReady(name, rect->screenRect().center(), readFrom, readTo);
}

bool BotInterruptions::BeforeFrame(World& world, double now, BotSight& sight) {
    _now = now;
    // An ad over everything: watch a video to its end, close an interstitial when it may be closed.
    if (auto* house = dynamic_cast<HouseAds*>(&AdService::Current())) {
        if (house->showing() == HouseAds::Showing::Interstitial && house->CanClose()) {
            if (!TapWhenReady("close interstitial", house->CloseButton().center(), 0.3, 0.9))
                ++_stats.adsClosed;
            return true;
        }
        // Also holds the frame while an interstitial cannot be closed yet.
        if (house->showing() != HouseAds::Showing::Nothing) return true;
    }
    if (GameObject* revive = sight.Find("ReviveButton")) {
        if (TapButton(revive, "ReviveButton", 0.8, 1.8)) ++_stats.revivesTaken;
        // Claimed even when the button cannot be tapped, so a found button blocks the checks
        // below.
        return true;
    }
    if (GameObject* resume = sight.Find("ResumeButton")) {
        if (TapButton(resume, "ResumeButton", 1.0, 2.5)) ++_stats.resumes;
        return true;
    }
    MaybePause(world, sight);
    return false;
}

void BotInterruptions::MaybePause(World& world, BotSight& sight) {
    if (world.activeSceneName() != "game_pell") return;
    GameObject* ball = sight.FindWithTag("ball");
    if (ball && ball != _sceneBall) { // a new game (or a boss's new ball)
        _sceneBall = ball;
        ++_gamesSeen;
        // With 5 as the period, this picks games 2, 7, 12; -1 means no pause is due.
        _pauseAt = _gamesSeen % PauseEveryNthGame == 2 ? _now + Uniform(_random, 4, 9) : -1;
    }
    if (_pauseAt < 0 || _now < _pauseAt) return;
    GameObject* obj = sight.Find("PauseButton");
    auto* button = obj ? obj->GetComponent<Button>() : nullptr;
    // _pauseAt stays set here, so the tap is retried next frame.
    if (!button || !button->isActiveAndEnabled() || !button->rectTransform()) return;
    Input::Tap(button->rectTransform()->screenRect().center());
    _pauseAt = -1;
    ++_stats.pauses;
}
