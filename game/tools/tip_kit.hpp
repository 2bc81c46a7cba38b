#pragma once

#include <string_view>

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/hook.hpp"

// What the tip tools of the drag-and-drop kit share.
namespace TipKit {

// Whether the target lies within `distance` of the tip, measured in x and y only.
bool InReach(const engine::GameObject& tip, const engine::GameObject& target, float distance);

// Plays a clip of the owner's own animation component: the default clip for an
// empty name. `warnWithout`: a missing component is worth a warning (content
// that calls it expects one); otherwise nothing happens without it.
void PlayOwnAnimation(engine::Component& owner, std::string_view clip, bool warnWithout);

// A tool's HideTool: raises `onDone`, then switches the tool's object off
// (unless a listener took the tool away first).
void AnnounceAndHide(engine::Component& tool, engine::Hook<>& onDone);

}  // namespace TipKit
