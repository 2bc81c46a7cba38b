#pragma once

#include <sstream>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace services {

// Calls that only ask a service something. They are recorded like every other call, so that a
// test can see what the game looked at, but the game asks some of them every frame; Commands()
// leaves them out so that a test of behaviour does not depend on the number of frames it ran.
template <class T>
inline constexpr bool kIsQuery = false;

template <class Call>
class CallLog;

// The calls a stand-in received, in the order they were made. Main thread only.
template <class... Ts>
class CallLog<std::variant<Ts...>> {
public:
    using Call = std::variant<Ts...>;

    // Built in place: moving a whole variant of records trips a false uninitialised-use warning
    // in some compilers.
    template <class T>
    void Record(T&& call) {
        calls_.emplace_back(std::in_place_type<std::decay_t<T>>, std::forward<T>(call));
    }

    const std::vector<Call>& All() const { return calls_; }

    std::vector<Call> Commands() const {
        std::vector<Call> commands;
        for (const auto& call : calls_)
            if (!std::visit([](const auto& c) { return kIsQuery<std::decay_t<decltype(c)>>; }, call))
                commands.push_back(call);
        return commands;
    }

    void Clear() { calls_.clear(); }

private:
    std::vector<Call> calls_;
};

// One call as a line of text, for traces and failure messages.
template <class... Ts>
std::string Describe(const std::variant<Ts...>& call) {
    std::ostringstream out;
    std::visit([&](const auto& c) { out << c; }, call);
    return out.str();
}

}  // namespace services
