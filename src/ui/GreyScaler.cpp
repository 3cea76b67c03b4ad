/*
 * Switches the images and sprites under an object between a grey or red material and their normal
 * look. Update applies the state chosen by Grey every frame, through MakeGrey or MakeColorful, and
 * both end in Apply, which keeps the list of affected components. A direct call to either one
 * therefore lasts only until the next Update if Grey says otherwise.
 */
#include "ui/GreyScaler.h"

#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"

#include <algorithm>

GreyScaler::GreyScaler() {
    GreyScaleMaterial = Material::GreyScale();
    RedScaleMaterial = Material::RedScale();
    SpritesDefault = Material::SpritesDefault();
}

void GreyScaler::Awake() { _currMaterial = GreyScaleMaterial; }

void GreyScaler::Start() {
    if (Grey) MakeGrey();
}

void GreyScaler::Update() {
    if (Grey)
        MakeGrey();
    else
        MakeColorful();
}

void GreyScaler::MakeGrey() { Apply(_currMaterial, _currMaterial); }

void GreyScaler::MakeColorful() { Apply(nullptr, SpritesDefault); }

// Only changes the material that MakeGrey uses, so the red shows while Grey is set and at the next
// Update.
void GreyScaler::FlashRed() {
    _currMaterial = RedScaleMaterial;
    StartCoroutine(BackToGrey());
}

Coroutine GreyScaler::BackToGrey() {
    co_await WaitForSeconds(FlashSeconds);
    _currMaterial = GreyScaleMaterial;
}

bool GreyScaler::IsExcludedName(const std::string& name) const {
    return std::find(ExcludedNames.begin(), ExcludedNames.end(), name) != ExcludedNames.end();
}

void GreyScaler::Apply(const Material* imageMaterial, const Material* spriteMaterial) {
    // Searching the children each frame would be costly, so the lists are kept until a component
    // or hierarchy epoch or one of the exclusion lists changes. The raw pointers in them are valid
    // only under that condition.
    if (_gatheredLive != Component::liveEpoch() || _gatheredHierarchy != Transform::hierarchyEpoch() ||
        _gatheredExcludeImages != ExcludeImages || _gatheredExcludedNames != ExcludedNames) {
        _images.clear();
        gameObject()->GetComponentsInChildren(_images);
        std::erase_if(_images, [this](Image* image) {
            return std::find(ExcludeImages.begin(), ExcludeImages.end(), image) != ExcludeImages.end() ||
                   IsExcludedName(image->gameObject()->name);
        });
        _sprites.clear();
        gameObject()->GetComponentsInChildren(_sprites);
        std::erase_if(_sprites, [this](SpriteRenderer* r) { return IsExcludedName(r->gameObject()->name); });
        _gatheredLive = Component::liveEpoch();
        _gatheredHierarchy = Transform::hierarchyEpoch();
        _gatheredExcludeImages = ExcludeImages;
        _gatheredExcludedNames = ExcludedNames;
    }
    for (Image* image : _images)
        image->SetMaterial(imageMaterial);
    for (SpriteRenderer* r : _sprites)
        r->SetMaterial(spriteMaterial);
}

// Replaces the pointers in place, so a clone excludes its own images and not the original's.
void GreyScaler::RemapReferences(const CloneMap& map) {
    for (Image*& image : ExcludeImages)
        map.Remap(image);
}
