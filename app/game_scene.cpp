#include "app/game_scene.hpp"

#include <algorithm>
#include <utility>

#include "app/demo_popups.hpp"
#include "app/demo_rewards.hpp"
#include "app/demo_wallet.hpp"
#include "engine/audio/audio_clip.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/render/screen.hpp"
#include "engine/ui/collider_raycaster.hpp"
#include "engine/ui/event_system.hpp"
#include "game/ads/ad_loader.hpp"
#include "game/ads/ads_manager.hpp"
#include "game/core/audio_manager.hpp"
#include "game/core/game_layers.hpp"
#include "game/core/game_manager.hpp"
#include "game/core/vibrate_manager.hpp"
#include "game/level/level_manager.hpp"
#include "game/screens/templates.hpp"
#include "game/screens/ui_manager.hpp"
#include "game/telemetry/telemetry_manager.hpp"

namespace app {
namespace {

using services::AdFormat;
using services::ShowResult;

// The remote advertising record: rewarded videos allowed, well under their daily cap.
constexpr const char* kRemoteAdsSettings =
    R"({"banner_setting":{},"interstitial_setting":{"CanShowInterstitial":1},)"
    R"("rewarded_video_setting":{"CanShowRewardedVideo":1,"RewarededVideoClickTimeLimit":50}})";

}  // namespace

// The table is moved into the member, so the steps below have to read vehicles; the parameter is
// spent by then.
GameScene::GameScene(std::vector<DemoVehicle> table) : vehicles(std::move(table)) {
    engine::Screen::Set(1080, 1920);
    GameLayers::NameAll();
    ScriptServices();
    AddCameras();
    AddManagers();
}

void GameScene::ScriptServices() {
    services.ads.SetStartScript(services::StartScript::After(1.0));
    services.ads.SetAvailable(AdFormat::Rewarded, true);
    services.ads.SetAvailable(AdFormat::Interstitial, true);
    services.ads.SetAvailable(AdFormat::AppOpen, true);
    services.ads.SetShowScript(AdFormat::Rewarded, {ShowResult::Completed, 2.0});
    services.ads.SetShowScript(AdFormat::AppOpen, {ShowResult::Completed, 1.0});
    services.analytics.SetDependencyCheckScript({services::DependencyStatus::Available, 0.2});
    services.device.SetPermissionRequestScript({true, 0.5});
    // The fetch answers half a second after it is asked. max_time_loadding comes back as 3 while
    // AddManagers authors 6 on TelemetryManager, so the value depends on whether the fetch has
    // been applied; the rewarded video settings are 1 and 50 in both places.
    services.remoteConfig.SetFetchScript({.outcome = services::FetchOutcome::Completed,
                                          .answerAfterSeconds = 0.5,
                                          .values = {{"Ads_Settings", kRemoteAdsSettings},
                                                     {"ads_show_app_open", "1"},
                                                     {"max_time_loadding", "3"},
                                                     {"cooldown_show_app_open", "5"}}});
    demo::ScriptStoreAndRevenue(services);
}

// Both cameras stand at the same place with the same orthographic size, so they frame the same
// area. Only the main one is kept in a member and carries the raycaster.
void GameScene::AddCameras() {
    auto& main = scene.CreateObject("Main Camera");
    main.SetTag("MainCamera");
    main.transform().SetPosition({0, 0, -10});
    mainCamera = &main.AddComponent<engine::Camera>();
    mainCamera->SetOrthographic(true);
    mainCamera->SetOrthographicSize(5);
    // The drag tools and pieces are taken by their colliders, seen through this camera.
    main.AddComponent<engine::ColliderRaycaster>();

    auto& base = scene.CreateObject("BaseCamera");
    base.SetTag("BaseCamera");
    base.transform().SetPosition({0, 0, -10});
    auto& baseCamera = base.AddComponent<engine::Camera>();
    baseCamera.SetOrthographic(true);
    baseCamera.SetOrthographicSize(5);
}

void GameScene::AddManagers() {
    auto& ui = scene.CreateObject("UIManager");
    // The item count is the larger of kHomeItems and the table's length, so a table longer than
    // the usual home list still gets an item for each vehicle.
    ui.AddComponent<UIManager>().dialogs =
        ScreenTemplates::All(std::max(ScreenTemplates::kHomeItems, static_cast<int>(vehicles.size())),
                             demo::StageButtonsFor(vehicles));
    scene.CreateObject("EventSystem").AddComponent<engine::EventSystem>();

    // Authored before it is switched on, as a scene file would have it.
    auto& telemetryObject = scene.CreateObject("TelemetryManager");
    telemetryObject.SetActive(false);
    auto& telemetry = telemetryObject.AddComponent<TelemetryManager>();
    telemetry.max_time_loadding = 6;
    telemetry.ads_show_app_open = 1;
    telemetry.ads_Settings_Config.rewarded_video_setting.CanShowRewardedVideo = 1;
    telemetry.ads_Settings_Config.rewarded_video_setting.RewarededVideoClickTimeLimit = 50;
    telemetryObject.SetActive(true);

    auto& levelObject = scene.CreateObject("LevelManager");
    levelManager = &levelObject.AddComponent<LevelManager>();
    // The cars go in by table order, so a level index is also an index into vehicles. Observer
    // counts on this when it names a vehicle from levelCurrent; sorting or skipping entries here
    // would give wrong names.
    for (const DemoVehicle& vehicle : vehicles) levelManager->listLevelCar.push_back(vehicle.car);

    auto& audioObject = scene.CreateObject("AudioManager");
    auto& audio = audioObject.AddComponent<AudioManager>();
    // Effects and music each get a source on a child object of their own, so one can be stopped or
    // muted without touching the other.
    audio.audioSource = &audioObject.CreateChild("Sfx").AddComponent<engine::AudioSource>();
    audio.musicSource = &audioObject.CreateChild("Music").AddComponent<engine::AudioSource>();
    audio.click = engine::AudioClip::Create("click", 0.1f);
    audio.popOn = engine::AudioClip::Create("pop in", 0.2f);
    audio.popOff = engine::AudioClip::Create("pop out", 0.2f);
    audio.homeMusic = {engine::AudioClip::Create("home theme", 90.0f)};
    audio.gameplayMusic = {engine::AudioClip::Create("garage theme", 120.0f)};

    scene.CreateObject("VibrateManager").AddComponent<VibrateManager>();
    scene.CreateObject("GameManager").AddComponent<GameManager>();

    auto& adsObject = scene.CreateObject("AdsManager");
    auto& ads = adsObject.AddComponent<AdsManager>();
    // The notice and the overlay are switched off before AdsManager is given them, so neither is
    // active until something turns it on.
    auto& noVideo = adsObject.CreateChild("NoVideoNotice");
    noVideo.SetActive(false);
    ads.noAds = &noVideo;
    auto& wait = adsObject.CreateChild("WaitOverlay");
    wait.SetActive(false);
    ads.waitting = &wait;
    auto& loader = adsObject.CreateChild("AdLoader").AddComponent<AdLoader>();
    loader.rewardedVideoId = "demo-rewarded-unit";
    loader.interstitialId = "demo-interstitial-unit";
    ads.adLoader = &loader;

    // These come last, when the managers above are already in the scene.
    demo::AddWallet(scene);
    demo::AddRewards(scene);
}

}  // namespace app
