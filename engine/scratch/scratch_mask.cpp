/*
 * Turns explicit calls and pointer input into brush strokes on a coverage grid and reports
 * progress. Screen points go through the camera into sprite pixels and then join the path of
 * direct pixel scratches, which paints and notifies if any pixel changed. The two sources share
 * the grid, brush and mode, but each carries its own stroke state. Entry points that change pixels
 * first make sure the grid exists, and do nothing while it cannot be built.
 */
#include "engine/scratch/scratch_mask.hpp"

#include <cmath>
#include <string>

#include "engine/core/log.hpp"
#include "engine/core/scene.hpp"
#include "engine/input/input.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/scratch/sprite_pixel.hpp"

namespace engine {

ScratchMask::ScratchMask() : surfaceMaterial_("Scratch/Surface") {}

void ScratchMask::SetBrushRadius(float pixels) {
    brushRadius_ = pixels > 0.0f ? pixels : 0.0f;
}

void ScratchMask::SetInputEnabled(bool on) {
    inputEnabled_ = on;
    // OnUpdate returns early while input is off, so the stroke is closed here; left open,
    // switching input back on by the next frame would draw a line from the old point.
    if (!on) pointerStroke_.open = false;
}

SpriteRenderer* ScratchMask::spriteRenderer() const {
    if (SpriteRenderer* given = renderer_.get()) return given;
    return GetComponent<SpriteRenderer>();
}

Sprite ScratchMask::sprite() const {
    if (sprite_) return sprite_;
    const SpriteRenderer* r = spriteRenderer();
    return r ? r->sprite() : Sprite{};
}

Camera* ScratchMask::camera() const {
    if (Camera* given = camera_.get()) return given;
    Scene* s = scene();
    return s ? s->FindFirstEnabledWithTag<Camera>("MainCamera") : nullptr;
}

void ScratchMask::Initialize() {
    if (BuildGrid(true)) Notify();
}

bool ScratchMask::EnsureInitialized() {
    if (isInitialized()) return true;
    // A failed build is tried again on each later call, but only the first such failure is logged;
    // Initialize warns every time.
    const bool built = BuildGrid(!warnedNoSprite_);
    if (!built) warnedNoSprite_ = true;
    return built;
}

bool ScratchMask::BuildGrid(bool warn) {
    const Sprite s = sprite();
    const long w = s ? std::lround(s.rect().width) : 0;
    const long h = s ? std::lround(s.rect().height) : 0;
    if (w <= 0 || h <= 0 || w > kMaxPixelsPerSide || h > kMaxPixelsPerSide) {
        if (warn)
            Log::Warning("ScratchMask on \"" + gameObject().name() + "\": " +
                         (s ? "sprite \"" + s.name() + "\" is " + std::to_string(w) + " x " +
                                  std::to_string(h) + " pixels, outside 1 to " +
                                  std::to_string(kMaxPixelsPerSide) + " per side"
                            : std::string("no sprite to size the mask")));
        return false;
    }
    // Reached only once the size is accepted, so a failed rebuild leaves an earlier grid and its
    // strokes untouched.
    grid_ = CoverageGrid(static_cast<int>(w), static_cast<int>(h));
    gridSprite_ = s;
    // The last points are in the old grid's pixels, so both strokes must start afresh.
    callStroke_.open = false;
    pointerStroke_.open = false;
    return true;
}

void ScratchMask::ScratchHole(Vector2 pixel, float pressure) {
    Scratch(callStroke_, pixel, pressure);
}

void ScratchMask::ScratchAtScreen(Vector3 screen, float pressure) {
    ScratchScreen(callStroke_, screen, pressure);
}

void ScratchMask::Scratch(Stroke& stroke, Vector2 pixel, float pressure) {
    if (!EnsureInitialized()) return;
    if (!std::isfinite(pixel.x) || !std::isfinite(pixel.y)) return;

    const long frame = CurrentFrame();
    // After a scratch at frame 10, one at frame 10 or 11 is joined and one at 12 starts anew; a
    // frame number that went backwards also starts anew.
    const bool joined = stroke.open && frame >= stroke.frame && frame - stroke.frame <= 1;
    const Vector2 from = joined ? stroke.last : pixel;
    // Stored after the old point is read and before painting, so a scratch that changes nothing
    // still moves the stroke on.
    stroke = Stroke{true, pixel, frame};

    // NaN pressure fails both comparisons and ends up as no pressure at all.
    const float p = pressure >= 1.0f ? 1.0f : (pressure > 0.0f ? pressure : 0.0f);
    // A radius of 16 at pressure 0.5 paints with 8 pixels; a zero radius changes nothing and so
    // sends no notification.
    if (grid_.Paint(from, pixel, brushRadius_ * p, mode_ == ScratchMode::Erase) != 0) Notify();
}

void ScratchMask::ScratchScreen(Stroke& stroke, Vector3 screen, float pressure) {
    if (!EnsureInitialized()) return;
    const Camera* cam = camera();
    if (!cam) {
        if (!warnedNoCamera_)
            Log::Warning("ScratchMask on \"" + gameObject().name() + "\": no camera for screen points");
        warnedNoCamera_ = true;
        return;
    }
    const SpriteRenderer* r = spriteRenderer();
    const Transform& shown = r ? r->transform() : transform();
    // Onto the plane of the mask, so that a perspective camera meets it too.
    const Transform& view = cam->transform();
    // Distance along the view direction, not straight to the mask: for a mask 3 to the side and 4
    // ahead it is 4, not 5.
    const float depth = Vector3::Dot(shown.position() - view.position(), view.forward());
    const Vector3 world = cam->ScreenToWorldPoint({screen.x, screen.y, depth});
    // Maps with the sprite the grid was built for, because the current one may have been replaced
    // since.
    Scratch(stroke, SpritePixelAt(shown, gridSprite_, width(), height(), world), pressure);
}

void ScratchMask::Fill() {
    SetAll(true);
}

void ScratchMask::Clear() {
    SetAll(false);
}

void ScratchMask::ResetProgress() {
    SetAll(mode_ == ScratchMode::Restore);
}

void ScratchMask::SetAll(bool workedOff) {
    if (!EnsureInitialized()) return;
    grid_.SetAll(workedOff);
    Notify();
}

float ScratchMask::progress() const {
    const std::int64_t total = grid_.pixelCount();
    // No grid yet, and the division below would be 0 / 0.
    if (total == 0) return 0.0f;
    // Divided as doubles because a full 8192 x 8192 grid has 67108864 pixels, beyond the 16777216
    // up to which a float holds every whole number.
    return static_cast<float>(static_cast<double>(grid_.workedOffCount()) / static_cast<double>(total));
}

long ScratchMask::CurrentFrame() const {
    const Scene* s = scene();
    return s ? s->clock().frameCount : Time::frameCount();
}

void ScratchMask::OnFirstUpdate() {
    EnsureInitialized();
}

void ScratchMask::OnUpdate() {
    if (!inputEnabled_) return;
    if (!Input::IsPressed()) {
        pointerStroke_.open = false;
        return;
    }
    ScratchScreen(pointerStroke_, Input::pointerPosition(), 1.0f);
}

}  // namespace engine
