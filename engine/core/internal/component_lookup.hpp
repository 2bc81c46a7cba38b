#pragma once

// Answers "is a component of run-time class C a T?" once per (C, T) pair, so a
// lookup over an object's components never casts a component it will not
// return. Each run-time class gets a small id when its first component is
// added; each asked type T keeps one answer per id. Main thread only, like
// every lookup.

#include <cstdint>
#include <typeinfo>
#include <vector>

namespace engine {
class Component;
}

namespace engine::detail {

// The id of a run-time class; ids count from 0 in the order classes are first seen.
std::uint32_t ComponentClassId(const std::type_info& type);

template <class T>
class ComponentLookup {
public:
    static bool Is(Component& c, std::uint32_t classId) {
        if (classId >= answers_.size()) answers_.resize(classId + 1, kUnknown);
        std::int8_t& answer = answers_[classId];
        if (answer == kUnknown) answer = dynamic_cast<T*>(&c) != nullptr ? kYes : kNo;
        return answer == kYes;
    }

private:
    static constexpr std::int8_t kUnknown = -1, kNo = 0, kYes = 1;
    static inline std::vector<std::int8_t> answers_;
};

}  // namespace engine::detail
