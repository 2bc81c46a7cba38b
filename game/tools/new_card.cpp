/*
 * Runs a scratch card from enable to completion. OnEnabled prepares the counters and schedules
 * ComeAlive, which sets up the mask through SetActiveCard and then connects OnScratchProgress.
 * That handler counts change towards the next chime and calls Finish at the threshold. The
 * progress_ connection is the state to watch: it must be down whenever the card itself fills or
 * clears the mask.
 */
#include "game/tools/new_card.hpp"

#include <cmath>

#include "engine/core/log.hpp"
#include "engine/render/material.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "game/core/audio_manager.hpp"
#include "game/core/extension.hpp"
#include "game/core/vibrate_manager.hpp"

NewCard::NewCard() {
    RegisterOperation("SetActiveCard", &NewCard::SetActiveCard);
    RegisterOperation("PlayAudio", &NewCard::PlayAudio);
}

void NewCard::OnEnabled() {
    engine::ScratchMask* mask = GetComponent<engine::ScratchMask>();
    scratchCardManager = mask;
    if (!mask) {
        engine::Log::Warning("NewCard on \"" + gameObject().name() +
                             "\": no scratch mask; the card does nothing");
        return;
    }
    mode = mask->mode();
    if (IsRestore()) {
        transform().SetLocalScale({0, 0, 0});
        // An active restore card starts filled, which reads 1. Measured from 0, the first report
        // would look like a change of nearly 1 and chime at once.
        pro = 1.0f;
    }
    comingAlive_ = Extension::StartDelayAction(*this, 0.0f, [this] { ComeAlive(); });
    // Starts the count just below the limit: with the default 0.4 it is 0.35, so 0.05 of change
    // reaches it.
    valueScratch = valueScratchMax - kFirstChimeAfter;
}

void NewCard::OnDisabled() {
    progress_.Reset();
    // Disabling alone does not stop a sequence: without this a card switched
    // off and on within the frame would come alive, and listen, twice.
    StopSequence(comingAlive_);
}

void NewCard::ComeAlive() {
    SetActiveCard(isActive);
    transform().SetLocalScale({1, 1, 1});
    // Connected only after SetActiveCard, so the initial fill or clear is not heard as scratching.
    if (engine::ScratchMask* mask = scratchCardManager.get(); mask && !progress_.connected())
        progress_ = mask->progressChanged.Add(*this, &NewCard::OnScratchProgress);
}

void NewCard::SetActiveCard(bool active) {
    isActive = active;
    engine::ScratchMask* mask = scratchCardManager.get();
    if (!mask) return;
    // Setting the card up is no progress of the player's: a restore card would
    // otherwise finish as it is made active (the fresh grid reads 0) and an
    // erase card as it is made inactive (filled reads 1).
    const bool listening = progress_.connected();
    progress_.Reset();
    engine::SpriteRenderer* renderer = mask->spriteRenderer();
    if (active) {
        if (NewToolDraw* tip = tool.get())
            tip->scratchCardManager = mask;
        else
            engine::Log::Warning("NewCard on \"" + gameObject().name() + "\": no tool; nothing scratches it");
        mask->Initialize();
        if (IsRestore())
            mask->Fill();
        else
            mask->Clear();
        if (renderer) renderer->SetMaterial(mask->surfaceMaterial());
    } else {
        if (IsRestore())
            mask->Clear();
        else
            mask->Fill();
        if (renderer) renderer->SetMaterial(engine::Material("UI/Default"));
    }
    if (listening) {
        // The reading after the reset becomes the new baseline, so the jump made by Fill or Clear
        // does not count towards a chime.
        pro = mask->progress();
        progress_ = mask->progressChanged.Add(*this, &NewCard::OnScratchProgress);
    }
}

void NewCard::PlayAudio(const engine::AudioClip& audio) {
    if (AudioManager* manager = AudioManager::Instance()) manager->Play(audio);
}

void NewCard::OnScratchProgress(float progress) {
    // The sign is dropped because progress rises on an erase card and falls on a restore card.
    // With 0.35 counted, a move from 0.50 to 0.56 gives 0.41, which passes 0.4 and chimes; the
    // count then restarts at 0 and the excess is lost.
    valueScratch += std::fabs(progress - pro);
    if (valueScratch >= valueScratchMax) {
        PlayAudio(audioScratch);
        if (VibrateManager* vibrate = VibrateManager::Instance()) vibrate->VibrateCoin();
        valueScratch = 0.0f;
    }
    pro = progress;
    engine::Log::Info("OnScratchProgress " + gameObject().name());
    if (IsRestore() ? progress <= kRestoreDone : progress >= kEraseDone) Finish();
}

void NewCard::Finish() {
    // Dropped first, so SetActiveCard finds the card not listening and does not connect it again.
    progress_.Reset();
    SetEnabled(false);
    SetActiveCard(false);
    engine::ScratchMask* mask = scratchCardManager.get();
    engine::SpriteRenderer* renderer = mask ? mask->spriteRenderer() : nullptr;
    if (renderer) renderer->gameObject().SetActive(IsRestore());
    // Raised last: listeners find the card already finished, and nothing here touches it
    // afterwards.
    OnComplete.Invoke();
}
