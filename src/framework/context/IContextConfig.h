#pragma once

namespace Wendle {

class Context;

// A configuration applied by Context::Configure: a class with default construction that registers what the app
// needs.
class IContextConfig {
public:
    virtual ~IContextConfig() = default;
    virtual void Configure(Context& context) = 0;
};

} // namespace Wendle
