#pragma once
#include "engine/core/Behaviour.h"

#include <vector>

class CanvasScaler;
class RectTransform;

enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

// The root of a tree of screen elements. A screen-overlay canvas covers the screen and is drawn over
// the world, its world units being screen pixels (scaled by its canvas scaler). A world-space canvas
// is drawn by the cameras at its transform, after the sprites. Screen-space-camera canvases are drawn
// as overlays. Canvases draw in ascending sorting order; within one, children draw over parents and
// later siblings over earlier ones. Needs a RectTransform on its object (added when missing).
class Canvas : public Behaviour {
    SMASHWALL_COMPONENT(Canvas)
  public:
    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    int sortingOrder = 0;

    // The factor from canvas units to screen pixels: the canvas scaler's, or 1.
    float scaleFactor() const;
    bool isRootCanvas() const;
    Canvas* rootCanvas() const;
    RectTransform* rectTransform() const;
    // Places a root screen-space canvas over the screen; done whenever the layout is read.
    void SyncRoot() const;

    // Enabled canvases on active objects, in the order they were enabled.
    static const std::vector<Canvas*>& allCanvases();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    // Looked up again only when an object changed parents or a component came, went or was switched:
    // the layout asks for them on every read.
    struct Links {
        Canvas* root = nullptr;
        RectTransform* rect = nullptr;
        CanvasScaler* scaler = nullptr;
    };
    const Links& links() const;
    // scaleFactor() of a root canvas, from its links.
    float RootScaleFactor(const Links& l) const;
    mutable Links _links;
    mutable unsigned long _linkedHierarchy = ~0ul, _linkedLive = ~0ul;
};
