#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"

class NewCard;
class NewDragDrop;
class NewTriggerFade;
class TriggerLock;
class straw;

namespace app {

// What a player sees of the drag-and-drop kit in the running task: a tool
// picked up and put down, a card scrubbed, trash swallowed, a piece locked in
// its socket, a smudge polished away. Look() reads the last watched task
// first, so what ended it is said before the task moves on.
class KitWatch {
public:
    using Say = std::function<void(const std::string&)>;

    explicit KitWatch(Say say) : say_(std::move(say)) {}

    void Look(engine::Component* task);

private:
    template <class T, class S>
    struct Seen {
        engine::Ref<T> what;
        S state;
    };

    void Follow(engine::Component* task);

    Say say_;
    engine::Ref<engine::Component> task_;
    std::vector<Seen<NewDragDrop, bool>> tools_;
    std::vector<Seen<NewCard, bool>> cards_;
    std::vector<Seen<straw, int>> straws_;
    std::vector<int> strawCounts_;
    std::vector<Seen<TriggerLock, bool>> locks_;
    std::vector<Seen<NewTriggerFade, bool>> smudges_;
};

}  // namespace app
