#pragma once

// The click clip and the click haptic that the game's own popup buttons play.
void PlayClickFeedback();
