#pragma once

namespace Wendle::Signals {

// The common type of the channels of all signal types.
class IChannel {
public:
    virtual ~IChannel() = default;
};

} // namespace Wendle::Signals
