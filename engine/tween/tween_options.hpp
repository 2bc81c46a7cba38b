#pragma once

namespace engine {

// How a looping tween starts its next cycle.
enum class LoopType {
    Restart,      // jump back to the start value
    Yoyo,         // play the cycle backwards, then forwards again
    Incremental,  // each cycle starts where the last ended and covers the same change again
};

// How a rotation to Euler angles turns.
enum class RotateMode {
    Fast,      // each angle takes the short way round (at most half a turn), in Euler angles
    Shortest,  // along the shortest arc between the two orientations
};

// How a shake picks its next direction.
enum class ShakeRandomness {
    Full,      // anywhere within the randomness angle of the reverse of the last direction
    Harmonic,  // strictly back and forth after a random first direction
};

inline constexpr int kEndlessLoops = -1;

}  // namespace engine
