/*
 * Keeps one clock state, built on first use and shared program-wide.
 */
#include "engine/core/Time.h"

namespace engine {

Time::State& Time::state() {
    static State s;
    return s;
}

void Time::Reset() {
    state() = State{};
}

}  // namespace engine
