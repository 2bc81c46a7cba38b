#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/log.hpp"
#include "engine/core/scene.hpp"
#include "engine/render/sprite.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/storage/memory_key_value_store.hpp"
#include "engine/storage/prefs.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "game/ads/ads_manager.hpp"
#include "game/level/level_manager.hpp"
#include "game/rewards/btn_reward.hpp"
#include "game/rewards/canvas_reward.hpp"
#include "game/rewards/update_object.hpp"
#include "game/rewards/updated_sprites.hpp"
#include "services/stand_in_services.hpp"

namespace rewards_test {

// A power of two, so adding frame times is exact in floating point: 32 frames make exactly 0.5 s.
inline constexpr double kFrame = 1.0 / 64;

// The name is the part that counts: tests tell sprites apart by it, while the rectangle is the
// same for each picture.
inline engine::Sprite Picture(const std::string& name) {
    return engine::Sprite::Create(name, {0, 0, 64, 64});
}

// A part-choice panel as a stage template lays it out, with counters on its hooks.
struct Panel {
    CanvasReward* panel = nullptr;
    engine::GameObject* main = nullptr;
    engine::Button* close = nullptr;
    std::vector<btnReward*> options;
    // The three counters stay 0 until Count() is called on this Panel.
    int rewarded = 0;
    int delayed = 0;
    int skipped = 0;

    engine::Button& Option(std::size_t i) const { return *options.at(i)->button(); }
};

// A scene with a level manager (no vehicles), the advertising manager with its
// wait overlay and no-video notice switched off, rewarded shows allowed by the
// remote settings, and the service stand-ins over an in-memory store. Start()
// runs the managers' first frame and the SDK's start; build panels and
// displays after it.
class RewardWorld : public ::testing::Test {
protected:
    RewardWorld() {
        auto& adsObject = scene.CreateObject("AdsManager");
        ads = &adsObject.AddComponent<AdsManager>();
        waitting = &adsObject.CreateChild("Waitting");
        waitting->SetActive(false);
        noAds = &adsObject.CreateChild("NoAds");
        noAds->SetActive(false);
        ads->waitting = waitting;
        ads->noAds = noAds;
        ads->ads_Config.rewarded_video_setting.CanShowRewardedVideo = 1;
        ads->ads_Config.rewarded_video_setting.RewarededVideoClickTimeLimit = 10;
        // The default is a video that is available and watched to its end; a test that wants
        // another outcome overrides these two settings before the tap.
        services.ads.SetAvailable(services::AdFormat::Rewarded, true);
        services.ads.SetShowScript(services::AdFormat::Rewarded,
                                   {services::ShowResult::Completed, kVideoSeconds});
    }

    static constexpr double kVideoSeconds = 1.0;
    // From the tap to the granted choice: the 0.5 s wait, the video, and the
    // frames that carry the close report.
    static constexpr double kVideoRoad = 0.5 + kVideoSeconds + 4 * kFrame;

    // Not virtual: a derived fixture that declares its own Start() hides this one and has to call
    // it by its qualified name.
    void Start() { Frames(2); }
    void Frames(int count) {
        for (; count > 0; --count) scene.Step(kFrame);
    }
    // Rounds to the nearest whole frame, as the cast alone would cut off: kVideoRoad is 1.5625 s,
    // which gives 100 frames, and 0.3 s is 19.2 frames, which gives 19.
    void Run(double seconds) { Frames(static_cast<int>(seconds / kFrame + 0.5)); }

    // Sets the current level directly, without loading anything.
    void Drive(int vehicle) { levels->levelCurrent = vehicle; }

