#pragma once
#include "engine/core/Behaviour.h"

// Scene art: a 0..1 level that animation clips drive (property "FadeLevel.value") and that this
// component writes to its object's canvas group alpha and audio source volume. Used by the fade
// overlays and the home screen's music fade.
class FadeLevel : public Behaviour {
    SMASHWALL_COMPONENT(FadeLevel)
  public:
    static constexpr const char* ValueProperty = "FadeLevel.value";

    // Volume of the audio source at level 1.
    float fullVolume = 1;

    float value() const { return _value; }
    void SetValue(float value);

    // Makes the property known to the animation system; call before building a clip that uses it.
    static void RegisterProperty();

    void Awake() override;

  private:
    float _value = 1;
};
