#pragma once

#include "game/core/singleton.hpp"

// Counts the days since the game was first played, and opens the developer
// panel at the scene's start when the scene asks for it.
class GameManager : public Singleton<GameManager> {
public:
    // Authored: open the developer panel when the scene starts.
    bool isShowCheat = false;

    // Whole 24-hour periods between the stored "TimeStart" and now, never
    // negative. The first call of an installation, and any call that finds
    // "TimeStart" unreadable, stores the current local time there and answers 0.
    // Needs no manager in the scene: the count lives in the key-value store.
    static int GetDayCount();

protected:
    void OnFirstUpdate() override;
};
