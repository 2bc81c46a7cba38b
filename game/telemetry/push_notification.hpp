#pragma once

#include <any>

#include "engine/core/component.hpp"

class TokenReceivedEventArgs {};

class MessageReceivedEventArgs {};

// Declared for authored objects that carry it; push messages are not handled.
class PushNotification : public engine::Component {
public:
    void OnTokenReceived(const std::any& /*sender*/, const TokenReceivedEventArgs& /*token*/) {}
    void OnMessageReceived(const std::any& /*sender*/, const MessageReceivedEventArgs& /*e*/) {}

protected:
    void OnFirstUpdate() override {}
};
