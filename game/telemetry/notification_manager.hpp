#pragma once

#include "engine/core/component.hpp"

// Declared for authored objects that carry it; it has no behaviour.
class NotificationManager : public engine::Component {};
