/*
 * Gives complete, compilable types to data and code that refer to them by name, with bodies that
 * return at once. Control never passes from one type to another: methods ignore their arguments,
 * leave the fields alone and hand back an empty, null or false result. The types are tied together
 * only through their fields: a level points to its controller and to a `LevelSO`, the controller
 * lists levels, and a `LevelSO` owns a share of its asset record. Callbacks passed in are neither
 * stored nor run, so no caller may wait for one.
 */
#pragma once

// A configuration layer with variants, a second level and stage controller and
// a content-download layer that authored data still names (a stage keeps an
// empty `Level` slot). They keep their fields and operations so that such data
// stays valid, but nothing in the game calls them and none of them does
// anything: a result is none, zero or false, and a timed sequence has no steps.

#include <any>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/sequence.hpp"
#include "game/core/singleton.hpp"
#include "game/rewards/sprites_type.hpp"

class CarStage;
// `Level` and `LevelController` refer to each other, so one of them has to be announced before
// either is defined.
class LevelController;

namespace Quillon::Hubcore {
// Announced in its own namespace because the types above its definition hold it by `shared_ptr`,
// which accepts an incomplete type.
class LevelSO;
}

class GameConfiguration {
public:
    // The numbers are spelled out so that a value stored as an integer keeps its meaning if the
    // enumerators are reordered. `BaseLine` must stay 0, as the empty initialiser of
    // `configurationType` yields it.
    enum class ConfigurationType { BaseLine = 0, VariantA = 1, VariantB = 2, VariantC = 3 };

    std::string CurrentConfigId{};
    float AdTimer{};
    bool isShowAd{};
    ConfigurationType configurationType{};
};

class GameConfigurationManager : public engine::Component {
public:
    std::shared_ptr<Quillon::Hubcore::LevelSO> currentLevelSo{};
    std::string basePath{};
    std::vector<std::shared_ptr<GameConfiguration>> gameConfiguration{};
    std::vector<std::shared_ptr<GameConfiguration>> adDelayConfiguration{};
    int configurationID{};
    int adconfigurationID{};
    // Shared ownership lets this point to an entry of `gameConfiguration` and outlive its removal
    // from that list. It starts null, and `ApplyConfiguration` leaves it null whatever id is
    // passed.
    std::shared_ptr<GameConfiguration> activeGameConfiguration{};
    std::shared_ptr<GameConfiguration> adDelayGameConfiguration{};

    void ApplyConfiguration(int /*id*/) {}
    void ApplyAdDelayConfiguration(int /*id*/) {}

protected:
    void OnFirstUpdate() override {}
};

class GameSettings {
public:
    float Percentage{};
};

// Must remain a component type, since `CarStage` holds an `engine::Ref<Level>` to it.
class Level : public engine::Component {
public:
    std::shared_ptr<Quillon::Hubcore::LevelSO> levelSO{};
    std::vector<std::string> _stages{};
    engine::Ref<CarStage> _currentStage{};
    engine::Ref<LevelController> _levelController{};
    int stageID{};

    void StartLevel(LevelController* /*levelController*/) {}
    void LoadNextStage(float /*waitTime*/) {}

protected:
    void OnEnabled() override {}
    void OnDisabled() override {}

private:
    // The result is an empty optional, not a sequence without steps, so a caller has to test it
    // before running it.
    std::optional<engine::Sequence> LoadStageAsync() { return std::nullopt; }
    void deleteProgress() {}
};

class LevelAssetSO {
public:
    std::string androidURL{};
    std::string iOSURL{};
    std::string assetBundleName{};
    // `std::any` keeps the bundle's type out of this header; `has_value()` is false until
    // something is assigned.
    std::any assetBundle{};

    // Reads neither `androidURL` nor `iOSURL`, and stays empty even after `SetUrl`.
    std::optional<std::string> Url() const { return std::nullopt; }
    void SetUrl(const std::string& /*value*/) {}
    std::optional<std::string> CachePath() const { return std::nullopt; }
    std::optional<std::string> StreamingPath() const { return std::nullopt; }
};

