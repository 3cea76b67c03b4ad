#pragma once
#include <initializer_list>
#include <string>
#include <string_view>

// A set of object layers (bit i = layer i), with the layer names of the project.
// Layers 0 "Default", 1 "TransparentFX", 2 "Ignore Raycast", 4 "Water" and 5 "UI" are named from the start;
// the game names the others with SetLayerName (names survive scene loads).
struct LayerMask {
    int value = 0;

    constexpr LayerMask() = default;
    constexpr LayerMask(int v) : value(v) {}
    constexpr operator int() const { return value; }
    constexpr bool Contains(int layer) const { return layer >= 0 && layer < 32 && (value >> layer) & 1; }

    static constexpr int Everything = ~0;

    static void SetLayerName(int layer, std::string name);
    static int NameToLayer(std::string_view name); // -1 when no layer has that name
    static std::string LayerToName(int layer);     // empty when unnamed
    static int GetMask(std::initializer_list<std::string_view> names);
};
