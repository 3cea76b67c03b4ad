/*
 * Follows the predicted hit point along x, keeping its own height, and opens the portals found
 * below it at each new place.
 */
#include "bosses/PortalShower.h"

#include "bosses/BallHitPredictor.h"
#include "bosses/VisualPortal.h"
#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"

void PortalShower::OnEnable() {
    // Gathered once; later enables reuse the list.
    if (_children.empty()) gameObject()->GetComponentsInChildren(_children, true);
    _subs.Add(BallHitPredictor::OnPredictBallHitPortal, [this](float x) { ShowAt(x); });
}

void PortalShower::OnDisable() { _subs.Clear(); }

void PortalShower::ShowAt(float positionX) {
    Vector3 p = transform().position();
    // A repeated prediction for the same spot must not open the portals again.
    if (Mathf::Approximately(p.x, positionX)) return; // already open there
    transform().SetPosition({positionX, p.y, 0});
    for (VisualPortal* portal : _children)
        portal->OpenPortal();
}
