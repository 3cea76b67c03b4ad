/*
 * Shows full-screen cards and a bottom banner for the game's own modes and answers its callers as
 * an ad service would. A show call only sets state and captures the input; Pump then runs the
 * clock, delivers queued reports and closes the card, while DrawOverlay paints from that same
 * state. Failed shows and finished loads are queued and arrive in a Pump, whereas the reward and
 * close events are raised directly as the card closes. Only one card is up at a time, and both
 * kinds share one timer and one place in the rotation.
 */
#include "services/HouseAds.h"

#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/system/Log.h"
#include "services/AdAppKey.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {
constexpr Color Dim = Color::Rgb(0x05070f, 0.92f);
constexpr Color RewardedTop = Color::Rgb(0x6d28d9);
constexpr Color RewardedBottom = Color::Rgb(0x1e1b4b);
constexpr Color InterstitialTop = Color::Rgb(0xf97316);
constexpr Color InterstitialBottom = Color::Rgb(0x7c2d12);
constexpr Color Ink = Color::Rgb(0xffffff);
constexpr Color Soft = Color::Rgb(0xe0e7ff);
constexpr Color Gold = Color::Rgb(0xfacc15);

// The name is the cache key: the recipe runs only when no sprite of that name is found. Two
// different pictures therefore need two names, or the second would come out as the first.
const Sprite* Once(const char* name, int w, int h, const std::function<void(SpriteRecipe&)>& draw) {
    if (const Sprite* s = Sprite::Find(name)) return s;
    SpriteRecipe r(w, h);
    draw(r);
    return Sprite::Create(name, r);
}

const Sprite* Card(const char* name, Color top, Color bottom) {
    return Once(name, 360, 640, [&](SpriteRecipe& r) {
        r.Gradient(0, 0, 360, 640, bottom, top, true, 36);
        r.RoundedRect(14, 14, 332, 612, 28, Color(1, 1, 1, 0.06f));
    });
}

const Sprite* Disc() {
    return Once("house_ad_disc", 128, 128, [](SpriteRecipe& r) { r.Circle(64, 64, 62, Color::white()); });
}

const Sprite* Ball() {
    return Once("house_ad_ball", 128, 128, [](SpriteRecipe& r) {
        r.Circle(64, 64, 62, Color::Rgb(0x9ca3af));
        r.Circle(64, 64, 56, Color::white());
        r.Line({44, 20}, {44, 108}, 6, Color::Rgb(0xdc2626));
        r.Line({84, 20}, {84, 108}, 6, Color::Rgb(0xdc2626));
    });
}

const Sprite* CloseMark() {
    return Once("house_ad_close", 128, 128, [](SpriteRecipe& r) {
        r.Circle(64, 64, 62, Color::Rgb(0x111827, 0.85f));
        r.Ring(64, 64, 60, 6, Color::white());
        r.Line({40, 40}, {88, 88}, 12, Color::white());
        r.Line({40, 88}, {88, 40}, 12, Color::white());
    });
}

