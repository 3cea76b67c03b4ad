/*
 * Turns one animated number into canvas opacity and sound volume. Clips reach it through a
 * registered float property whose setter calls SetValue, so animated writes are clamped and
 * applied at once.
 */
#include "app/FadeLevel.h"

#include "engine/animation/AnimationProperty.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"

void FadeLevel::RegisterProperty() {
    // A repeated call leaves the existing registration in place.
    if (AnimationProperties::Find(ValueProperty)) return;
    AnimationProperties::RegisterFloat<FadeLevel>(
        ValueProperty, [](const FadeLevel& f) { return f.value(); },
        [](FadeLevel& f, float v) { f.SetValue(v); });
}

// Applies the starting level, so the components match it before a clip writes anything.
void FadeLevel::Awake() { SetValue(_value); }

void FadeLevel::SetValue(float value) {
    _value = value < 0 ? 0 : (value > 1 ? 1 : value);
    if (CanvasGroup* group = GetComponent<CanvasGroup>()) group->alpha = _value;
    // With fullVolume 0.8 and a level of 0.5 the source plays at 0.4. Either component may be
    // absent.
    if (AudioSource* source = GetComponent<AudioSource>()) source->volume = fullVolume * _value;
}
