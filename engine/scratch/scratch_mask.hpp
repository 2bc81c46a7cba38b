#pragma once

// A scratch-off mask over a sprite: a coverage grid at the sprite's pixel size
// that a round brush works off (erase mode) or paints back (restore mode).
//
//   auto& mask = object.AddComponent<engine::ScratchMask>();   // beside a SpriteRenderer
//   mask.progressChanged.Add(*this, &Task::OnProgress);
//   mask.SetInputEnabled(false);           // only explicit calls scratch
//   mask.ScratchHole({120, 64}, 1.0f);     // sprite pixels, pressure
//
// Progress is the worked-off fraction in both modes: the share of pixels whose
// surface is gone. It rises as erasing takes the surface off and falls as
// restoring paints a filled mask back. It is sent through progressChanged
// synchronously after every change: a scratch that changed pixels, and every
// Initialize, Fill, Clear and ResetProgress (even when nothing changed).
//
// The brush is round: a scratch works every pixel whose centre lies within
// brushRadius * pressure of the point, pressure clamped to [0, 1]. Successive
// scratches of one stroke are joined by the brush dragged along the line
// between them, so a fast stroke leaves no gaps. A stroke goes on while
// scratches keep coming with no frame passing without one (two calls in one
// frame are joined too); EndStroke ends it. The mask's own pointer input draws
// strokes of its own, ended when the pointer is released, so a tool scratching
// through explicit calls on the same frames is never joined to the pointer.
//
// The grid is built by Initialize, which finishes at once. A mask nobody
// initialised initialises itself, without a notification, at its first update
// or at its first scratch, fill, clear or reset, whichever comes first. It takes
// the given sprite, else the sprite of the mask's renderer (the given one,
// else the SpriteRenderer on the same object). Changing the sprite later needs
// a new Initialize.

#include <utility>

#include "engine/core/component.hpp"
#include "engine/core/notifier.hpp"
#include "engine/core/ref.hpp"
#include "engine/math/vector2.hpp"
#include "engine/math/vector3.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/material.hpp"
#include "engine/render/sprite.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/scratch/internal/coverage_grid.hpp"
#include "engine/scratch/scratch_mode.hpp"

namespace engine {

class ScratchMask : public Component {
public:
    static constexpr float kDefaultBrushRadius = 16.0f;
    // Per side; a larger sprite is refused rather than allocated.
    static constexpr int kMaxPixelsPerSide = 8192;

    ScratchMask();

    // The worked-off fraction, 0 to 1.
    Notifier<float> progressChanged;

    ScratchMode mode() const { return mode_; }
    void SetMode(ScratchMode mode) { mode_ = mode; }

    // In sprite pixels; negative values are taken as 0.
    float brushRadius() const { return brushRadius_; }
    void SetBrushRadius(float pixels);

    // On by default: the mask scratches itself at the engine's pointer, through
    // its camera, on every frame the pointer is pressed.
    bool inputEnabled() const { return inputEnabled_; }
    void SetInputEnabled(bool on);

    // The renderer that shows the mask: the one given, else the SpriteRenderer
    // on the same object; none when neither exists.
    SpriteRenderer* spriteRenderer() const;
    void SetSpriteRenderer(SpriteRenderer* renderer) { renderer_ = renderer; }
    // The sprite whose pixels the grid covers: the one given, else the renderer's.
    Sprite sprite() const;
    void SetSprite(Sprite sprite) { sprite_ = std::move(sprite); }
    // The material that draws the surface through the mask; each mask starts
    // with one of its own ("Scratch/Surface").
    const Material& surfaceMaterial() const { return surfaceMaterial_; }
    void SetSurfaceMaterial(Material material) { surfaceMaterial_ = std::move(material); }
    // The camera that turns screen points into world points: the one given,
    // else the scene's main camera.
    Camera* camera() const;
    void SetCamera(Camera* camera) { camera_ = camera; }

    // Builds the grid at the sprite's pixel size with the whole surface on
    // (progress 0) and notifies. Without a usable sprite it logs a warning and
    // the mask stays uninitialised.
    void Initialize();
    bool isInitialized() const { return grid_.pixelCount() > 0; }

    // At a position in sprite pixels from the sprite's lower-left corner.
    void ScratchHole(Vector2 pixel, float pressure = 1.0f);
    // At a screen point (its z is not used): through the camera onto the plane
    // of the renderer, then into sprite pixels. Nothing happens without a
    // camera (the first time is logged).
    void ScratchAtScreen(Vector3 screen, float pressure = 1.0f);
    void EndStroke() { callStroke_.open = false; }

    // Fill: the whole surface worked off (progress 1). Clear: the whole surface
    // back (progress 0). ResetProgress: back to the mode's starting state,
    // clear in erase mode and filled in restore mode.
    void Fill();
    void Clear();
    void ResetProgress();

    // The worked-off fraction, read from the carried count; 0 before initialising.
    float progress() const;
    // The pixels themselves, row by row from the sprite's bottom edge.
    const CoverageGrid& coverage() const { return grid_; }
    int width() const { return grid_.width(); }
    int height() const { return grid_.height(); }

protected:
    void OnFirstUpdate() override;
    void OnUpdate() override;

private:
    struct Stroke {
        bool open = false;
        Vector2 last;
        long frame = 0;
    };

    bool EnsureInitialized();
    bool BuildGrid(bool warn);
    void SetAll(bool workedOff);
    void Scratch(Stroke& stroke, Vector2 pixel, float pressure);
    void ScratchScreen(Stroke& stroke, Vector3 screen, float pressure);
    long CurrentFrame() const;
    void Notify() { progressChanged.Raise(progress()); }

    ScratchMode mode_ = ScratchMode::Erase;
    float brushRadius_ = kDefaultBrushRadius;
    bool inputEnabled_ = true;
    Ref<SpriteRenderer> renderer_;
    Sprite sprite_;
    Material surfaceMaterial_;
    Ref<Camera> camera_;
    CoverageGrid grid_;
    Sprite gridSprite_;  // the sprite the grid was built for; screen points map onto it
    bool warnedNoSprite_ = false;
    bool warnedNoCamera_ = false;

    Stroke callStroke_;
    Stroke pointerStroke_;
};

}  // namespace engine