// Two characters and a wall: the two-player mode.
void DrawTwoPlayers(OverlayPainter& p, Rect area, float t) {
    // A unit is a tenth of the area's width, and y counts up from the bottom. DrawOverlay passes
    // an area of 8 by 5.2 card units, which makes 10 by 6.5 units here.
    float u = area.width / 10;
    p.Fill(Rect(area.x, area.y, area.width, u * 0.6f), Color::Rgb(0x65a30d));
    p.Fill(Rect(area.xMax() - u * 1.6f, area.y + u * 0.6f, u * 1.2f, area.height - u * 0.6f),
           Color::Rgb(0x9ca3af));
    for (int row = 0; row < 6; ++row)
        p.Fill(
            Rect(area.xMax() - u * 1.6f, area.y + u * 0.6f + row * area.height / 6.5f, u * 1.2f, u * 0.08f),
            Color::Rgb(0x4b5563));
    for (int i = 0; i < 2; ++i) {
        float x = area.x + u * (1.2f + i * 2.6f);
        Color shirt = i == 0 ? Color::Rgb(0x38bdf8) : Color::Rgb(0xf472b6);
        p.Fill(Rect(x, area.y + u * 0.6f, u * 0.9f, u * 1.6f), shirt);
        p.DrawSprite(Disc(), Rect(x + u * 0.05f, area.y + u * 2.2f, u * 0.8f, u * 0.8f),
                     Color::Rgb(0xfcd34d));
    }
    // The ball flies back and forth.
    float s = 0.5f + 0.5f * std::sin(t * 2.4f);
    // At s = 1 the ball's left edge is at 2.4 + 5.4 = 7.8 units and its right edge at 8.4, exactly
    // where the wall begins.
    float bx = area.x + u * 2.4f + s * (area.width - u * 4.6f);
    // The height swings at twice the rate of the crossing, so the ball makes two hops each way and
    // is at its lowest at both ends and in the middle.
    float by = area.y + u * 2.0f + std::fabs(std::sin(t * 4.8f)) * u * 2.4f;
    p.DrawSprite(Ball(), Rect(bx, by, u * 0.6f, u * 0.6f));
}

// A boss rising out of the ground, eyes on the ball.
void DrawBoss(OverlayPainter& p, Rect area, float t) {
    float u = area.width / 10;
    p.Fill(Rect(area.x, area.y, area.width, u * 0.6f), Color::Rgb(0x65a30d));
    // Each cycle lasts 4 seconds: the body grows for 1.5 and stands at full height for the other
    // 2.5. At 0.75 s it is half up.
    float rise = std::min(1.0f, std::fmod(t, 4.0f) / 1.5f);
    Rect body(area.x + u * 5.2f, area.y + u * 0.6f, u * 3.4f, (area.height - u * 1.2f) * rise);
    p.Fill(body, Color::Rgb(0xb91c1c));
    p.Fill(Rect(body.x, body.yMax() - u * 0.5f, body.width, u * 0.5f), Color::Rgb(0x7f1d1d));
    for (int i = 0; i < 2; ++i) {
        Rect eye(body.x + u * (0.5f + i * 1.5f), body.yMax() - u * 1.6f, u * 0.9f, u * 0.9f);
        // An eye sits 1.6 units below the top of the body, so until the body is that tall it would
        // show below the ground line.
        if (eye.y < body.y) continue;
        p.DrawSprite(Disc(), eye, Color::white());
        p.DrawSprite(Disc(), Rect(eye.x + u * 0.15f, eye.y + u * 0.2f, u * 0.45f, u * 0.45f),
                     Color::Rgb(0x111827));
    }
    p.Fill(Rect(area.x + u * 1.0f, area.y + u * 0.6f, u * 0.9f, u * 1.6f), Color::Rgb(0x38bdf8));
    p.DrawSprite(Disc(), Rect(area.x + u * 1.05f, area.y + u * 2.2f, u * 0.8f, u * 0.8f), Color::Rgb(0xfcd34d));
    float s = 0.5f + 0.5f * std::sin(t * 2.0f);
    p.DrawSprite(Ball(), Rect(area.x + u * (2.2f + s * 2.4f), area.y + u * (2.4f + s * 1.8f), u * 0.6f, u * 0.6f));
}

