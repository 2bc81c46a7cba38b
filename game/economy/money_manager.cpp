/*
 * Holds the wallet in memory and writes it whole to an XML file. The methods that change it do
 * nothing while no wallet is loaded; most then call Save, which starts a write and raises an event
 * with the new values. A write's result is known only later, so OnUpdate polls the last one each
 * frame and logs when saving starts to fail or works again.
 */
#include "game/economy/money_manager.hpp"

#include <algorithm>

#include "engine/core/log.hpp"
#include "game/core/eventon.hpp"
#include "game/core/platform_path.hpp"
#include "game/core/singleton.hpp"
#include "game/core/xml_path.hpp"
#include "game/economy/saturating.hpp"

MoneyManager* MoneyManager::Instance() {
    return FindSceneManager(mInstance);
}

std::string MoneyManager::FilePath() {
    return XmlPath::FilePath(kFileName);
}

void MoneyManager::OnEnabled() {
    Init();
}

void MoneyManager::OnUpdate() {
    CollectLastWrite();
}

void MoneyManager::Init() {
    Load();
}

void MoneyManager::Load() {
    const std::string fileName = kFileName;
    // The read has to come before the existence check, because it can itself move a damaged file
    // away.
    std::optional<MoneyData> read = XmlPath::Get<MoneyData>(fileName);
    // Gone after the read: never made on this device, or damaged and set aside.
    if (!PlatformPath::IsExists(fileName + ".xml")) {
        moneyData = kWalletDefault;
        Write();
        return;
    }
    // Empty when the file is there but gave no wallet; changes are then ignored, which keeps that
    // file from being overwritten.
    moneyData = read;
}

void MoneyManager::Collect(int value) {
    if (!moneyData) return;
    moneyData->point = AddSaturated(moneyData->point, value);
    Save();
}

void MoneyManager::CollectSkip(int value) {
    if (!moneyData) return;
    moneyData->skip = AddSaturated(moneyData->skip, value);
    Save();
}

void MoneyManager::Pay(int value) {
    if (!moneyData) return;
    // Paying 50 out of 30 leaves 0, and the caller is not told of the shortfall.
    moneyData->point = std::max(0, AddSaturated(moneyData->point, -static_cast<long long>(value)));
    Save();
}

void MoneyManager::PaySkip(int value) {
    if (!moneyData) return;
    moneyData->skip = std::max(0, AddSaturated(moneyData->skip, -static_cast<long long>(value)));
    Save();
}

void MoneyManager::SetAdStatus(bool isStatus) {
    if (!moneyData) return;
    moneyData->isAdOn = isStatus;
    Save();
}

void MoneyManager::UpHelpLevel(int value) {
    if (!moneyData) return;
    // Changes memory only: the new level reaches the file and the listeners with the next Save.
    moneyData->helpLevel = AddSaturated(moneyData->helpLevel, value);
}

void MoneyManager::Save() {
    Write();
    Eventon<MoneyData>::Trigger(*moneyData);
}

void MoneyManager::Write() {
    // The assignment below replaces the handle, so a result that is already in must be handled
    // first. Callers ensure that `moneyData` is set.
    CollectLastWrite();
    lastWrite_ = XmlPath::Set(kFileName, *moneyData);
}

void MoneyManager::CollectLastWrite() {
    switch (lastWrite_.outcome()) {
        case engine::FileWrite::Outcome::None:
        case engine::FileWrite::Outcome::Waiting:
            return;
        case engine::FileWrite::Outcome::Written:
            if (writeFailing_) engine::Log::Info("MoneyManager: the wallet is saved again to " + FilePath());
            writeFailing_ = false;
            break;
        // A replaced write proves neither success nor failure, so `writeFailing_` keeps its value.
        case engine::FileWrite::Outcome::Replaced:
            break;
        case engine::FileWrite::Outcome::Failed:
            // Once per failing spell: every save tries again, whole.
            if (!writeFailing_) {
                engine::Log::Error("MoneyManager: the wallet could not be saved (" + lastWrite_.error() +
                                   "); it is kept and written whole at the next save");
            }
            writeFailing_ = true;
            break;
    }
    // Dropping the finished handle keeps its result from being handled again on the next frame.
    lastWrite_ = {};
}
