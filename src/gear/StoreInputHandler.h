#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/math/Vector2.h"

#include <vector>

class RectTransform;
enum class TouchPhase;

// Turns the first finger on the gear screens into start, move and end notifications in world
// positions. A gesture that starts on one of the listed screen controls belongs to that control and is
// not reported, wherever it goes afterwards.
class StoreInputHandler : public Behaviour {
    SMASHWALL_COMPONENT(StoreInputHandler)
  public:
    using TouchStartAction = Event<Vector2>;
    // (startPos, currPos, deltaMove in screen pixels, deltaTime)
    using TouchMovedAction = Event<Vector2, Vector2, Vector2, float>;
    using TouchEndAction = Event<Vector2, Vector2>; // (startPos, endPos)

    static inline TouchStartAction OnTouchStart;
    static inline TouchMovedAction OnTouchMoved;
    static inline TouchEndAction OnTouchEnd;

    bool ReadInput = true;
    std::vector<RectTransform*> ScaleWithScreenSizeUiRectsToIgnore;
    bool IsTest = false; // debug

    Vector2 _startScreenPos;
    Vector2 _startWorldPos;
    bool _isMobile = false;

    void ReadPlatformInput();
    // Whether the current gesture began on an active listed control.
    bool DidStartOnUiButton() const;

    void Start() override;
    void Update() override;
    void RemapReferences(const CloneMap& map) override;

  private:
    static Vector2 ToWorld(Vector2 screen);
    bool _startedOnIgnored = false; // decided when the gesture begins, so a control that closes keeps it
};
