/*
 * Turns each accepted smash call into one timed chain: the hammer moves to the piece, strikes it
 * three times, and the piece is then hidden. The index of the next piece moves on when the chain
 * is built, not when it ends, so the callbacks carry their own piece number. Tweens and waits are
 * added to the chain separately, which keeps the timing the same when a part is missing. After the
 * last piece the windscreen replaces the hammer, and a flag set at the start of that smash refuses
 * further calls.
 */
#include "game/tasks/tarsk/glass_removal.hpp"

#include <algorithm>

#include "engine/core/log.hpp"
#include "engine/tween/tweens.hpp"
#include "game/tasks/global/task_support.hpp"
#include "game/tools/tarsk/tween_chain.hpp"

namespace Tarsk {
namespace {

using engine::Tweens;

constexpr double kShakeSeconds = 0.1;
constexpr float kShakeStrength = 0.05f;
constexpr int kShakeVibrato = 10;
constexpr float kShakeRandomness = 90.0f;
constexpr float kWobbleAngle = 2.5f;
// Four loops last 0.2 s and the shake 0.1 s; impacts are 0.3 s apart, so both end before the next
// blow of the same smash.
constexpr double kWobbleSeconds = 0.05;
// An even count of back-and-forth cycles ends at the starting angle.
constexpr int kWobbleLoops = 4;

engine::Tween TurnHead(engine::GameObject* head, float angle, double seconds) {
    // With no head an empty tween is returned; the caller's waits are separate, so the blows keep
    // their times.
    if (!head) return {};
    return Tweens::Rotate(head->transform(), {0, 0, angle}, seconds).SetEase(engine::Ease::OutQuad);
}

}  // namespace

GlassRemoval::GlassRemoval() {
    RegisterOperation("SmashBrokenGlass", &GlassRemoval::SmashBrokenGlass);
}

void GlassRemoval::Warn(const std::string& text) const {
    engine::Log::Warning("GlassRemoval \"" + gameObject().name() + "\": " + text);
}

void GlassRemoval::CheckParts() {
    // Set only once something was found missing; a complete set of parts is checked again at each
    // smash.
    if (partsWarned_) return;
    std::string missing;
    auto need = [&missing](bool present, const char* name) {
        if (!present) missing += (missing.empty() ? "" : ", ") + std::string(name);
    };
    need(static_cast<bool>(car), "car");
    need(static_cast<bool>(hammer), "hammer");
    // Without a hammer there is no head either, so the warning then names both.
    need(Head() != nullptr, "hammer head");
    need(static_cast<bool>(hand), "hand");
    need(static_cast<bool>(windScreen), "windScreen");
    need(static_cast<bool>(hitParticale), "hitParticale");
    need(static_cast<bool>(audioSource), "audioSource");
    need(std::all_of(brokenGlass.begin(), brokenGlass.end(), [](const auto& piece) { return bool(piece); }),
         "a broken piece");
    if (missing.empty()) return;
    partsWarned_ = true;
    Warn("has no " + missing + "; those steps are skipped");
}

engine::GameObject* GlassRemoval::Head() {
    engine::GameObject* h = hammer.get();
    return h && h->childCount() > 0 ? &h->child(0) : nullptr;
}

engine::GameObject* GlassRemoval::Point(std::size_t index, const char* what) {
    // An index past the list and an empty entry are treated alike.
    engine::GameObject* point = index < movePoints.size() ? movePoints[index].get() : nullptr;
    if (!point) Warn("has no point for piece " + std::to_string(index) + "; " + what + " stays where it is");
    return point;
}

void GlassRemoval::SmashBrokenGlass() {
    if (brokenGlass.empty()) {
        Warn("has no broken glass to smash");
        return;
    }
    // A repeat would swing the hidden hammer and shake the car for nothing.
    if (lastSmashBegun_) {
        Warn("the last piece is already smashed; the call is ignored");
        return;
    }
    CheckParts();
    const int last = static_cast<int>(brokenGlass.size()) - 1;
    // brokenGlassIndex is a public field, so it is brought into range before it is used as an
    // index.
    const int index = std::clamp(brokenGlassIndex, 0, last);
    // Advanced before the chain plays, so a call during this smash takes the next piece. With
    // three pieces, calls take 0, 1 and 2, and the index then stays at 2.
    if (index < last) brokenGlassIndex = index + 1;
    const auto piece = static_cast<std::size_t>(index);
    const bool isLast = index == last;
    lastSmashBegun_ = isLast;

    TaskSupport::SetActive(hand, false);
    TweenChain chain(*this);
    if (engine::GameObject* h = hammer.get())
        if (engine::GameObject* point = Point(piece, "the hammer"))
            chain.At(Tweens::Move(h->transform(), point->transform().position(), kMoveSeconds)
                         .SetEase(engine::Ease::OutQuad));
    // Waits even when there is no hammer or point, which keeps the piece's end at 0.3 + 3 x (0.2 +
    // 0.1) = 1.2 s.
    chain.Wait(kMoveSeconds);
    engine::GameObject* head = Head();
    for (int blow = 0; blow < kBlows; ++blow) {
        chain.At(TurnHead(head, kSwungAngle, kSwingSeconds));
        chain.Wait(kSwingSeconds);
        // Placed between the swing's wait and the lift, so the impact falls as the head reaches 0
        // degrees and the lift starts with it.
        chain.Then([this, piece] { Impact(piece); });
        chain.At(TurnHead(head, kLiftedAngle, kLiftSeconds));
        chain.Wait(kLiftSeconds);
    }
    chain.Then([this, piece, isLast] { PieceGone(piece, isLast); });
}

void GlassRemoval::Impact(std::size_t piece) {
    if (engine::GameObject* c = car.get())
        Tweens::ShakePosition(c->transform(), kShakeSeconds, kShakeStrength, kShakeVibrato, kShakeRandomness,
                              false, true, engine::ShakeRandomness::Full);
    // The index is not checked here: it was clamped when the smash began, so the list must not
    // shrink while a smash runs.
    if (engine::GameObject* glass = brokenGlass[piece].get())
        Tweens::Rotate(glass->transform(), {0, 0, kWobbleAngle}, kWobbleSeconds)
            .SetEase(engine::Ease::OutQuad)
            .SetLoops(kWobbleLoops, engine::LoopType::Yoyo);
    TaskSupport::PlayAudio(audioSource);
    if (engine::ParticleSystem* particles = hitParticale.get()) particles->Play();
}

void GlassRemoval::PieceGone(std::size_t piece, bool last) {
    TaskSupport::SetActive(brokenGlass[piece], false);
    if (engine::GameObject* h = hand.get()) {
        // Uses brokenGlassIndex, which has already moved past this piece. After the last piece it
        // still names that piece, but the hand is then hidden.
        if (engine::GameObject* point = Point(static_cast<std::size_t>(brokenGlassIndex), "the hand"))
            h->transform().SetPosition(point->transform().position());
        h->SetActive(!last);
    }
    if (!last) return;
    TaskSupport::SetActive(windScreen, true);
    TaskSupport::SetActive(hammer, false);
}

}  // namespace Tarsk
