#pragma once
#include "engine/math/Color.h"

#include <string>

enum class MaterialKind { Default, GreyScale, RedScale };

// A colour transform applied to a sprite's pixels when it is drawn. The transformed pixels are made
// once per sprite and material and then cached. Renderers and images hold `const Material*`;
// nullptr means the default look.
class Material {
  public:
    Material(std::string name, MaterialKind kind) : _name(std::move(name)), _kind(kind) {}

    const std::string& name() const { return _name; }
    MaterialKind kind() const { return _kind; }
    // The transform of one pixel (alpha is kept).
    Color Apply(Color c) const;

    static const Material* SpritesDefault();
    static const Material* GreyScale();
    static const Material* RedScale();

  private:
    std::string _name;
    MaterialKind _kind;
};
