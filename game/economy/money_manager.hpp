#pragma once

#include <optional>
#include <string>

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/storage/file_writer.hpp"
#include "game/economy/money_data.hpp"

// The player's wallet: coins, skips, a help level and an advertising switch,
// in one MoneyData kept in the file "money_data" (XmlPath: beside the
// persistent folder as "<persistent>money_data.xml").
//
// Every enable reloads the file; a device's first enable, and the first after
// a damaged file was set aside, writes the wallet default {0, 1, 1, true}.
// A file holding another record, or one that cannot be read, leaves the
// wallet without a record: getters answer a fresh record, the changing
// operations do nothing, and nothing is written over the file.
//
// Collect, CollectSkip, Pay, PaySkip and SetAdStatus save, then announce a
// copy of the record on Eventon<MoneyData>; UpHelpLevel changes memory only,
// reaching the file with the next save. Counters saturate at the int range
// (Pay floors at 0 after); negative values are not refused: Collect(-5) takes
// five away and Pay(-5) adds five.
//
// Saves are queued on the writer thread; a failed one leaves the old file, is
// reported once per failing spell (found at the next frame or save), and the
// record kept in memory is written whole by the next save.
class MoneyManager : public engine::Component {
public:
    static constexpr const char* kFileName = "money_data";
    static constexpr MoneyData kWalletDefault{0, 1, 1, true};

    // The cached manager, or the one live MoneyManager in the scene; may be none.
    static MoneyManager* Instance();
    // The wallet file's full path.
    static std::string FilePath();

    void Collect(int value);
    void CollectSkip(int value);
    void Pay(int value);
    void PaySkip(int value);
    void SetAdStatus(bool isStatus);
    void UpHelpLevel(int value);

    int GetPoint() const { return GetData().point; }
    int GetSkip() const { return GetData().skip; }
    int GetHelpLevel() const { return GetData().helpLevel; }
    bool GetAdStatus() const { return GetData().isAdOn; }
    // The current record; a fresh one (all zero, isAdOn false) when none is loaded.
    MoneyData GetData() const { return moneyData.value_or(MoneyData{}); }

protected:
    void OnEnabled() override;
    void OnUpdate() override;

private:
    void Init();
    void Load();
    void Save();
    void Write();
    void CollectLastWrite();

    static inline engine::Ref<MoneyManager> mInstance;
    std::optional<MoneyData> moneyData;
    engine::FileWrite lastWrite_;
    bool writeFailing_ = false;
};