// The prize machine: a dome of mixing balls on a stand, a capsule dropping out.
void DrawMachine(OverlayPainter& p, Rect area, float t) {
    float u = area.width / 10;
    p.Fill(Rect(area.x + u * 2.6f, area.y, u * 4.8f, u * 1.8f), Color::Rgb(0xdb2777));
    p.Fill(Rect(area.x + u * 4.3f, area.y + u * 0.5f, u * 1.4f, u * 0.8f), Color::Rgb(0x111827));
    p.DrawSprite(Disc(), Rect(area.x + u * 2.2f, area.y + u * 1.4f, u * 5.6f, u * 3.6f), Color(1, 1, 1, 0.3f));
    const Color balls[] = {Color::Rgb(0xfacc15), Color::Rgb(0x38bdf8), Color::Rgb(0x4ade80), Color::Rgb(0xf472b6),
                           Color::Rgb(0xfb923c)};
    for (int i = 0; i < 5; ++i) {
        // 1.26 radians is about a fifth of a turn, which spreads the five balls evenly; the factor
        // 1.3 in the height keeps them from following one plain ellipse.
        float a = t * 1.7f + i * 1.26f;
        float bx = area.x + u * (4.4f + std::cos(a) * 1.7f), by = area.y + u * (2.7f + std::sin(a * 1.3f) * 0.9f);
        p.DrawSprite(Disc(), Rect(bx, by, u * 0.8f, u * 0.8f), balls[i]);
    }
    float drop = std::fmod(t, 2.5f) / 2.5f;
    p.DrawSprite(Disc(), Rect(area.x + u * 4.6f, area.y + u * (0.9f - drop * 0.6f), u * 0.8f, u * 0.8f), Gold);
}

// A podium of three with the player's name on top.
void DrawLeaderboard(OverlayPainter& p, Rect area, float t) {
    float u = area.width / 10;
    const float heights[] = {2.4f, 3.4f, 1.7f};
    const Color colours[] = {Color::Rgb(0x9ca3af), Gold, Color::Rgb(0xb45309)};
    for (int i = 0; i < 3; ++i) {
        // The steps start 0.3 / 1.5 = 0.2 s apart. The third has a negative value until 0.4 s,
        // which the max below turns into no height, and is full at about 1.07 s.
        float grow = std::min(1.0f, std::fmod(t, 5.0f) * 1.5f - i * 0.3f);
        Rect step(area.x + u * (1.2f + i * 2.6f), area.y, u * 2.4f, u * heights[i] * std::max(grow, 0.0f));
        p.Fill(step, colours[i]);
        const char* place[] = {"2", "1", "3"};
        if (grow > 0.5f) p.Label(place[i], Rect(step.x, step.y, step.width, u * 1.2f), int(u * 0.8f), Color::Rgb(0x111827));
    }
    p.DrawSprite(Ball(), Rect(area.x + u * 4.4f, area.y + u * 3.7f, u * 1.2f, u * 1.2f));
}

// The game's own features, one card each; the scene named is where the player is already using it.
struct Card_ {
    const char* scene;
    const char* titleTop;
    const char* titleBottom;
    const char* lineOne;
    const char* lineTwo;
    const char* banner;
    void (*draw)(OverlayPainter&, Rect, float);
};
// The order here is the order of rotation for cards and banner alike, and CardCount follows the
// array.
constexpr Card_ Cards[] = {
    {"2players", "TWO PLAYERS", "ONE PHONE", "Tap 2 PLAYERS on the home screen", "and smash the wall with a friend!",
     "2 PLAYERS, 1 PHONE: challenge a friend!", DrawTwoPlayers},
    {"boss_challenge", "BEAT", "THE BOSSES", "Eight bosses, each with a trick", "Win power-ups on the boss screen!",
     "BOSS CHALLENGE: eight bosses to beat!", DrawBoss},
    {"goodies", "GOODIES", "MACHINE", "Win new balls and bats", "from the prize machine after a game!",
     "GOODIES: win balls and bats from the machine!", DrawMachine},
    {"leaderboard", "TOP OF", "THE BOARD", "Today, this week and all time:", "see where your best score stands!",
     "LEADERBOARD: how far up is your best?", DrawLeaderboard},
};
constexpr size_t CardCount = sizeof(Cards) / sizeof(Cards[0]);

bool InUse(const Card_& card) {
    const std::string& scene = SceneManager::ActiveSceneName();
    return scene.rfind(card.scene, 0) == 0; // "goodies" also covers the machine, "goodies_machine_2"
}

