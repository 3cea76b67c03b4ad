/*
 * Builds ready-made UI objects in code, each creator layering on a simpler one: buttons and
 * toggles start from CreateImage, which like CreateText starts from CreateRect. CreateRect needs a
 * non-null parent, since it takes the world and layer from it. The returned components belong to
 * objects created in the world, and callers can adjust them afterwards.
 */
#include "engine/ui/UiFactory.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"

Canvas* UiFactory::CreateCanvas(World& world, const std::string& name, Vector2 referenceResolution,
                                float matchWidthOrHeight, int sortingOrder) {
    GameObject* o = world.CreateObject(name);
    o->layer = 5; // the UI layer
    o->AddComponent<RectTransform>();
    auto* scaler = o->AddComponent<CanvasScaler>();
    scaler->uiScaleMode = ScaleMode::ScaleWithScreenSize;
    scaler->referenceResolution = referenceResolution;
    scaler->matchWidthOrHeight = matchWidthOrHeight;
    auto* canvas = o->AddComponent<Canvas>();
    canvas->sortingOrder = sortingOrder;
    // Runs last, once the scaler settings are in place, so the root has its size before children
    // are laid out against it.
    canvas->SyncRoot();
    return canvas;
}

EventSystem* UiFactory::CreateEventSystem(World& world) {
    return world.CreateObject("EventSystem")->AddComponent<EventSystem>();
}

RectTransform* UiFactory::CreateRect(const std::string& name, GameObject* parent, Vector2 position,
                                     Vector2 size) {
    GameObject* o = parent->world()->CreateObject(name, parent);
    // Copied once at creation, so elements built under a canvas from CreateCanvas get layer 5 all
    // the way down; a later change to the parent's layer does not follow.
    o->layer = parent->layer;
    auto* rt = o->AddComponent<RectTransform>();
    rt->anchoredPosition = position;
    rt->sizeDelta = size;
    // The fields were set directly, so the transform needs this to take up the position right
    // away.
    rt->Sync();
    return rt;
}

Image* UiFactory::CreateImage(const std::string& name, GameObject* parent, Vector2 position, Vector2 size,
                              const Sprite* sprite, Color color) {
    RectTransform* rt = CreateRect(name, parent, position, size);
    auto* img = rt->gameObject()->AddComponent<Image>();
    img->sprite = sprite;
    img->color = color;
    return img;
}

Text* UiFactory::CreateText(const std::string& name, GameObject* parent, Vector2 position, Vector2 size,
                            const std::string& text, int fontSize, Color color, TextAnchor alignment) {
    RectTransform* rt = CreateRect(name, parent, position, size);
    auto* t = rt->gameObject()->AddComponent<Text>();
    t->text = text;
    t->fontSize = fontSize;
    t->color = color;
    t->alignment = alignment;
    return t;
}

Button* UiFactory::CreateButton(const std::string& name, GameObject* parent, Vector2 position, Vector2 size,
                                const Sprite* sprite, Color color, const std::string& label, int fontSize,
                                Color labelColor) {
    Image* img = CreateImage(name, parent, position, size, sprite, color);
    auto* button = img->gameObject()->AddComponent<Button>();
    // Set explicitly, so the tint goes to this image without relying on the lookup in
    // Selectable::Awake.
    button->targetGraphic = img;
    if (!label.empty()) {
        Text* t = CreateText("Text", img->gameObject(), {0, 0}, size, label, fontSize, labelColor);
        // Replaces the fixed size passed above with full anchors, so the label keeps filling the
        // button if that is resized later.
        t->rectTransform()->Stretch();
    }
    return button;
}

Toggle* UiFactory::CreateToggle(const std::string& name, GameObject* parent, Vector2 position, Vector2 size,
                                const Sprite* background, const Sprite* checkmark, bool isOn) {
    Image* bg = CreateImage(name, parent, position, size, background);
    auto* toggle = bg->gameObject()->AddComponent<Toggle>();
    toggle->targetGraphic = bg;
    Image* mark = CreateImage("Checkmark", bg->gameObject(), {0, 0}, size, checkmark);
    // The mark covers the whole background, so it is taken out of raycasts and leaves touches to
    // the toggle's own image.
    mark->raycastTarget = false;
    mark->rectTransform()->Stretch();
    toggle->graphic = mark;
    // Must follow the assignment of `graphic`, or the tint would miss the mark; no listener is
    // called for the starting value.
    toggle->SetIsOnWithoutNotify(isOn);
    return toggle;
}