    Panel MakePanel(SpritesType kind, int buttons, float delayTime = 1.0f) {
        Panel p;
        auto& root = scene.CreateObject("CanvasReward");
        // The root stays off until the fields are filled, so whatever runs on activation finds the
        // kind, delay and buttons in place.
        root.SetActive(false);
        root.AddComponent<engine::Canvas>();
        p.panel = &root.AddComponent<CanvasReward>();
        p.panel->_spritesType = kind;
        p.panel->delayTime = delayTime;
        p.main = &root.CreateChild("main");
        p.panel->main = p.main;
        auto& close = p.main->CreateChild("BtnClose");
        close.AddComponent<engine::Image>();
        p.close = &close.AddComponent<engine::Button>();
        p.panel->btnClose = p.close;
        // btnRewards, rewardSprites and options grow together, so index i means the same option in
        // each of them.
        for (int i = 0; i < buttons; ++i) {
            auto& o = p.main->CreateChild("Option" + std::to_string(i));
            o.AddComponent<engine::Image>();
            o.AddComponent<engine::Button>();
            auto& option = o.AddComponent<btnReward>();
            option.ads = &o.CreateChild("Ads");
            option.free = &o.CreateChild("Free");
            option.image = &o.CreateChild("Image").AddComponent<engine::Image>();
            p.panel->btnRewards.push_back(&option);
            p.panel->rewardSprites.push_back(Picture("option" + std::to_string(i)));
            p.options.push_back(&option);
        }
        root.SetActive(true);
        return p;
    }

    // Counts the panel's hook raises into `p`, which must outlive the panel's use.
    static void Count(Panel& p) {
        // Release() leaves the listener registered after this statement; the lambda holds a
        // reference to `p`, so call this on the Panel the test keeps.
        p.panel->onRewarded.AddListener([&p] { ++p.rewarded; }).Release();
        // `delayed` counts raises of withoutDelayedRewarded.
        p.panel->withoutDelayedRewarded.AddListener([&p] { ++p.delayed; }).Release();
        p.panel->onSkip.AddListener([&p] { ++p.skipped; }).Release();
    }

    // With `active` false the display is returned still off, so a test can store a choice first
    // and enable it afterwards.
    UpdatedSprites& MakeSpriteDisplay(SpritesType kind, int options, bool active = true) {
        auto& o = scene.CreateObject("UpdatedSprites");
        o.SetActive(false);
        o.AddComponent<engine::SpriteRenderer>();
        auto& display = o.AddComponent<UpdatedSprites>();
        display._spritesType = kind;
        display._basicSprite = Picture("basic");
        for (int i = 0; i < options; ++i) display._sprites.push_back(Picture("variant" + std::to_string(i)));
        o.SetActive(active);
        return display;
    }

    UpdateObject& MakeObjectDisplay(SpritesType kind, int options, bool active = true) {
        auto& o = scene.CreateObject("UpdateObject");
        o.SetActive(false);
        auto& display = o.AddComponent<UpdateObject>();
        display._spritesType = kind;
        for (int i = 0; i < options; ++i)
            display._objs.push_back(&o.CreateChild("variant" + std::to_string(i)));
        o.SetActive(active);
        return display;
    }

    // The name of the sprite a display shows.
    static std::string Shown(const UpdatedSprites& display) {
        return display.GetComponent<engine::SpriteRenderer>()->sprite().name();
    }
    // The indices of the objects a display has switched on.
    static std::vector<int> Shown(const UpdateObject& display) {
        // Goes by each object's own flag, so a variant counts as on even while the display above
        // it is off; indices come out ascending.
        std::vector<int> on;
        for (std::size_t i = 0; i < display._objs.size(); ++i)
            if (display._objs[i]->activeSelf()) on.push_back(static_cast<int>(i));
        return on;
    }

    int RewardedShows() const {
        int n = 0;
        // The list holds several kinds of call; get_if yields null for the others, and the
        // comparison adds 0 or 1. Requests are counted, whatever their result, since the list was
        // last cleared.
        for (const auto& call : services.ads.Calls())
            if (const auto* show = std::get_if<services::ShowRequested>(&call))
                n += show->format == services::AdFormat::Rewarded;
        return n;
    }

    // Declaration order matters: prefs needs the store, and services and levels need the scene.
    // Destruction runs in reverse, so each user goes before what it uses, and the log is there
    // from first to last.
    engine::LogCapture log;
    engine::MemoryKeyValueStore store;
    engine::ScopedPrefs prefs{store};
    engine::Scene scene;
    services::StandInServices services{scene};
    LevelManager* levels = &scene.CreateObject("LevelManager").AddComponent<LevelManager>();
    AdsManager* ads = nullptr;
    engine::GameObject* waitting = nullptr;
    engine::GameObject* noAds = nullptr;
};

}  // namespace rewards_test
