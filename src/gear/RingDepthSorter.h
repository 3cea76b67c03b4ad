#pragma once
#include "engine/core/Behaviour.h"

#include <vector>

class CircleInstantiator;
class SpriteRenderer;

// Draws the ring's entries nearest last: whenever the ring has turned, each entry's pictures move to a
// band of sorting orders by its depth, keeping the order of its own parts within the band.
class RingDepthSorter : public Behaviour {
    SMASHWALL_COMPONENT(RingDepthSorter)
  public:
    static constexpr int BandSize = 100;

    CircleInstantiator* Ring = nullptr;
    int BaseOrder = 0;

    void LateUpdate() override;
    void RemapReferences(const CloneMap& map) override;

  private:
    struct Part {
        SpriteRenderer* renderer;
        int order; // its own sorting order within the entry
    };
    struct Entry {
        GameObject* object;
        std::vector<Part> parts;
        float z = 0;
    };
    void Collect();
    std::vector<Entry> _entries;
    std::vector<GameObject*> _collectedFrom;
    float _sortedAngle = 1e9f;
};
