#pragma once

#include <string>
#include <string_view>

namespace engine {

// Damaged saved data (a file, or a stored text under a key) is never deleted:
// it is set aside as "<name>.damaged-<n>" so that it can still be recovered by
// hand, and what is saved next starts afresh under the name itself.
std::string DamagedName(std::string_view name, int n);

// "<name>.damaged-<n>" for the first n from 1 that `taken` says is free.
template <class Taken>
std::string FirstFreeDamagedName(std::string_view name, Taken&& taken) {
    for (int n = 1;; ++n) {
        std::string candidate = DamagedName(name, n);
        if (!taken(candidate)) return candidate;
    }
}

}  // namespace engine
