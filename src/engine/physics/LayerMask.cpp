/*
 * Keeps one program-wide table of 32 layer names and turns names into layer numbers and bit masks.
 */
#include "engine/physics/LayerMask.h"

#include "engine/system/StaticReset.h"

#include <array>

namespace {
std::array<std::string, 32> DefaultNames() {
    std::array<std::string, 32> n;
    n[0] = "Default";
    n[1] = "TransparentFX";
    n[2] = "Ignore Raycast";
    n[4] = "Water";
    n[5] = "UI";
    return n;
}
// Built on first use, so names can already be read or set during static initialisation.
std::array<std::string, 32>& Names() {
    static std::array<std::string, 32> names = DefaultNames();
    return names;
}
StaticReset::Entry g_reset([] { Names() = DefaultNames(); });
} // namespace

void LayerMask::SetLayerName(int layer, std::string name) {
    if (layer >= 0 && layer < 32) Names()[size_t(layer)] = std::move(name);
}

int LayerMask::NameToLayer(std::string_view name) {
    // Unnamed layers hold empty strings, so without this check an empty name would match the first
    // unnamed layer.
    if (name.empty()) return -1;
    for (int i = 0; i < 32; ++i)
        if (Names()[size_t(i)] == name) return i;
    return -1;
}

std::string LayerMask::LayerToName(int layer) {
    return layer >= 0 && layer < 32 ? Names()[size_t(layer)] : std::string();
}

int LayerMask::GetMask(std::initializer_list<std::string_view> names) {
    int mask = 0;
    // Unknown names add nothing; "Water" and "UI" give 16 + 32 = 48.
    for (std::string_view n : names)
        if (int l = NameToLayer(n); l >= 0) mask |= 1 << l;
    return mask;
}