// The largest 9:16 card within 90 percent of both sides, centred. A 1080 x 1920 screen gives 972 x
// 1728; on 1920 x 1080 the height is the limit and gives 546.75 x 972.
Rect CardRect(int w, int h) {
    float cw = std::min(w * 0.9f, h * 0.9f * 9 / 16);
    float ch = cw * 16 / 9;
    return Rect((w - cw) / 2, (h - ch) / 2, cw, ch);
}
} // namespace

HouseAds::HouseAds(Fill fill) : _fill(fill) {}

HouseAds::~HouseAds() {
    // The capture is on while a card is up and also while the finger that closed it is still down.
    // Without this release the game would stay cut off from input once the service is gone.
    if (_showing != Showing::Nothing || _holdCapture) Input::SetCaptured(false);
}

void HouseAds::SetConsent(bool consent) { _consent = consent; }

void HouseAds::Init(const AdAppKey& appKey, const std::vector<Unit>& units) {
    if (!appKey.IsValid())
        Log::Message(std::string("Ad service: no valid application key in ") + AdAppKey::EnvironmentVariable +
                     " (8 hexadecimal characters); the house ads do not need one");
    _initialised = true;
    Log::Message("Ad service: house ads ready with " + std::to_string(units.size()) + " ad units" +
                 (_fill == Fill::Never ? ", no fill" : ""));
}

void HouseAds::ValidateIntegration() { Log::Message("Ad service: house ads integrated"); }

bool HouseAds::IsRewardedVideoAvailable() { return _fill == Fill::Always; }

void HouseAds::ShowRewardedVideo() {
    // A show is also refused while any card is up, and the refusal comes by event from a Pump, not
    // inside this call.
    if (_fill == Fill::Never || _showing != Showing::Nothing) {
        Later([this] { OnRewardedVideoShowFailed.Raise("no fill"); });
        return;
    }
    _showing = Showing::RewardedVideo;
    _card = NextCard(_nextCard);
    // This may equal CardCount; NextCard takes the remainder, so after card 3 comes 4 % 4 = 0.
    _nextCard = _card + 1;
    _shownFor = 0;
    // A capture held over from the last card now belongs to this one. With the flag still set,
    // Pump would give the input back under the new card as soon as the old finger lifted.
    _holdCapture = false;
    Input::SetCaptured(true);
}

void HouseAds::LoadInterstitial() {
    // Readiness changes in a Pump, not during the call. Without fill nothing is queued, and the
    // interstitial stays as it was.
    if (_fill == Fill::Always) Later([this] { _interstitialLoaded = true; });
}

bool HouseAds::IsInterstitialReady() { return _interstitialLoaded; }

void HouseAds::ShowInterstitial() {
    if (!_interstitialLoaded || _showing != Showing::Nothing) {
        Later([this] { OnInterstitialShowFailed.Raise("no interstitial loaded"); });
        return;
    }
    // One load covers one show; the next interstitial needs a new load.
    _interstitialLoaded = false;
    _showing = Showing::Interstitial;
    _card = NextCard(_nextCard);
    _nextCard = _card + 1;
    _shownFor = 0;
    _holdCapture = false;
    Input::SetCaptured(true);
}

void HouseAds::LoadBanner(BannerSize, BannerPosition) {
    // Counted before the fill test, so requests that bring no banner count too.
    ++_bannerLoads;
    if (_fill == Fill::Never) return;
    _bannerLoaded = true;
    _bannerDisplayed = true; // loading shows it
}

void HouseAds::DisplayBanner() { _bannerDisplayed = true; }

void HouseAds::HideBanner() { _bannerDisplayed = false; }

void HouseAds::OnApplicationPause(bool paused) { _paused = paused; }

// Reports run in the order they were queued.
void HouseAds::Later(std::function<void()> report) { _reports.push_back(std::move(report)); }

