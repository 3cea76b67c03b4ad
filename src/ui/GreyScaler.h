#pragma once
#include "engine/core/Behaviour.h"
#include "engine/time/Coroutine.h"

#include <string>
#include <vector>

class Image;
class Material;
class SpriteRenderer;

// Draws a picture (an avatar, ball or bat entry) in grey while `Grey` is set, and can flash it red.
// Every frame it gives its images and sprite renderers, and those of its active descendants, the grey
// material or their normal look, except the listed images and the objects with the listed names.
class GreyScaler : public Behaviour {
    SMASHWALL_COMPONENT(GreyScaler)
  public:
    static constexpr float FlashSeconds = 0.5f;

    bool Grey = false;
    const Material* GreyScaleMaterial = nullptr;
    const Material* RedScaleMaterial = nullptr;
    const Material* SpritesDefault = nullptr;
    std::vector<Image*> ExcludeImages;
    std::vector<std::string> ExcludedNames;

    const Material* _currMaterial = nullptr; // GreyScaleMaterial once created

    GreyScaler();

    void MakeGrey();
    void MakeColorful();
    void FlashRed();

    void Awake() override;
    void Start() override;
    void Update() override;
    void RemapReferences(const CloneMap& map) override;

  private:
    void Apply(const Material* imageMaterial, const Material* spriteMaterial);
    bool IsExcludedName(const std::string& name) const;
    Coroutine BackToGrey();
    // What to paint, exclusions left out, gathered again only when the components or the hierarchy
    // changed (the epochs it was gathered at) or the exclusions did (the copies it was gathered with), so a
    // frame neither allocates, walks the tree nor compares names.
    std::vector<Image*> _images;
    std::vector<SpriteRenderer*> _sprites;
    unsigned long _gatheredLive = ~0ul, _gatheredHierarchy = ~0ul;
    std::vector<Image*> _gatheredExcludeImages;
    std::vector<std::string> _gatheredExcludedNames;
};