class LevelController : public Singleton<LevelController> {
public:
    std::vector<engine::Ref<Level>> _levels{};
    std::vector<SpritesType> _spritesType{};
    int levelIndex{};

protected:
    void OnFirstUpdate() override {}
    void OnEnabled() override {}
    void OnDisabled() override {}

private:
    void deleteProgress() {}
};

namespace Quillon::Hubcore {

// `NotLoaded` has to be 0: the empty initialiser of `LevelSO::assetStatus` relies on it for its
// starting state.
enum class AssetStatus { NotLoaded = 0, Loading = 1, Loaded = 2 };

enum class BannerType { Squeezable = 0, Normal = 1, NoBanner = 2 };

enum class GameTag {
    Cars = 0,
    Trucks = 1,
    Buses = 2,
    Vans = 3,
    Bikes = 4,
    Classics = 5,
    SportsCars = 6,
    OffRoad = 7,
    Special = 8,
};

enum class ScreenType { Splash = 0, MainSelection = 1, SubSelection = 2, Gameplay = 3 };

class AssetBundleConverter : public engine::Component {
public:
    // `M` appears only in the return type, so it cannot be deduced and the caller must name it, as
    // in `ResourcesLoad<T>(name, extension)`.
    template <class M>
    static std::shared_ptr<M> ResourcesLoad(const std::string& /*assetName*/,
                                            const std::string& /*extension*/) {
        return nullptr;
    }
    // An empty optional differs from an empty vector: it says there is no result at all, not that
    // zero assets were found.
    template <class M>
    static std::optional<std::vector<std::shared_ptr<M>>> ResourcesLoadAll(const std::string& /*assetName*/) {
        return std::nullopt;
    }
};

class DownloadManager : public engine::Component {
public:
    std::shared_ptr<LevelSO> levelSo{};
    std::function<void()> callback{};

private:
    engine::SequenceHandle progressRoutine{};
    engine::SequenceHandle downloadRoutine{};

public:
    std::any webRequest{};

    // `action` is dropped without being copied to `callback`, so completion is never signalled.
    void Download(const std::shared_ptr<LevelSO>& /*levelSo*/, const std::function<void()>& /*action*/) {}
    void CancelDownload() {}
    void DownloadSilent(const std::shared_ptr<LevelSO>& /*levelSo*/,
                        const std::function<void()>& /*action*/) {}

private:
    std::optional<engine::Sequence> DownloadAssetBundle(const std::shared_ptr<LevelSO>& /*levelSo*/,
                                                        const std::function<void()>& /*action*/) {
        return std::nullopt;
    }
    std::optional<engine::Sequence> DownloadSilently(const std::shared_ptr<LevelSO>& /*levelSo*/,
                                                     const std::function<void()>& /*action*/) {
        return std::nullopt;
    }
    std::optional<engine::Sequence> DownloadProgress(const std::any& /*assetOp*/) { return std::nullopt; }
    void UpdateUI(int /*progress*/) {}
};

// Defined after its users, which need only the name. `LevelAssetSO` below is found in the
// enclosing global namespace.
class LevelSO {
public:
    bool isAssetBundle{};
    bool isStreaming{};
    std::string gamePath{};

private:
    bool isInit{};

public:
    std::shared_ptr<LevelAssetSO> mainAsset{};
    AssetStatus assetStatus{};

    // Answers false regardless of `assetStatus` and `mainAsset`.
    bool IsCached() const { return false; }
    // Leaves `isInit` false, so that flag cannot show that this was called.
    void Init() {}
    void LoadGame(const std::function<void()>& /*action*/) {}
    void Delete() {}

private:
    void LoadScene(const std::string& /*sceneName*/) {}
};

}  // namespace Quillon::Hubcore