// A rewarded video may be closed at any time, at the cost of the reward when it is early; an
// interstitial has to wait. This holds for taps and Escape, not for a card whose time has run out.
bool HouseAds::CanClose() const {
    if (_showing == Showing::RewardedVideo) return true;
    return _showing == Showing::Interstitial && _shownFor >= InterstitialClosableAfter;
}

Rect HouseAds::CloseButton() const {
    Rect card = CardRect(Screen::width(), Screen::height());
    float s = card.width * 0.13f;
    // The button keeps a quarter of its size from the card's top and right edges: on a card 972
    // wide it measures about 126, with a gap of about 32.
    return Rect(card.xMax() - s * 1.25f, card.yMax() - s * 1.25f, s, s);
}

// The width sets the height, up to a cap that follows the screen's height: 1080 x 1920 gives 150
// from both terms, while 1080 x 1600 gives min(150, 125) = 125.
float HouseAds::BannerHeight(int screenWidth, int screenHeight) {
    return std::round(std::min(screenWidth * 50.0f / 360.0f, screenHeight * 150.0f / 1920.0f));
}

void HouseAds::Close() {
    Showing was = _showing;
    // The state is cleared and the hold set before any event is raised, so a handler can show
    // another card at once and that card's own settings stand.
    _showing = Showing::Nothing;
    _holdCapture = true; // the finger that closed the card must not land in the game
    if (was == Showing::RewardedVideo) {
        // The reward is raised before the close, and only when the video ran its full time.
        if (_shownFor >= RewardedSeconds) OnRewardedVideoRewarded.Raise(Placement);
        OnRewardedVideoClosed.Raise();
    } else if (was == Showing::Interstitial) {
        OnInterstitialClosed.Raise();
    }
}

size_t HouseAds::NextCard(size_t from) {
    // Each card is tried once from `from` on, wrapping around: 3, 0, 1, 2 for from = 3. The first
    // whose feature the player is not using wins.
    for (size_t i = 0; i < CardCount; ++i)
        if (!InUse(Cards[(from + i) % CardCount])) return (from + i) % CardCount;
    return from % CardCount;
}

const char* HouseAds::cardFeature() const { return Cards[_card].scene; }

const char* HouseAds::bannerFeature() const { return Cards[_bannerCard].scene; }

void HouseAds::Pump(float dt) {
    // The banner's time counts only while it is shown and the app is not paused; it changes early
    // when the player enters the scene it advertises.
    if (bannerShown() && !_paused) {
        _bannerFor += dt;
        if (_bannerFor >= BannerCardSeconds || InUse(Cards[_bannerCard])) {
            _bannerCard = NextCard(_bannerCard + 1);
            _bannerFor = 0;
        }
    }
    if (_holdCapture) {
        bool down = false;
        for (const Touch& t : Input::RawTouches())
            down |= t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled;
        // Input returns once no touch is down. After a close without a finger on the screen, that
        // is the next Pump.
        if (!down) {
            _holdCapture = false;
            Input::SetCaptured(false);
        }
    }
    if (!_reports.empty()) {
        // A report may queue another one. The swap sends that to the emptied _reports, to run in
        // the next Pump, and leaves the list being walked unchanged.
        std::swap(_delivering, _reports);
        for (auto& r : _delivering)
            r();
        _delivering.clear();
    }
    // A pause stops the card's clock and its closing, but the reports and the capture release
    // above still go on.
    if (_showing == Showing::Nothing || _paused) return;
    _shownFor += dt;
    bool closeTapped = Input::RawKeyDown(KeyCode::Escape);
    for (const Touch& t : Input::RawTouches())
        if (t.phase == TouchPhase::Began && CloseButton().Contains(t.position)) closeTapped = true;
    float length = _showing == Showing::RewardedVideo ? RewardedSeconds : InterstitialSeconds;
    // A tap that comes too early is dropped, not remembered.
    if (_shownFor >= length || (closeTapped && CanClose())) Close();
}

