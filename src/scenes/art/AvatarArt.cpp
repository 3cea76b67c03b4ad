/*
 * Draws the five body parts of each avatar in a table, where a row picks a style and colours for
 * each feature. LookOf is the way in: it finds the avatar's row and asks for legs, torso, head,
 * arm and hand, or falls back to the first player's standard art when there is no row. Each part
 * is drawn once and then found again by its name, which begins with the row's key. Within a part
 * later shapes cover earlier ones, so the order of drawing calls matters throughout. The figures
 * look towards +x, so faces, toes and cap peaks point right.
 */
#include "scenes/art/AvatarArt.h"

#include "engine/render/Sprite.h"
#include "scenes/art/RallyArt.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

namespace AvatarArt {
namespace {

constexpr float Ppu = RallyArt::PixelsPerUnit;
// Most shapes are drawn twice, first a little larger in this colour and then in their own, which
// leaves a dark rim.
constexpr Color Outline = Color::Rgb(0x1B1B25);

// Pixel sizes of the parts, as the default avatar's.
constexpr int LegsW = 102, LegsH = 96;
// The drawing code below places many details by fixed pixel numbers, so changing a size here moves
// the outlines but not those details.
constexpr int TorsoW = 102, TorsoH = 102;
constexpr int ArmW = 49, ArmH = 20;
constexpr int HandD = 30;
// The head canvas leaves room around the face; the pivot puts the face where the default head has it.
constexpr int HeadW = 150, HeadH = 160;
// Centre and radius of the face disc, on which the head's features are based. The canvas leaves
// 160 - 66 - 35 = 59 pixels above the disc; the tallest feature, the banana ears, reaches about
// 159, so there is hardly any room to raise the face or lengthen the ears.
constexpr float FaceX = 66, FaceY = 66, FaceR = 35;
// Expressed as a fraction of the canvas: 67.92 / 150 = 0.453 and 73.68 / 160 = 0.461. Because it
// is derived from the face's centre, the head stays in place on the body when the canvas is
// enlarged or the face moved in it.
constexpr Vector2 HeadPivot{(FaceX + 1.92f) / HeadW, (FaceY + 7.68f) / HeadH};

enum class Hair { None, Spiky, Tufts, Slick, Mohawk, Afro, Pompadour, FlatTop, Parted, Wild, Short };
// Some hats reach beyond HeadTop: Helmet also adds a shell in HeadBack and replaces the face and
// eyes, Hood recolours the face, and Wraps is drawn wholly in Face.
enum class Hat {
    None,
    Cap,
    Pointy,
    TopHat,
    Tricorn,
    Helmet,
    Hood,
    Halo,
    Headband,
    Antenna,
    Antennae,
    Wraps,
    Bolts
};
// Mouse and Banana stand behind the head and are drawn in HeadBack; Normal, Floppy and Pointy lie
// on its side and are drawn in Face.
enum class Ears { None, Normal, Pointy, Mouse, Floppy, Banana };
enum class Eyes { Dot, Shades, Mask, Patch, Visor, Five, Glasses, Monocle, Glow, Liner };
enum class Nose { None, Skin, Button, Snout, Pink };
enum class Mouth { None, Smile, Grin, Fangs, BuckTeeth, Tongue, Beard, Moustache, Stitch, Grill };
// Chiefly the torso's decoration, but it shapes other parts too: Wraps also bands the face and the
// legs, Leopard marks the legs, and Whistle gives the trousers a stripe.
enum class Emblem {
    Bolt,
    Hoodie,
    Robe,
    Belt,
    Cape,
    Anarchy,
    Heart,
    Wings,
    Whistle,
    Panel,
    Waistcoat,
    Collar,
    Sash,
    HStripes,
    Star,
    Patch,
    Leopard,
    Chain,
    Wraps,
    Flowers,
    Suit,
    Zero,
    VStripes
};
// Besides the hand itself this decides the forearm in Arm: Bare shows the skin colour and the
// other kinds show handColor.
enum class Hand { Bare, Glove, Paw, Metal, Wrapped };

// One avatar's recipe. The table fills these fields by position, and since the colours share one
// type, two swapped colours would still compile; keep the order of the fields and the table's
// columns in step. A colour of 0 stands where the chosen style does not read it. It is not a
// marker for "none": a style that did read it would draw black.
struct Row {
    PlayerAvatar avatar;
    // Must be unique in the table. The parts are looked up by this key plus a suffix such as
    // "_head", so with a shared key the avatar drawn first would lend its parts to the other.
    const char* key; // sprite names begin with it
    uint32_t skin;
    Hair hair;
    uint32_t hairColor;
    Hat hat;
    uint32_t hatColor;
    uint32_t hatTrim;
    Ears ears;
    Eyes eyes;
    // What it colours depends on the style: the pupil for Dot, the lenses for Shades, the cloth
    // for Mask and the light for Visor and Glow. Patch does not use it.
    uint32_t eyeColor;
    Nose nose;
    Mouth mouth;
    uint32_t beardColor;
    uint32_t shirt;
    Emblem emblem;
    uint32_t emblemColor;
    // Also used for the corner piece that the Heart emblem draws at the neck.
    uint32_t sleeve;
    Hand hand;
    // The hand is painted in this colour for Bare as well, while the forearm then takes skin. The
    // two match because each Bare row repeats its skin colour here.
    uint32_t handColor;
    uint32_t pants;
    uint32_t shoe;
    uint32_t sole;
};

using P = PlayerAvatar;
// clang-format off
constexpr std::array<Row, 23> Rows{{
    //  avatar              key          skin      hair            hairCol   hat            hatCol    trim      ears          eyes           eyeCol    nose          mouth              beard     shirt     emblem              emblemCol sleeve    hand          handCol   pants     shoe      sole
    {P::WhackBoy,          "whackboy",  0xF2C29B, Hair::Spiky,    0xFFCF33, Hat::None,     0,        0,        Ears::Normal, Eyes::Dot,     0x1B1B25, Nose::Skin,   Mouth::Grin,       0,        0xFF7A1A, Emblem::Bolt,      0xFFE14D, 0xFF7A1A, Hand::Bare,   0xF2C29B, 0x3B5BA5, 0xFFFFFF, 0xFF7A1A},
    {P::CalamityRodent,    "rodent",    0x9AA0A8, Hair::None,     0,        Hat::None,     0,        0,        Ears::Mouse,  Eyes::Dot,     0x1B1B25, Nose::Pink,   Mouth::BuckTeeth,  0,        0x7B3FE4, Emblem::Hoodie,    0xC9B6FF, 0x7B3FE4, Hand::Paw,    0x9AA0A8, 0x4A4A5A, 0xFFB6C8, 0x9AA0A8},
    {P::EternalEzekiel,    "ezekiel",   0xEFC6A6, Hair::Tufts,    0xEDEDED, Hat::None,     0,        0,        Ears::Normal, Eyes::Glasses, 0x1B1B25, Nose::Skin,   Mouth::Beard,      0xF4F4F4, 0x8A5A3C, Emblem::Robe,      0xD9B36C, 0x8A5A3C, Hand::Bare,   0xEFC6A6, 0x6B4A32, 0x5A3A22, 0x3A2614},
    {P::EveningElf,        "elf",       0xF5D0B0, Hair::Short,    0xF2D16B, Hat::Pointy,   0x2E3A8C, 0xFFE066, Ears::Pointy, Eyes::Dot,     0x1B1B25, Nose::Button, Mouth::Smile,      0,        0x2BB39A, Emblem::Belt,      0xFFD24A, 0x2BB39A, Hand::Bare,   0xF5D0B0, 0x3A2E5C, 0x8A4B2A, 0x5A3018},
    {P::CountEdward,       "count",     0xDCDCEB, Hair::Slick,    0x1A1A22, Hat::None,     0,        0,        Ears::Pointy, Eyes::Dot,     0xB01030, Nose::Skin,   Mouth::Fangs,      0,        0x1E1E26, Emblem::Cape,      0xC0142C, 0x1E1E26, Hand::Glove,  0xFFFFFF, 0x1E1E26, 0x111111, 0x444444},
    {P::AnarchyGirl,       "anarchy",   0xF3CDB8, Hair::Mohawk,   0xFF3FA4, Hat::None,     0,        0,        Ears::Normal, Eyes::Liner,   0x1B1B25, Nose::Button, Mouth::Smile,      0,        0x26262E, Emblem::Anarchy,   0xFF3FA4, 0x26262E, Hand::Bare,   0xF3CDB8, 0x3A2B4A, 0x111111, 0xFF3FA4},
    {P::CaptainFriendship, "captain",   0xF2C29B, Hair::Parted,   0x6B3A1E, Hat::None,     0,        0,        Ears::Normal, Eyes::Mask,    0x1F5FD0, Nose::Skin,   Mouth::Grin,       0,        0xFFD02A, Emblem::Heart,     0xE8304A, 0xE8304A, Hand::Glove,  0xE8304A, 0x1F5FD0, 0xE8304A, 0x9E1E30},
    {P::EntropyAngel,      "angel",     0xF7D9C4, Hair::Short,    0xFFF1A8, Hat::Halo,     0xFFD24A, 0,        Ears::Normal, Eyes::Dot,     0x3A6BD0, Nose::Button, Mouth::Smile,      0,        0xF4F4FF, Emblem::Wings,     0xFFD24A, 0xF4F4FF, Hand::Bare,   0xF7D9C4, 0xE2E2F2, 0xFFD24A, 0xC9A030},
    {P::CoachCaleb,        "coach",     0xC98E66, Hair::None,     0,        Hat::Cap,      0x1E8A4C, 0xFFFFFF, Ears::Normal, Eyes::Dot,     0x1B1B25, Nose::Skin,   Mouth::Moustache,  0x4A2E1C, 0xD8302F, Emblem::Whistle,   0xC8CCD4, 0xD8302F, Hand::Bare,   0xC98E66, 0x2A2A2A, 0xFFFFFF, 0x1E8A4C},
    {P::WhackBorg,         "borg",      0xA7B4C2, Hair::None,     0,        Hat::Antenna,  0x6F7C8C, 0xFF2A2A, Ears::None,   Eyes::Visor,   0xFF2A2A, Nose::None,   Mouth::Grill,      0,        0x6F7C8C, Emblem::Panel,     0x3AE0FF, 0x6F7C8C, Hand::Metal,  0xA7B4C2, 0x4E5866, 0x2F3640, 0x3AE0FF},
    {P::OpulentOliver,     "oliver",    0xF2C9A8, Hair::Short,    0x8A5A2B, Hat::TopHat,   0x16161C, 0xD4AF37, Ears::Normal, Eyes::Monocle, 0x1B1B25, Nose::Skin,   Mouth::Moustache,  0x6B3E1E, 0x5B2A86, Emblem::Waistcoat, 0xD4AF37, 0x5B2A86, Hand::Glove,  0xFFFFFF, 0x2B1A40, 0x111111, 0xD4AF37},
    {P::FluffyDog,         "dog",       0xC68B4E, Hair::None,     0,        Hat::None,     0,        0,        Ears::Floppy, Eyes::Dot,     0x1B1B25, Nose::Snout,  Mouth::Tongue,     0,        0xE8C9A0, Emblem::Collar,    0xD8302F, 0xC68B4E, Hand::Paw,    0xC68B4E, 0xC68B4E, 0xE8C9A0, 0x7A4E2A},
    {P::NinjaNeil,         "ninja",     0xF0C29E, Hair::None,     0,        Hat::Hood,     0x1C1C24, 0xD8302F, Ears::None,   Eyes::Dot,     0x1B1B25, Nose::None,   Mouth::None,       0,        0x1C1C24, Emblem::Sash,      0xD8302F, 0x1C1C24, Hand::Glove,  0x2C2C36, 0x1C1C24, 0x2C2C34, 0x111111},
    {P::PirateJack,        "pirate",    0xE0A878, Hair::None,     0,        Hat::Tricorn,  0x1B1B22, 0xFFFFFF, Ears::Normal, Eyes::Patch,   0x1B1B25, Nose::Skin,   Mouth::Beard,      0x2B1A12, 0xFFFFFF, Emblem::HStripes,  0xD8302F, 0xD8302F, Hand::Bare,   0xE0A878, 0x3A2A1E, 0x2A1A10, 0x111111},
    {P::FiveEyes,          "fiveeyes",  0x7CD35A, Hair::None,     0,        Hat::Antennae, 0x7CD35A, 0xFF4FD8, Ears::None,   Eyes::Five,    0x1B1B25, Nose::None,   Mouth::Grin,       0,        0x8E44D8, Emblem::Star,      0x3AF0FF, 0x8E44D8, Hand::Bare,   0x7CD35A, 0x3A2A6A, 0x3AF0FF, 0x1E8AA0},
    {P::BuzzArmstrong,     "buzz",      0xF2C29B, Hair::None,     0,        Hat::Helmet,   0xF4F4F4, 0x2A4C8C, Ears::None,   Eyes::Dot,     0x1B1B25, Nose::None,   Mouth::None,       0,        0xEDEDED, Emblem::Patch,     0x2A5CC8, 0xEDEDED, Hand::Glove,  0xF4F4F4, 0xE0E0E0, 0xBFBFBF, 0x6A6A6A},
    {P::JungleJumper,      "jungle",    0xC98E5E, Hair::Wild,     0x5A3A1E, Hat::Headband, 0x3FA34D, 0x7BD67F, Ears::Normal, Eyes::Dot,     0x1B1B25, Nose::Skin,   Mouth::Grin,       0,        0xE8A33A, Emblem::Leopard,   0x5A3A1E, 0xC98E5E, Hand::Bare,   0xC98E5E, 0xE8A33A, 0xC98E5E, 0x9A6A40},
    {P::LeroyB,            "leroy",     0x7A4A2C, Hair::Afro,     0x1E140E, Hat::Headband, 0xFFFFFF, 0xFFD02A, Ears::Normal, Eyes::Dot,     0x1B1B25, Nose::Skin,   Mouth::Grin,       0,        0x6A2BA0, Emblem::Chain,     0xD4AF37, 0x7A4A2C, Hand::Bare,   0x7A4A2C, 0x6A2BA0, 0xFFFFFF, 0xFFD02A},
    {P::MummyMia,          "mummy",     0xE8DCC0, Hair::None,     0,        Hat::Wraps,    0xC9BB98, 0,        Ears::None,   Eyes::Glow,    0xFFE14D, Nose::None,   Mouth::None,       0,        0xE8DCC0, Emblem::Wraps,     0xC9BB98, 0xE8DCC0, Hand::Wrapped,0xE8DCC0, 0xE8DCC0, 0xC9BB98, 0x8A7A5A},
    {P::PlayBoy,           "playboy",   0xF2C29B, Hair::Pompadour,0x2A1A10, Hat::None,     0,        0,        Ears::Normal, Eyes::Shades,  0x111111, Nose::Skin,   Mouth::Grin,       0,        0xFF5FA2, Emblem::Flowers,   0xFFF27A, 0xFF5FA2, Hand::Bare,   0xF2C29B, 0xF4F4F4, 0x8A5A2B, 0x3A2614},
    {P::FrankFooter,       "frank",     0x8FC27A, Hair::FlatTop,  0x1A1A1A, Hat::Bolts,    0x9AA0A8, 0,        Ears::Normal, Eyes::Dot,     0x1B1B25, Nose::Skin,   Mouth::Stitch,     0,        0x3A3A44, Emblem::Suit,      0x5A5A66, 0x3A3A44, Hand::Bare,   0x8FC27A, 0x2A2A30, 0x111111, 0x333333},
    {P::ZeroErrors,        "zero",      0xF2C29B, Hair::Parted,   0x6B4226, Hat::None,     0,        0,        Ears::Normal, Eyes::Glasses, 0x1B1B25, Nose::Skin,   Mouth::Smile,      0,        0x2E6FD8, Emblem::Zero,      0xFFFFFF, 0xFFFFFF, Hand::Bare,   0xF2C29B, 0x8A7A5A, 0x5A3A22, 0x2A1A10},
    {P::BananaEars,        "banana",    0xE8C49A, Hair::Short,    0x8A5A2E, Hat::None,     0,        0,        Ears::Banana, Eyes::Dot,     0x1B1B25, Nose::Button, Mouth::Grin,       0,        0x3FB8E8, Emblem::VStripes,  0xFFE135, 0x3FB8E8, Hand::Bare,   0xE8C49A, 0x2A4C8C, 0xFFE135, 0xB89A20},
}};
// clang-format on

Color C(uint32_t hex) { return Color::Rgb(hex); }
// Scales the colour and keeps its alpha. A factor above 1 brightens instead, as the Sash emblem
// does with 1.5; the result is not clamped, so that suits dark colours.
Color Shade(Color c, float f = 0.78f) { return {c.r * f, c.g * f, c.b * f, c.a}; }
// Moves each channel part of the way to white: with 0.35, a channel of 0.2 becomes 0.2 + 0.8 *
// 0.35 = 0.48. Unlike a Shade factor above 1, this works on black and cannot pass 1 while f is at
// most 1.
Color Light(Color c, float f = 0.35f) {
    return {c.r + (1 - c.r) * f, c.g + (1 - c.g) * f, c.b + (1 - c.b) * f, c.a};
}

// Gives the parts one common scale. The pivot is the middle unless the caller says otherwise, as
// Head and Arm do.
const Sprite* Make(const std::string& name, const SpriteRecipe& r, Vector2 pivot = {0.5f, 0.5f}) {
    return Sprite::Create(name, r, Ppu, pivot);
}

// Ten corners 36 degrees apart, starting straight up and going round, with even ones at the outer
// radius and odd ones at 0.45 of it. For outer = 22 the inner corners lie 9.9 from the centre.
void Star(SpriteRecipe& r, float cx, float cy, float outer, Color c) {
    std::vector<Vector2> pts;
    for (int i = 0; i < 10; ++i) {
        float a = 3.14159265f / 2 + float(i) * 3.14159265f / 5;
        float rad = i % 2 ? outer * 0.45f : outer;
        pts.push_back({cx + rad * std::cos(a), cy + rad * std::sin(a)});
    }
    r.Polygon(pts, c);
}

// --- head -----------------------------------------------------------------------------------------

// What goes behind the face: long hair, big ears, the back of hats.
void HeadBack(SpriteRecipe& r, const Row& a) {
    // Drawn before the face, whose disc then hides the inner part of these shapes, so they need no
    // exact edge against the head.
    const float x = FaceX, y = FaceY, R = FaceR;
    Color hair = C(a.hairColor);
    switch (a.hair) {
    // The centre lies up and to the left of the face's, which puts the bulk of the hair at the
    // back. With radius 57 around (60, 80) it comes within 3 pixels of the canvas's left edge.
    case Hair::Afro:
        r.Circle(x - 6, y + 14, R + 22, Outline).Circle(x - 6, y + 14, R + 19, hair);
        break;
    case Hair::Wild:
        r.Ellipse(x - 14, y - 2, R + 10, R + 16, Outline).Ellipse(x - 14, y - 2, R + 7, R + 13, hair);
        break;
    default:
        break;
    }
    switch (a.ears) {
    case Ears::Mouse:
        // The factors are in face radii, so the ears are centred at x = 46.75 and 78.25, both at y
        // = 99.25. The face disc covers their lower edge.
        for (float dx : {-0.55f, 0.35f}) {
            r.Circle(x + dx * R, y + R * 0.95f, 21, Outline).Circle(x + dx * R, y + R * 0.95f, 18, C(a.skin));
            r.Circle(x + dx * R, y + R * 0.95f, 11, C(0xF5A6B8));
        }
        break;
    case Ears::Banana:
        // Two fat bananas standing up from the head, curved towards the wall.
        for (float dx : {-0.55f, 0.2f}) {
            // The foot of each banana is at y = 85.25, inside the face disc, so the join is
            // hidden. The tip is 72 higher, at 157.25 on a canvas of 160.
            float bx = x + dx * R, by = y + R * 0.55f;
            std::vector<Vector2> outer{{bx - 14, by},     {bx - 18, by + 26}, {bx - 10, by + 52},
                                       {bx + 8, by + 70}, {bx + 18, by + 72}, {bx + 14, by + 58},
                                       {bx + 6, by + 34}, {bx + 10, by}};
            r.Polygon(outer, Outline);
            std::vector<Vector2> inner{{bx - 10, by + 3},  {bx - 14, by + 26}, {bx - 6, by + 50},
                                       {bx + 10, by + 66}, {bx + 12, by + 59}, {bx + 2, by + 34},
                                       {bx + 6, by + 3}};
            r.Polygon(inner, C(0xFFE135));
            r.Line({bx - 6, by + 22}, {bx + 2, by + 52}, 3, C(0xE0B21E));
            r.Circle(bx + 15, by + 70, 4, C(0x5A3A1E));
        }
        break;
    default:
        break;
    }
    // The helmet's shell goes behind the head; Face adds the visor and HeadTop the rim, so these
    // three places must agree on its centre and size.
    if (a.hat == Hat::Helmet)
        r.Circle(x + 2, y + 4, R + 16, Outline).Circle(x + 2, y + 4, R + 13, C(a.hatColor));
}

// Draws the head's disc with the ears and bandages that lie on it. It must come before the nose,
// eyes and mouth, which are painted on top.
void Face(SpriteRecipe& r, const Row& a) {
    const float x = FaceX, y = FaceY, R = FaceR;
    Color skin = C(a.skin);
    // The early return skips the disc, the ears and the bandages. EyesOf makes the same test, but
    // Nose and MouthOf do not, so a row with a helmet has to choose None for both.
    if (a.hat == Hat::Helmet) {
        // The visor hides the face: dark glass with the sky in it.
        r.Ellipse(x + 10, y + 2, R * 0.92f, R * 0.78f, Outline);
        r.Ellipse(x + 10, y + 2, R * 0.85f, R * 0.7f, C(a.hatTrim));
        r.Ellipse(x + 20, y + 12, R * 0.3f, R * 0.18f, Color::white().WithAlpha(0.7f));
        r.Circle(x - R * 0.75f, y - 2, 7, Shade(C(a.hatColor), 0.8f));
        return;
    }
    // Under a hood only a band around the eyes shows.
    r.Circle(x, y, R + 4, Outline).Circle(x, y, R, a.hat == Hat::Hood ? C(a.hatColor) : skin);
    // The strip of skin runs from y = 62 to 84 and from x = 55.5 to about 100, just inside the
    // disc's right edge at 101. The eye, centred at (81.75, 74), falls inside it.
    if (a.hat == Hat::Hood) r.RoundedRect(x - R * 0.3f, y - 4, R * 1.28f, 22, 9, skin);
    switch (a.ears) {
    case Ears::Normal:
        r.Circle(x - R * 0.55f, y, 10, Shade(skin, 0.86f));
        break;
    case Ears::Floppy: // hanging down the side of the head
        r.Ellipse(x - R * 0.55f, y - 4, 15, 29, Outline)
            .Ellipse(x - R * 0.55f, y - 4, 12, 26, Shade(skin, 0.6f));
        break;
    // The dark triangle comes first and the skin triangle is pulled in from it at each corner,
    // which leaves the rim. The tip points back and up.
    case Ears::Pointy:
        r.Polygon({{x - R * 0.45f, y + 8}, {x - R * 1.25f, y + 24}, {x - R * 0.55f, y - 8}}, Outline);
        r.Polygon({{x - R * 0.48f, y + 5}, {x - R * 1.1f, y + 20}, {x - R * 0.56f, y - 5}},
                  Shade(skin, 0.9f));
        break;
    default:
        break;
    }
    // Seven slanted bands, 10 pixels apart and 6 pixels higher at the right end. Either the hat or
    // the emblem brings them on, but their colour is the hat's, so a row using just the emblem
    // still has to set hatColor. Being drawn here, they stay under the eyes.
    if (a.hat == Hat::Wraps || a.emblem == Emblem::Wraps) {
        for (int i = -3; i <= 3; ++i) {
            float yy = y + float(i) * 10;
            r.Line({x - R * 0.9f, yy - 3}, {x + R * 0.95f, yy + 3}, 3, C(a.hatColor));
        }
    }
}

// The function has the same name as the enum and hides it as a plain name. Nose::Skin still works
// because the language looks for types and namespaces in front of "::", but declaring a variable
// of the type after this point would need "enum Nose".
void Nose(SpriteRecipe& r, const Row& a) {
    const float x = FaceX, y = FaceY, R = FaceR;
    Color skin = C(a.skin);
    switch (a.nose) {
    case Nose::Skin:
        r.Circle(x + R * 0.95f, y - 4, 9, skin);
        break;
    case Nose::Button:
        r.Circle(x + R * 0.92f, y - 2, 6, Shade(skin, 0.9f));
        break;
    // The muzzle is drawn with its rim first and the dark tip last, so the tip sits on the front
    // of it. The centre at 0.8 of the radius lets it stick out beyond the face.
    case Nose::Snout:
        r.Ellipse(x + R * 0.8f, y - 10, 20, 13, Outline)
            .Ellipse(x + R * 0.8f, y - 10, 18, 11, Light(skin, 0.4f));
        r.Circle(x + R * 1.25f, y - 5, 7, Outline);
        break;
    case Nose::Pink:
        r.Ellipse(x + R * 0.85f, y - 6, 14, 9, Light(skin, 0.25f));
        r.Circle(x + R * 1.2f, y - 4, 5, C(0xF57A9A));
        // Two whiskers fan out from the muzzle: the lower one runs level at y - 10, and the upper
        // one climbs from y - 4 to y + 2.
        for (float dy : {-4.0f, 2.0f})
            r.Line({x + R * 0.7f, y - 6 + dy}, {x + R * 1.35f, y - 2 + dy * 2}, 1.5f, Outline);
        break;
    case Nose::None:
        break;
    }
}

// Draws a single eye for most styles, since the head is seen turned to the right. Leaves out the
// helmet, whose visor would otherwise get an eye on top of it.
void EyesOf(SpriteRecipe& r, const Row& a) {
    const float x = FaceX, y = FaceY, R = FaceR;
    if (a.hat == Hat::Helmet) return;
    Color eye = C(a.eyeColor);
    // Works out at (81.75, 74), in the front half of the face. Most styles are built around this
    // point, so moving it carries their rims, straps and lashes along.
    float ex = x + R * 0.45f, ey = y + 8;
    // A pupil with a white glint up and to the right. The glint's offset and radius are fractions
    // of the pupil's, and its far edge is about 0.81 of the radius out, so it stays inside at any
    // size.
    auto dot = [&](float px, float py, float rad) {
        r.Circle(px, py, rad, eye);
        r.Circle(px + rad * 0.3f, py + rad * 0.35f, rad * 0.35f, Color::white());
    };
    switch (a.eyes) {
    case Eyes::Dot:
        dot(ex, ey, 7);
        break;
    case Eyes::Liner:
        r.Polygon({{ex - 12, ey + 4}, {ex + 10, ey + 8}, {ex + 12, ey - 2}, {ex - 8, ey - 6}}, Outline);
        dot(ex, ey, 6);
        r.Line({ex + 8, ey + 6}, {ex + 16, ey + 12}, 2.5f, Outline); // lash
        break;
    case Eyes::Shades:
        r.RoundedRect(x + R * 0.05f, ey - 8, R * 1.1f, 17, 6, eye);
        r.Line({x - R * 0.5f, ey + 4}, {x + R * 0.1f, ey + 4}, 3, eye);
        r.Line({x + R * 0.3f, ey + 4}, {x + R * 0.7f, ey + 4}, 2, Color::white().WithAlpha(0.6f));
        break;
    // Here eyeColor is the cloth. The eye is a plain white oval laid over it, and the triangle to
    // the left is the knot's tail behind the head.
    case Eyes::Mask:
        r.RoundedRect(x - R * 0.3f, ey - 10, R * 1.4f, 22, 10, eye);
        r.Polygon({{x - R * 0.3f, ey}, {x - R * 0.75f, ey + 12}, {x - R * 0.65f, ey - 6}}, eye);
        r.Ellipse(ex, ey, 8, 6, Color::white());
        break;
    case Eyes::Patch:
        r.Line({x - R * 0.6f, y + R * 0.6f}, {x + R * 0.8f, ey - 6}, 3, Outline);
        r.Ellipse(ex, ey, 10, 9, Outline);
        break;
    case Eyes::Visor:
        r.RoundedRect(x - R * 0.1f, ey - 8, R * 1.15f, 16, 7, Outline);
        r.RoundedRect(x - R * 0.05f, ey - 5, R * 1.05f, 10, 5, eye);
        r.Ellipse(ex + 6, ey, 6, 3, Light(eye, 0.7f));
        break;
    // The first entry names its type and the plain lists after it are read as the same type. Each
    // holds an offset in face radii and a pupil radius in pixels. The white is 2 pixels larger
    // than the pupil, which sits 1 pixel to the right so that the eyes look ahead.
    case Eyes::Five:
        for (auto [dx, dy, rad] : {std::array<float, 3>{0.45f, 0.3f, 6},
                                   {0.15f, 0.55f, 5},
                                   {0.7f, 0.6f, 5},
                                   {0.05f, 0.1f, 4.5f},
                                   {0.75f, 0.05f, 4.5f}}) {
            r.Circle(x + dx * R, y + dy * R, rad + 2, Color::white());
            dot(x + dx * R + 1, y + dy * R, rad);
        }
        break;
    case Eyes::Glasses:
        dot(ex, ey, 5);
        r.Ring(ex, ey, 11, 3.5f, Outline);
        r.Line({ex - 11, ey + 2}, {x - R * 0.5f, ey + 6}, 3, Outline);
        break;
    // The ring has the same radius as the Glasses rim, but a chain hangs from it instead of an arm
    // running back to the ear.
    case Eyes::Monocle:
        dot(ex, ey, 6);
        r.Ring(ex, ey, 11, 3, C(0xD4AF37));
        r.Line({ex - 4, ey - 11}, {ex - 14, ey - 34}, 1.5f, C(0xD4AF37));
        break;
    case Eyes::Glow:
        r.Ellipse(ex, ey, 10, 7, Outline);
        r.Ellipse(ex, ey, 6, 4, eye);
        break;
    }
}

// Runs after the nose and eyes, so a beard or moustache covers what it overlaps. The beard colour
// is read in the Beard and Moustache styles.
void MouthOf(SpriteRecipe& r, const Row& a) {
    const float x = FaceX, y = FaceY, R = FaceR;
    Color beard = C(a.beardColor);
    // The common mouth line, from (73, 50.25) to (88.75, 52.7). It lies in the front half of the
    // face and rises slightly towards the front.
    Vector2 from{x + R * 0.2f, y - R * 0.45f}, to{x + R * 0.65f, y - R * 0.38f};
    switch (a.mouth) {
    case Mouth::Smile:
        r.Line(from, to, 4, Outline);
        break;
    // An open mouth: the dark triangle first, then a flatter white one inside its upper part for
    // the teeth, which leaves dark around and below them.
    case Mouth::Grin:
        r.Polygon(
            {{x + R * 0.1f, y - R * 0.35f}, {x + R * 0.8f, y - R * 0.3f}, {x + R * 0.55f, y - R * 0.62f}},
            Outline);
        r.Polygon(
            {{x + R * 0.2f, y - R * 0.38f}, {x + R * 0.72f, y - R * 0.34f}, {x + R * 0.6f, y - R * 0.44f}},
            Color::white());
        break;
    case Mouth::Fangs:
        r.Line(from, to, 4, Outline);
        r.Polygon(
            {{x + R * 0.3f, y - R * 0.45f}, {x + R * 0.4f, y - R * 0.45f}, {x + R * 0.35f, y - R * 0.7f}},
            Color::white());
        r.Polygon(
            {{x + R * 0.52f, y - R * 0.42f}, {x + R * 0.62f, y - R * 0.42f}, {x + R * 0.57f, y - R * 0.67f}},
            Color::white());
        break;
    case Mouth::BuckTeeth:
        r.Line(from, to, 3, Outline);
        r.Rect(x + R * 0.45f, y - R * 0.75f, 12, 12, Outline)
            .Rect(x + R * 0.45f + 2, y - R * 0.75f + 2, 8, 10, Color::white());
        break;
    case Mouth::Tongue:
        r.Line({x + R * 0.3f, y - R * 0.45f}, {x + R * 0.95f, y - R * 0.4f}, 4, Outline);
        r.Ellipse(x + R * 0.6f, y - R * 0.68f, 8, 11, C(0xF56A8A));
        break;
    // Comes down to 1.6 radii below the face's centre, which is y = 10 and still on the canvas.
    // The mouth line is drawn last because the beard would hide it.
    case Mouth::Beard: {
        // From ear to ear and down over the chest.
        std::vector<Vector2> pts{{x - R * 0.45f, y},           {x - R * 0.4f, y - R * 0.9f},
                                 {x + R * 0.1f, y - R * 1.6f}, {x + R * 0.5f, y - R * 1.2f},
                                 {x + R * 1.0f, y - R * 0.5f}, {x + R * 0.9f, y - R * 0.2f},
                                 {x + R * 0.2f, y - R * 0.3f}};
        r.Polygon(pts, beard);
        r.Ellipse(x + R * 0.6f, y - R * 0.22f, R * 0.45f, R * 0.14f, beard); // moustache
        r.Line({x + R * 0.4f, y - R * 0.55f}, {x + R * 0.75f, y - R * 0.5f}, 3, Outline);
        break;
    }
    case Mouth::Moustache:
        r.Line(from, to, 3, Outline);
        r.Ellipse(x + R * 0.6f, y - R * 0.22f, R * 0.42f, R * 0.15f, beard);
        r.Circle(x + R * 0.22f, y - R * 0.2f, 5, beard);
        break;
    case Mouth::Stitch:
        r.Line({x + R * 0.15f, y - R * 0.45f}, {x + R * 0.8f, y - R * 0.45f}, 3, Outline);
        // Four short strokes across the mouth line, from 0.25 to 0.73 of the radius, reaching 0.13
        // of it above and below the line.
        for (int i = 0; i < 4; ++i) {
            float sx = x + R * (0.25f + 0.16f * float(i));
            r.Line({sx, y - R * 0.58f}, {sx, y - R * 0.32f}, 2, Outline);
        }
        r.Line({x - R * 0.3f, y + R * 0.5f}, {x + R * 0.3f, y + R * 0.58f}, 2, Shade(C(a.skin), 0.6f));
        break;
    case Mouth::Grill:
        r.RoundedRect(x + R * 0.15f, y - R * 0.68f, R * 0.7f, R * 0.32f, 4, Outline);
        for (int i = 1; i < 4; ++i)
            r.Line({x + R * (0.15f + 0.175f * float(i)), y - R * 0.64f},
                   {x + R * (0.15f + 0.175f * float(i)), y - R * 0.4f}, 2, C(0x3AE0FF));
        break;
    case Mouth::None:
        break;
    }
}

// Hair and hats over the face.
void HeadTop(SpriteRecipe& r, const Row& a) {
    // Last step of the head. The hair comes before the hat, so a hat covers the hair it sits on
    // and rows can combine the two freely.
    const float x = FaceX, y = FaceY, R = FaceR;
    Color hair = C(a.hairColor);
    Color skin = C(a.skin);
    switch (a.hair) {
    case Hair::Spiky: {
        // Five big spikes swept back from the forehead.
        r.Ellipse(x - R * 0.05f, y + R * 0.62f, R * 1.02f, R * 0.5f, Outline);
        // Each tip leans back by a quarter of the radius from its base. Odd spikes are 0.15 radii
        // longer, so the tips lie at about y = 118.5 and 123.75 by turns and the outline looks
        // ragged.
        for (int i = 0; i < 5; ++i) {
            float bx = x - R * 0.95f + float(i) * R * 0.42f;
            Vector2 tip{bx - R * 0.25f, y + R * (1.5f + (i % 2 ? 0.15f : 0.0f))};
            r.Polygon({{bx - R * 0.22f, y + R * 0.6f}, tip, {bx + R * 0.32f, y + R * 0.75f}}, Outline);
            r.Polygon(
                {{bx - R * 0.14f, y + R * 0.62f}, {tip.x + 3, tip.y - 6}, {bx + R * 0.24f, y + R * 0.75f}},
                hair);
        }
        // The cap of hair is painted after the spikes to cover their feet and the dark rims
        // between them, which joins the spikes into one mass.
        r.Ellipse(x - R * 0.05f, y + R * 0.62f, R * 0.97f, R * 0.45f, hair);
        r.Polygon(
            {{x + R * 0.3f, y + R * 0.5f}, {x + R * 0.95f, y + R * 0.3f}, {x + R * 0.75f, y + R * 0.75f}},
            hair);
        break;
    }
    case Hair::Tufts:
        r.Ellipse(x - R * 0.75f, y + R * 0.2f, R * 0.3f, R * 0.42f, hair);
        r.Ellipse(x - R * 0.45f, y + R * 0.72f, R * 0.35f, R * 0.18f, hair);
        r.Ellipse(x + R * 0.15f, y + R * 0.75f, R * 0.22f, R * 0.1f,
                  Color::white().WithAlpha(0.6f)); // bald shine
        break;
    // The lower edge of this outline dips to 0.2 radii above the centre between two higher points,
    // which makes the peak of hair on the forehead.
    case Hair::Slick:
        r.Polygon({{x - R * 1.05f, y - R * 0.2f},
                   {x - R * 0.9f, y + R * 0.8f},
                   {x, y + R * 1.08f},
                   {x + R * 0.85f, y + R * 0.7f},
                   {x + R * 0.55f, y + R * 0.45f},
                   {x + R * 0.3f, y + R * 0.2f},
                   {x, y + R * 0.5f},
                   {x - R * 0.55f, y + R * 0.3f},
                   {x - R * 0.7f, y - R * 0.25f}},
                  hair);
        r.Line({x - R * 0.4f, y + R * 0.85f}, {x + R * 0.4f, y + R * 0.8f}, 2, Light(hair, 0.3f));
        break;
    case Hair::Mohawk: {
        std::vector<Vector2> pts{{x - R * 0.9f, y + R * 0.6f}};
        // Each turn adds a peak and the notch after it, from back to front. The peaks alternate
        // between 1.7 and 1.82 radii and the notches lie at 1 radius, on the edge of the head. The
        // points added after the loop lead back over the scalp to close the shape.
        for (int i = 0; i < 5; ++i) {
            float px = x - R * 0.8f + float(i) * R * 0.38f;
            pts.push_back({px, y + R * (1.7f + 0.12f * float(i % 2))});
            pts.push_back({px + R * 0.19f, y + R * 1.0f});
        }
        pts.push_back({x + R * 0.9f, y + R * 0.7f});
        pts.push_back({x + R * 0.5f, y + R * 0.85f});
        pts.push_back({x - R * 0.5f, y + R * 0.85f});
        r.Polygon(pts, hair);
        r.Ellipse(x - R * 0.7f, y - R * 0.1f, R * 0.22f, R * 0.5f, hair); // side lock
        break;
    }
    // Just the fringe over the forehead; the large ball of hair was drawn in HeadBack. Wild is
    // split the same way, so a change of shape or colour has to be checked in both places.
    case Hair::Afro:
        r.Ellipse(x + R * 0.1f, y + R * 0.72f, R * 0.9f, R * 0.35f, hair);
        break;
    case Hair::Pompadour:
        r.Ellipse(x - R * 0.2f, y + R * 0.7f, R * 0.9f, R * 0.42f, hair);
        r.Ellipse(x + R * 0.4f, y + R * 0.85f, R * 0.68f, R * 0.36f, Outline);
        r.Ellipse(x + R * 0.4f, y + R * 0.85f, R * 0.63f, R * 0.31f, hair);
        r.Line({x + R * 0.0f, y + R * 0.95f}, {x + R * 0.8f, y + R * 0.92f}, 2, Light(hair, 0.4f));
        r.Ellipse(x - R * 0.62f, y + R * 0.05f, R * 0.16f, R * 0.38f, hair); // sideburn
        break;
    case Hair::FlatTop:
        r.Rect(x - R * 0.95f, y + R * 0.4f, R * 1.85f, R * 0.75f, Outline);
        r.Rect(x - R * 0.9f, y + R * 0.45f, R * 1.75f, R * 0.65f, hair);
        break;
    case Hair::Parted:
        r.Ellipse(x - R * 0.05f, y + R * 0.62f, R * 1.0f, R * 0.45f, hair);
        r.Polygon(
            {{x + R * 0.2f, y + R * 0.5f}, {x + R * 0.95f, y + R * 0.35f}, {x + R * 0.7f, y + R * 0.8f}},
            hair);
        r.Line({x - R * 0.15f, y + R * 1.02f}, {x + R * 0.05f, y + R * 0.62f}, 2, Shade(hair, 0.6f));
        break;
    case Hair::Wild:
        r.Ellipse(x - R * 0.1f, y + R * 0.72f, R * 1.05f, R * 0.42f, hair);
        for (float dx : {-0.7f, -0.2f, 0.3f})
            r.Polygon({{x + dx * R, y + R * 0.9f},
                       {x + (dx + 0.25f) * R, y + R * 1.35f},
                       {x + (dx + 0.4f) * R, y + R * 0.9f}},
                      hair);
        break;
    case Hair::Short:
        r.Ellipse(x - R * 0.1f, y + R * 0.65f, R * 0.95f, R * 0.42f, hair);
        r.Circle(x + R * 0.5f, y + R * 0.62f, R * 0.28f, hair);
        break;
    case Hair::None:
        break;
    }

    // Converted for each row, although a row without a hat has zeros here; the None case then
    // draws nothing with them.
    Color hat = C(a.hatColor), trim = C(a.hatTrim);
    switch (a.hat) {
    // The order counts: the crown's oval reaches down over the brow, the strip in skin colour
    // paints the brow back, and the peak goes over the seam. The peak starts at the middle and
    // runs 1.55 radii forwards.
    case Hat::Cap:
        r.Ellipse(x, y + R * 0.55f, R * 1.02f, R * 0.55f, hat);
        r.Rect(x - R * 1.05f, y + R * 0.35f, R * 2.1f, R * 0.25f, skin);
        r.RoundedRect(x, y + R * 0.35f, R * 1.55f, 12, 6, hat);
        r.Circle(x, y + R * 1.05f, 6, trim);
        r.Ellipse(x - R * 0.2f, y + R * 0.75f, R * 0.35f, R * 0.18f, trim); // badge
        break;
    // The tip is at 2.15 radii, y = 141.25, and the star of radius 9 centred on it tops out at
    // 150.25, inside the canvas of 160.
    case Hat::Pointy: {
        // A tall night-blue hat, bent back, with a star at its tip.
        std::vector<Vector2> pts{{x - R * 1.0f, y + R * 0.45f},
                                 {x - R * 0.6f, y + R * 1.3f},
                                 {x - R * 1.1f, y + R * 2.15f},
                                 {x + R * 0.2f, y + R * 1.2f},
                                 {x + R * 0.95f, y + R * 0.45f}};
        r.Polygon(pts, Outline);
        r.Polygon({{x - R * 0.92f, y + R * 0.5f},
                   {x - R * 0.55f, y + R * 1.3f},
                   {x - R * 1.0f, y + R * 2.02f},
                   {x + R * 0.15f, y + R * 1.2f},
                   {x + R * 0.87f, y + R * 0.5f}},
                  hat);
        r.RoundedRect(x - R * 1.05f, y + R * 0.35f, R * 2.05f, 12, 6, Light(hat, 0.3f));
        Star(r, x - R * 1.1f, y + R * 2.15f, 9, trim);
        break;
    }
    case Hat::TopHat:
        r.RoundedRect(x - R * 1.15f, y + R * 0.5f, R * 2.3f, 10, 5, hat);
        r.Rect(x - R * 0.7f, y + R * 0.6f, R * 1.4f, R * 1.3f, hat);
        r.Rect(x - R * 0.7f, y + R * 0.7f, R * 1.4f, R * 0.25f, trim);
        r.Line({x - R * 0.5f, y + R * 1.7f}, {x - R * 0.5f, y + R * 1.1f}, 2, Light(hat, 0.2f));
        break;
    case Hat::Tricorn:
        r.Polygon({{x - R * 1.35f, y + R * 0.55f},
                   {x - R * 0.9f, y + R * 1.45f},
                   {x, y + R * 1.2f},
                   {x + R * 0.9f, y + R * 1.45f},
                   {x + R * 1.35f, y + R * 0.55f},
                   {x, y + R * 0.75f}},
                  hat);
        r.Line({x - R * 1.3f, y + R * 0.6f}, {x, y + R * 0.8f}, 3, C(0xD4AF37));
        r.Line({x, y + R * 0.8f}, {x + R * 1.3f, y + R * 0.6f}, 3, C(0xD4AF37));
        // A skull on the front.
        r.Circle(x, y + R * 1.05f, 7, trim);
        r.Rect(x - 4, y + R * 1.05f - 10, 8, 5, trim);
        r.Circle(x - 3, y + R * 1.07f, 1.8f, hat).Circle(x + 3, y + R * 1.07f, 1.8f, hat);
        break;
    case Hat::Helmet:
        r.Ring(x + 2, y + 4, R + 14, 3, Shade(hat, 0.75f));
        r.Rect(x - R * 0.9f, y - R * 1.35f, R * 1.9f, 8, Shade(hat, 0.8f)); // neck ring
        r.Line({x - R * 0.2f, y + R * 1.45f}, {x - R * 0.1f, y + R * 1.85f}, 2, Shade(hat, 0.6f));
        r.Circle(x - R * 0.1f, y + R * 1.9f, 4, C(0xE8303A));
        break;
    // The band covers y = 82 to 90. The pupil below it ends at 81, so the band can be drawn after
    // the eyes without touching them.
    case Hat::Hood:
        // A red band with its tails flying behind.
        r.Rect(x - R - 6, y + 16, 2 * R + 12, 8, trim);
        r.Polygon({{x - R - 4, y + 22}, {x - R - 26, y + 30}, {x - R - 22, y + 20}}, trim);
        r.Polygon({{x - R - 4, y + 18}, {x - R - 24, y + 8}, {x - R - 16, y + 4}}, trim);
        break;
    // Two rings, the darker one about a pixel lower, so that its edge shows under the bright one
    // and gives the halo some thickness.
    case Hat::Halo:
        r.Ring(x - 2, y + R * 1.55f, R * 0.6f, 6, Shade(hat, 0.85f));
        r.Ring(x - 2, y + R * 1.58f, R * 0.6f, 4, hat);
        break;
    case Hat::Headband:
        r.Polygon({{x - R * 1.0f, y + R * 0.3f},
                   {x + R * 0.95f, y + R * 0.45f},
                   {x + R * 0.9f, y + R * 0.7f},
                   {x - R * 0.95f, y + R * 0.55f}},
                  hat);
        // The one place in the drawing code that asks which avatar it is rather than which style.
        // The trim colour is for leaves here and for a stripe on any other headband.
        if (a.avatar == PlayerAvatar::JungleJumper) { // leaves in the band
            for (float dx : {-0.6f, -0.1f, 0.4f})
                r.Ellipse(x + dx * R, y + R * 0.72f, 7, 4, trim);
        } else {
            r.Line({x - R * 0.9f, y + R * 0.48f}, {x + R * 0.85f, y + R * 0.6f}, 2.5f, trim);
        }
        break;
    case Hat::Antenna:
        r.Line({x - R * 0.1f, y + R * 0.95f}, {x - R * 0.2f, y + R * 1.7f}, 4, hat);
        r.Circle(x - R * 0.2f, y + R * 1.75f, 7, trim);
        r.Rect(x - R * 0.5f, y + R * 0.9f, R * 0.8f, 6, Shade(hat, 0.8f));
        for (float dy : {0.4f, -0.3f}) // bolts
            r.Circle(x - R * 0.55f, y + dy * R, 3.5f, Shade(hat, 0.7f));
        break;
    case Hat::Antennae:
        for (float dx : {-0.45f, 0.35f}) {
            r.Line({x + dx * R, y + R * 0.85f}, {x + (dx - 0.2f) * R, y + R * 1.8f}, 4, Shade(hat, 0.85f));
            r.Circle(x + (dx - 0.2f) * R, y + R * 1.85f, 7, trim);
        }
        break;
    // A bolt at the back of the neck, low on the head, with its smaller end cap on the outer side.
    case Hat::Bolts:
        r.Rect(x - R * 0.9f, y - R * 0.85f, 10, 8, hat);
        r.Rect(x - R * 0.9f - 6, y - R * 0.85f + 1, 6, 6, Shade(hat, 0.7f));
        break;
    // The bandages were already drawn in Face, under the eyes, so there is nothing left to add for
    // them here.
    case Hat::Wraps:
    case Hat::None:
        break;
    }
}

// Stacks the layers from back to front: what lies behind the head, the face, nose, eyes, mouth,
// then hair and hat. The steps share one recipe, so swapping two of them changes what covers what.
const Sprite* Head(const Row& a) {
    std::string name = std::string(a.key) + "_head";
    if (const Sprite* s = Sprite::Find(name)) return s;
    SpriteRecipe r(HeadW, HeadH);
    HeadBack(r, a);
    Face(r, a);
    Nose(r, a);
    EyesOf(r, a);
    MouthOf(r, a);
    HeadTop(r, a);
    // The head has its own pivot because the face is not in the middle of its canvas; with the
    // default one it would sit off the neck.
    return Make(name, r, HeadPivot);
}

// --- body -----------------------------------------------------------------------------------------

const Sprite* Torso(const Row& a) {
    // Goes through the same steps as the other parts: look the name up, draw if it is missing, and
    // store it under that name. A change to a row therefore has no effect on a sprite that already
    // exists.
    std::string name = std::string(a.key) + "_torso";
    if (const Sprite* s = Sprite::Find(name)) return s;
    // The decorations are placed from cx = 51 and cy = 53.04, slightly above the middle, or from
    // the edges w and h.
    const float w = TorsoW, h = TorsoH, cx = w * 0.5f, cy = h * 0.52f;
    SpriteRecipe r(TorsoW, TorsoH);
    Color shirt = C(a.shirt), em = C(a.emblemColor);
    // Drawn before the shirt, which then covers the roots. The factor side mirrors the points, so
    // one set of offsets makes both wings.
    if (a.emblem == Emblem::Wings) { // behind the body
        for (float side : {-1.0f, 1.0f}) {
            float bx = cx - side * 6;
            r.Polygon({{bx, h * 0.7f},
                       {bx - side * 44, h * 0.98f},
                       {bx - side * 50, h * 0.55f},
                       {bx - side * 30, h * 0.35f}},
                      Outline);
            r.Polygon({{bx, h * 0.68f},
                       {bx - side * 40, h * 0.92f},
                       {bx - side * 45, h * 0.56f},
                       {bx - side * 28, h * 0.4f}},
                      Color::white());
        }
    }
    // The rim is 4 pixels wide: the shirt is inset by 10 and 8 where the dark shape is inset by 6
    // and 4. A darker band along the bottom shades the shirt before the emblem goes on.
    r.RoundedRect(6, 4, w - 12, h - 8, 26, Outline);
    r.RoundedRect(10, 8, w - 20, h - 16, 22, shirt);
    r.RoundedRect(10, 8, w - 20, 22, 10, Shade(shirt));
    switch (a.emblem) {
    case Emblem::Bolt:
        r.Polygon({{cx + 4, cy + 26},
                   {cx - 14, cy - 2},
                   {cx - 1, cy - 2},
                   {cx - 8, cy - 26},
                   {cx + 14, cy + 6},
                   {cx + 1, cy + 6}},
                  em);
        break;
    case Emblem::Hoodie:
        r.Ellipse(cx, h - 14, 30, 12, Shade(shirt, 0.7f));
        r.Line({cx - 8, h - 18}, {cx - 10, cy + 6}, 3, em).Line({cx + 8, h - 18}, {cx + 10, cy + 6}, 3, em);
        r.RoundedRect(cx - 24, 16, 48, 20, 8, Shade(shirt, 0.85f));
        break;
    case Emblem::Robe:
        r.Polygon({{cx - 6, h - 8}, {cx + 6, h - 8}, {cx + 14, 8}, {cx - 14, 8}}, Shade(shirt, 0.8f));
        r.Rect(12, cy - 12, w - 24, 8, em);
        r.Line({cx + 8, cy - 8}, {cx + 14, cy - 30}, 4, em);
        break;
    case Emblem::Belt:
        r.Rect(10, cy - 14, w - 20, 12, Shade(shirt, 0.6f));
        r.RoundedRect(cx - 9, cy - 16, 18, 16, 3, em);
        r.RoundedRect(cx - 5, cy - 12, 10, 8, 2, Shade(shirt, 0.6f));
        // Three points hang from the hem, centred at 25.5, 56.1 and 86.7. They reach down to y =
        // 0, over the dark rim, so the hem looks cut in zigzags.
        for (float t : {0.25f, 0.55f, 0.85f}) // a zigzag hem
            r.Polygon({{w * t - 10, 8}, {w * t, 0}, {w * t + 10, 8}}, shirt);
        break;
    case Emblem::Cape:
        // A high red collar around a white shirt front with a jewel.
        r.Polygon({{10, h - 6}, {cx - 10, h * 0.55f}, {cx - 22, h * 0.98f}}, em);
        r.Polygon({{w - 10, h - 6}, {cx + 10, h * 0.55f}, {cx + 22, h * 0.98f}}, em);
        r.Polygon({{cx - 14, h - 10}, {cx + 14, h - 10}, {cx, h * 0.4f}}, Color::white());
        r.Circle(cx, h * 0.72f, 6, em);
        break;
    case Emblem::Anarchy:
        r.Polygon({{cx - 16, h - 8}, {cx - 4, h * 0.3f}, {cx - 26, h * 0.55f}}, Light(shirt, 0.2f)); // lapels
        r.Polygon({{cx + 16, h - 8}, {cx + 4, h * 0.3f}, {cx + 26, h * 0.55f}}, Light(shirt, 0.2f));
        r.Ring(cx, cy - 2, 17, 4, em);
        r.Line({cx - 12, cy - 14}, {cx, cy + 17}, 4, em).Line({cx, cy + 17}, {cx + 12, cy - 14}, 4, em);
        r.Line({cx - 18, cy - 2}, {cx + 18, cy - 2}, 4, em);
        break;
    // Two circles make the lobes and a triangle the point. The triangle is 38 wide and starts 4
    // pixels below the circles' centres, so it runs into them without a gap.
    case Emblem::Heart:
        r.Circle(cx - 9, cy + 6, 11, em).Circle(cx + 9, cy + 6, 11, em);
        r.Polygon({{cx - 19, cy + 2}, {cx + 19, cy + 2}, {cx, cy - 20}}, em);
        r.Polygon({{14, h - 8}, {cx - 6, h - 8}, {20, h * 0.62f}}, C(a.sleeve)); // cape ties
        break;
    case Emblem::Wings:
        r.Line({16, h - 14}, {w - 16, 20}, 6, em); // a golden sash
        break;
    case Emblem::Whistle:
        r.Rect(cx - 3, 8, 6, h - 16, Color::white()); // the tracksuit's zip
        r.Line({cx - 16, h - 10}, {cx + 2, cy - 4}, 2, Color::white())
            .Line({cx + 16, h - 10}, {cx + 2, cy - 4}, 2, Color::white());
        r.RoundedRect(cx - 6, cy - 14, 16, 11, 5, em);
        r.Rect(12, 30, 5, h - 44, Color::white()).Rect(w - 17, 30, 5, h - 44, Color::white());
        break;
    case Emblem::Panel:
        r.RoundedRect(cx - 24, cy - 18, 48, 36, 6, Shade(shirt, 0.7f));
        r.Circle(cx, cy, 10, em);
        r.Circle(cx, cy, 5, Light(em, 0.7f));
        // The two loops together place four rivets, one near each corner of the panel.
        for (float px : {cx - 18, cx + 18})
            for (float py : {cy - 12, cy + 12})
                r.Circle(px, py, 3, Light(shirt, 0.4f));
        break;
    case Emblem::Waistcoat:
        r.Polygon({{14, h - 10}, {cx - 4, h * 0.45f}, {cx - 4, 10}, {14, 10}}, em);
        r.Polygon({{w - 14, h - 10}, {cx + 4, h * 0.45f}, {cx + 4, 10}, {w - 14, 10}}, em);
        r.Polygon({{cx - 12, h - 8}, {cx + 12, h - 8}, {cx, h * 0.5f}}, Color::white());
        for (float py : {cy - 4, cy - 18})
            r.Circle(cx - 9, py, 3, Outline);
        r.Line({cx - 30, cy - 8}, {cx - 12, cy - 14}, 2, Outline); // watch chain
        break;
    case Emblem::Collar:
        r.Ellipse(cx, cy - 4, 26, 30, Light(shirt, 0.5f)); // a pale chest
        r.Rect(12, h - 22, w - 24, 10, em);
        r.Circle(cx + 6, h - 30, 7, C(0xFFD24A));
        break;
    case Emblem::Sash:
        // The factor 1.5 makes this fold lighter than the cloth. It works because the shirt is
        // nearly black: 0x1C, or 28, becomes 42.
        r.Line({14, h - 12}, {w - 14, 14}, 8, Shade(shirt, 1.5f));
        r.Rect(10, cy - 12, w - 20, 10, em);
        r.Polygon({{cx + 8, cy - 8}, {cx + 20, cy - 30}, {cx + 14, cy - 30}}, em);
        break;
    case Emblem::HStripes:
        // Five stripes 8 high, one every 16 pixels, from 14 up to 86, which keeps them inside the
        // shirt's 8 to 94.
        for (int i = 0; i < 5; ++i)
            r.Rect(10, 14 + float(i) * 16, w - 20, 8, em);
        // This neck is a fixed colour, equal to the skin of the one row that wears the stripes. It
        // does not follow a.skin, so another avatar given this emblem would need its own neck
        // colour. The Chain and Flowers necks work the same way.
        r.Polygon({{cx - 10, h - 8}, {cx + 10, h - 8}, {cx, h - 26}}, Color::Rgb(0xE0A878)); // open neck
        break;
    case Emblem::Star:
        Star(r, cx, cy, 22, em);
        r.Ring(cx, cy, 30, 3, Light(shirt, 0.3f));
        break;
    case Emblem::Patch:
        r.RoundedRect(cx - 26, cy + 2, 22, 16, 3, em);
        r.Rect(cx - 26, cy + 8, 22, 4, C(0xE8303A));
        r.Rect(cx + 6, 10, 4, h - 20, Shade(shirt, 0.8f));       // zip
        r.RoundedRect(cx + 12, cy - 18, 18, 14, 4, C(0x8AA0B8)); // controls
        r.Circle(cx + 16, cy - 11, 2.5f, C(0xE8303A)).Circle(cx + 25, cy - 11, 2.5f, C(0x3AE05A));
        break;
    case Emblem::Leopard:
        // Spots are placed by hand in torso pixels, spread unevenly to look natural. As with the
        // five eyes, the first entry gives the type for the lists that follow.
        for (auto [px, py] : {std::array<float, 2>{24, 70},
                              {50, 80},
                              {74, 66},
                              {34, 46},
                              {62, 44},
                              {80, 34},
                              {26, 24},
                              {52, 22}})
            r.Ring(px, py, 6, 3, em);
        break;
    case Emblem::Chain:
        r.Polygon({{cx - 22, h - 8}, {cx + 22, h - 8}, {cx, h - 30}}, C(0x7A4A2C)); // the jersey's neck
        r.Ring(cx, h - 22, 26, 3, em);
        r.Circle(cx, h - 50, 9, em);
        r.Circle(cx, h - 50, 4, Light(em, 0.6f));
        r.Rect(14, 10, 6, h - 30, C(0xFFD02A)).Rect(w - 20, 10, 6, h - 30, C(0xFFD02A));
        break;
    case Emblem::Wraps:
        // Six bands 14 pixels apart, each rising by 8. The last runs from 84 to 92, just under the
        // shirt's upper edge at 94.
        for (int i = 0; i < 6; ++i) {
            float yy = 14 + float(i) * 14;
            r.Line({12, yy}, {w - 12, yy + 8}, 3, em);
        }
        break;
    case Emblem::Flowers:
        for (auto [px, py] : {std::array<float, 2>{28, 72}, {70, 80}, {52, 46}, {26, 28}, {78, 30}}) {
            for (int i = 0; i < 5; ++i) {
                // 1.2566 radians is a fifth of a full turn, so the five petals are spread evenly
                // around the middle, which is drawn last to cover where they meet.
                float ang = float(i) * 1.2566f;
                r.Circle(px + 7 * std::cos(ang), py + 7 * std::sin(ang), 5, em);
            }
            r.Circle(px, py, 4, C(0xFF8A1A));
        }
        r.Polygon({{cx - 16, h - 8}, {cx + 16, h - 8}, {cx, h - 28}}, C(0xF2C29B));
        break;
    case Emblem::Suit:
        r.Polygon({{cx - 12, h - 8}, {cx + 12, h - 8}, {cx, h * 0.35f}}, C(0x7A7A86));
        r.Rect(18, cy - 10, 18, 16, em); // a patch
        r.Line({18, cy - 2}, {36, cy - 2}, 1.5f, Outline).Line({27, cy - 10}, {27, cy + 6}, 1.5f, Outline);
        r.Line({w - 30, h - 20}, {w - 20, 20}, 2, Light(C(a.shirt), 0.25f));
        break;
    case Emblem::Zero:
        r.Polygon({{cx - 14, h - 8}, {cx + 14, h - 8}, {cx, h - 24}}, Color::white()); // collar
        r.Polygon({{cx - 10, h - 14}, {cx - 10, h - 26}, {cx, h - 20}}, C(0xD8302F));  // bow tie
        r.Polygon({{cx + 10, h - 14}, {cx + 10, h - 26}, {cx, h - 20}}, C(0xD8302F));
        // The digit is an oval in the emblem colour with a smaller one in the shirt colour on top,
        // which leaves a stroke 6 pixels wide on each side. The inner oval has to use the shirt
        // colour to pass for a hole.
        r.Ellipse(cx, cy - 6, 15, 20, em);
        r.Ellipse(cx, cy - 6, 9, 14, C(a.shirt));
        break;
    case Emblem::VStripes:
        // Four stripes 9 wide, one every 20 pixels, from 18 to 87, inside the shirt's 10 to 92.
        for (int i = 0; i < 4; ++i)
            r.Rect(18 + float(i) * 20, 10, 9, h - 20, em);
        break;
    }
    return Make(name, r);
}

const Sprite* Legs(const Row& a) {
    std::string name = std::string(a.key) + "_legs";
    if (const Sprite* s = Sprite::Find(name)) return s;
    const float w = LegsW, h = LegsH;
    SpriteRecipe r(LegsW, LegsH);
    Color pants = C(a.pants), shoe = C(a.shoe), sole = C(a.sole);
    // The legs stand at about 33.7 and 68.3. The left shoe reaches to about 59.7 and the right leg
    // begins at about 54.3, so they overlap; going from left to right puts the nearer leg over the
    // other's toe.
    for (float cx : {w * 0.33f, w * 0.67f}) {
        r.RoundedRect(cx - 14, 22, 28, h - 24, 8, Outline);
        r.RoundedRect(cx - 11, 24, 22, h - 28, 6, pants);
        // The trousers take their pattern from the emblem, in the emblem's colour, so that a
        // bandaged or spotted body does not stop at the waist.
        if (a.emblem == Emblem::Wraps || a.emblem == Emblem::Leopard)
            for (int i = 0; i < 4; ++i)
                r.Line({cx - 10, 30 + float(i) * 14}, {cx + 10, 36 + float(i) * 14}, 2.5f, C(a.emblemColor));
        if (a.emblem == Emblem::Whistle) r.Rect(cx + 6, 26, 4, h - 32, Color::white());
        // The shoe comes after the trousers and covers their lower end. It is 40 wide from 14
        // behind the leg's middle, so the toe sticks out forwards; the sole goes over its bottom
        // edge.
        r.RoundedRect(cx - 14, 2, 40, 26, 10, Outline);
        r.RoundedRect(cx - 12, 6, 36, 20, 8, shoe);
        r.Rect(cx - 12, 4, 36, 6, sole);
    }
    return Make(name, r);
}

const Sprite* Arm(const Row& a) {
    std::string name = std::string(a.key) + "_arm";
    if (const Sprite* s = Sprite::Find(name)) return s;
    const float w = ArmW, h = ArmH;
    SpriteRecipe r(ArmW, ArmH);
    r.RoundedRect(0, 0, w, h, h * 0.5f, Outline);
    // The sleeve is drawn along the whole arm and the forearm laid over its outer part, so there
    // is no gap at the elbow.
    r.RoundedRect(3, 3, w - 6, h - 6, h * 0.4f, C(a.sleeve));
    // The forearm: skin, or the glove, paw or metal of the hand.
    Color fore = a.hand == Hand::Bare ? C(a.skin) : C(a.handColor);
    // Starts at 0.45 of the length, about 22 pixels, and ends 3 short of the tip, at 46, so it
    // keeps the same rim as the sleeve.
    r.RoundedRect(w * 0.45f, 3, w * 0.55f - 3, h - 6, h * 0.4f, fore);
    if (a.hand == Hand::Wrapped || a.hand == Hand::Metal)
        r.Line({w * 0.5f, 4}, {w * 0.58f, h - 4}, 2, Shade(fore, 0.75f));
    // The pivot is the middle of the left end, so turning the arm swings it about the shoulder
    // rather than about its own centre.
    return Make(name, r, {0.0f, 0.5f});
}

const Sprite* HandOf(const Row& a) {
    std::string name = std::string(a.key) + "_hand";
    if (const Sprite* s = Sprite::Find(name)) return s;
    const float d = HandD, c = d * 0.5f;
    SpriteRecipe r(HandD, HandD);
    Color col = C(a.handColor);
    r.Circle(c, c, c - 1, Outline);
    // The disc is 3 pixels smaller than the one beneath it, which gives the rim. The details after
    // it are placed as fractions of the hand's size or from its centre.
    r.Circle(c, c, c - 4, col);
    switch (a.hand) {
    case Hand::Bare:
        r.Line({d * 0.3f, d * 0.62f}, {d * 0.7f, d * 0.62f}, 2, Shade(col, 0.86f));
        break;
    case Hand::Glove:
        r.Rect(3, c - 3, 6, 6, Shade(col, 0.85f)); // the cuff
        r.Line({d * 0.35f, d * 0.62f}, {d * 0.72f, d * 0.62f}, 2, Shade(col, 0.8f));
        break;
    case Hand::Paw:
        for (float dx : {-0.22f, 0.0f, 0.22f})
            r.Circle(c + dx * d, d * 0.7f, 3, C(0xF5A6B8));
        r.Circle(c, d * 0.38f, 5, C(0xF5A6B8));
        break;
    case Hand::Metal:
        r.Rect(c - 6, c - 6, 12, 12, Shade(col, 0.7f));
        r.Circle(c, c, 3, C(0x3AE0FF));
        break;
    case Hand::Wrapped:
        r.Line({4, c - 4}, {d - 4, c + 2}, 2.5f, Shade(col, 0.8f))
            .Line({5, c + 5}, {d - 5, c + 9}, 2.5f, Shade(col, 0.8f));
        break;
    }
    return Make(name, r);
}

// Searches the table from the top and returns the first match, or null for an avatar that is not
// in it, which the caller has to test. The table lives as long as the program, so the pointer
// stays valid.
const Row* RowOf(PlayerAvatar avatar) {
    for (const Row& row : Rows)
        if (row.avatar == avatar) return &row;
    return nullptr;
}

} // namespace

Look LookOf(PlayerAvatar avatar) {
    const Row* row = RowOf(avatar);
    // An avatar without a row still gets a complete figure. These five parts and the five below
    // must stay in the same order, since Look is filled by position.
    if (!row)
        return {RallyArt::PlayerOneLegs(), RallyArt::PlayerOneTorso(), RallyArt::PlayerOneHead(),
                RallyArt::PlayerOneArm(), RallyArt::PlayerOneHand()};
    // The first call for an avatar draws its five sprites, which takes the longest; later calls
    // just find them by name.
    return {Legs(*row), Torso(*row), Head(*row), Arm(*row), HandOf(*row)};
}

} // namespace AvatarArt
