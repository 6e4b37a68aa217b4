#pragma once

#include <string>

namespace Platform {

// A provider of stereo rendering and head tracking, brought up and down by the loader manager. Main thread.
class XrLoader {
public:
    virtual ~XrLoader() = default;
    virtual std::string Name() const = 0;
    // Gets ready to run; false when it cannot on this device (then it holds nothing).
    virtual bool Initialize() = 0;
    // Starting begins stereo rendering and head tracking; stopping ends them. Both immediate.
    virtual void Start() = 0;
    virtual void Stop() = 0;
    virtual void Deinitialize() = 0;
};

} // namespace Platform