void HouseAds::DrawOverlay(OverlayPainter& p) {
    int w = p.width(), h = p.height();
    // Painted first, so that a full-screen card and its dimming lie over the banner.
    if (bannerShown()) {
        float bh = BannerHeight(w, h);
        p.Fill(Rect(0, 0, float(w), bh), Color::Rgb(0x111827));
        p.Fill(Rect(0, bh - 4, float(w), 4), Gold);
        p.DrawSprite(Ball(), Rect(bh * 0.2f, bh * 0.2f, bh * 0.6f, bh * 0.6f));
        p.Label(Cards[_bannerCard].banner, Rect(bh, 0, w - bh * 1.6f, bh), int(bh * 0.26f), Ink);
        p.Fill(Rect(w - bh * 0.55f, bh * 0.62f, bh * 0.45f, bh * 0.28f), Gold);
        p.Label("AD", Rect(w - bh * 0.55f, bh * 0.62f, bh * 0.45f, bh * 0.28f), int(bh * 0.2f),
                Color::Rgb(0x111827));
    }
    if (_showing == Showing::Nothing) return;

    bool rewarded = _showing == Showing::RewardedVideo;
    p.Fill(Rect(0, 0, float(w), float(h)), Dim);
    Rect card = CardRect(w, h);
    p.DrawSprite(rewarded ? Card("house_ad_rewarded", RewardedTop, RewardedBottom)
                          : Card("house_ad_interstitial", InterstitialTop, InterstitialBottom),
                 card);
    // The card is 10 units wide and about 17.8 high; the text rows below give their height from
    // its bottom edge in these units.
    float u = card.width / 10;
    auto line = [&](const std::string& text, float y, float size, Color c) {
        p.Label(text, Rect(card.x, card.y + y * u, card.width, size * u * 1.3f), int(size * u), c);
    };
    line(rewarded ? "REWARDED VIDEO" : "SMASHWALL", 15.3f, 0.55f, Gold);
    const Card_& shown = Cards[_card];
    line(shown.titleTop, 13.6f, 1.0f, Ink);
    line(shown.titleBottom, 12.3f, 1.0f, Ink);
    shown.draw(p, Rect(card.x + u, card.y + 6.2f * u, card.width - 2 * u, 5.2f * u), _shownFor);
    line(shown.lineOne, 4.6f, 0.42f, Soft);
    line(shown.lineTwo, 3.9f, 0.42f, Soft);

    if (rewarded) {
        float done = std::clamp(_shownFor / RewardedSeconds, 0.0f, 1.0f);
        Rect bar(card.x + u, card.y + 1.6f * u, card.width - 2 * u, 0.45f * u);
        p.Fill(bar, Color(0, 0, 0, 0.45f));
        p.Fill(Rect(bar.x, bar.y, bar.width * done, bar.height), Gold);
        // Rounded up, so 0.2 s left still reads as 1 and the earned text appears only when the
        // full time is reached.
        int left = int(std::ceil(RewardedSeconds - _shownFor));
        line(left > 0 ? "Reward in " + std::to_string(left) + " s" : "Reward earned!", 2.3f, 0.4f, Ink);
    }
    // The same rectangle that Pump tests for taps.
    Rect close = CloseButton();
    if (CanClose()) {
        p.DrawSprite(CloseMark(), close);
    } else {
        // Only an interstitial before its closing time gets here, so the number shown is at least
        // 1.
        int wait = int(std::ceil(InterstitialClosableAfter - _shownFor));
        p.DrawSprite(Disc(), close, Color::Rgb(0x111827, 0.6f));
        p.Label(std::to_string(wait), close, int(close.height * 0.5f), Ink);
    }
    p.Label("AD", Rect(card.x + 0.3f * u, card.yMax() - 1.0f * u, 1.2f * u, 0.7f * u), int(0.4f * u), Ink);
}
