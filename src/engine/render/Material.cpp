/*
 * Recolours a sprite pixel or a tint by material kind, and hands out one shared instance of each
 * built-in material.
 */
#include "engine/render/Material.h"

#include "engine/math/Mathf.h"

namespace {
float Luminance(Color c) { return 0.299f * c.r + 0.587f * c.g + 0.114f * c.b; }
} // namespace

Color Material::Apply(Color c) const {
    switch (_kind) {
    case MaterialKind::Default:
        return c;
    case MaterialKind::GreyScale: {
        float l = Luminance(c);
        return {l, l, l, c.a};
    }
    case MaterialKind::RedScale: {
        // Dark parts stay visibly red, light parts go pink rather than white.
        float l = Luminance(c);
        // Black gives (0.3, 0, 0) and white gives (1, 0.25, 0.25).
        return {Mathf::Clamp01(0.3f + 0.7f * l), 0.25f * l, 0.25f * l, c.a};
    }
    }
    return c;
}

const Material* Material::SpritesDefault() {
    // Made on the first call and kept until exit, so callers may hold the pointer without owning
    // it.
    static const Material m("Sprites-Default", MaterialKind::Default);
    return &m;
}

const Material* Material::GreyScale() {
    static const Material m("GreyScale", MaterialKind::GreyScale);
    return &m;
}

const Material* Material::RedScale() {
    static const Material m("RedScale", MaterialKind::RedScale);
    return &m;
}
