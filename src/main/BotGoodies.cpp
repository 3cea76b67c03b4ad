// The bot and the goodies: it takes the prize offer of the game-over screen whenever there is one and
// presses the prize machine's button, as a person keen on new gear would.
#include "main/Bot.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "ui/GreyScaler.h"

#include <vector>

namespace {
constexpr const char* OfferButton = "GoodiesPopUpButton";
constexpr const char* MachineButton = "GoodiesInvisbleButton";
constexpr const char* MachineScene = "goodies_machine_2";
constexpr double OfferWaitSeconds = 40; // the video and the way to the machine, with room to spare

bool Usable(GameObject* o) {
    auto* b = o ? o->GetComponent<Button>() : nullptr;
    return b && b->isActiveAndEnabled() && b->IsInteractable();
}
} // namespace

bool Bot::TakeGoodiesOffer(World& world) {
    GameObject* offer = Find(world, OfferButton);
    if (_goodiesTakenScene == _sceneSince) {
        // Taken here: wait for the video and the machine. A button that works again means the video
        // brought no reward; then play on.
        return _now - _goodiesTakenAt < OfferWaitSeconds && !Usable(offer);
    }
    if (!Usable(offer) || !TryButton(world, OfferButton)) return false;
    if (_buttonSeen.empty()) { // tapped
        _goodiesTakenScene = _sceneSince;
        _goodiesTakenAt = _now;
    }
    return true;
}

bool Bot::PlayGoodiesMachine(World& world) {
    if (_sceneName != MachineScene) return false;
    if (_now >= _buttonCooldownUntil && _now - _sceneSince >= 0.5) TryButton(world, MachineButton);
    return true;
}

namespace {
constexpr const char* GearScene = "goodies";
constexpr Vector2 RingDragStart{540, 1000}; // on the ring, clear of the buttons
constexpr int DragFrames = 10;
constexpr float DragPixelsPerFrame = 9; // with the glide that follows, about one slot of the ring
} // namespace

bool Bot::OpenGoodiesNowAndThen(World& world) {
    if (_gameOversSeen < _gamesAtGoodiesVisit + GoodiesEveryNthGame || !Find(world, "GoodiesButton"))
        return false;
    if (!TryButton(world, "GoodiesButton")) return false;
    if (_buttonSeen.empty()) _gamesAtGoodiesVisit = _gameOversSeen; // tapped
    return true;
}

bool Bot::BrowseGoodies(World& world) {
    if (_sceneName != GearScene) return false;
    if (_goodiesBrowseSince != _sceneSince) {
        _goodiesBrowseSince = _sceneSince;
        _goodiesStep = 0;
        _goodiesStepAt = _now + Delay(0.8, 1.5);
        _goodiesDirection = Delay(0, 1) < 0.5 ? -1.0f : 1.0f;
    }
    if (_now < _goodiesStepAt) return true;
    switch (_goodiesStep) {
    case 0: // a swipe on the ring, one way; then the same back
    case 2:
        if (_goodiesDragFrame == 0) Input::FingerDown(Input::MouseFingerId, RingDragStart);
        ++_goodiesDragFrame;
        if (_goodiesDragFrame <= DragFrames) {
            float sign = _goodiesStep == 0 ? _goodiesDirection : -_goodiesDirection;
            Input::FingerMove(Input::MouseFingerId,
                              RingDragStart +
                                  Vector2{sign * DragPixelsPerFrame * float(_goodiesDragFrame), 0});
            return true;
        }
        Input::FingerUp(Input::MouseFingerId,
                        RingDragStart + Vector2{(_goodiesStep == 0 ? _goodiesDirection : -_goodiesDirection) *
                                                    DragPixelsPerFrame * float(DragFrames),
                                                0});
        _goodiesDragFrame = 0;
        ++_goodiesStep;
        _goodiesStepAt = _now + Delay(1.6, 2.4); // the glide, the snap and a look at who is in front
        return true;
    case 1: // a locked avatar's mission: read it, close it
        if (Find(world, "OkButton")) {
            TryButton(world, "OkButton");
            return true;
        }
        ++_goodiesStep;
        return true;
    case 3: { // a won ball, a person's choice among the colourful ones
        if (Find(world, "OkButton")) {
            TryButton(world, "OkButton");
            return true;
        }
        std::vector<const char*> won;
        for (const char* ball : {"BallFreshSnow", "BallPinotNoir", "BallGarterSnake", "BallClassicGold"})
            if (GameObject* o = Find(world, ball))
                if (auto* grey = o->GetComponent<GreyScaler>(); grey && !grey->Grey) won.push_back(ball);
        if (!won.empty()) {
            const char* pick = won[size_t(Delay(0, double(won.size()) - 1e-9))];
            if (GameObject* o = Find(world, pick)) {
                Camera* cam = Camera::main();
                Vector3 s = cam ? cam->WorldToScreenPoint(o->transform.position()) : Vector3{};
                if (cam) Input::Tap({s.x, s.y});
            }
        }
        ++_goodiesStep;
        _goodiesStepAt = _now + Delay(0.8, 1.4);
        return true;
    }
    default:
        return false; // on to the play button
    }
}
