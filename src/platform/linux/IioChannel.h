#pragma once

#include "platform/base/Math.h"

#include <filesystem>
#include <optional>
#include <string>

namespace Platform {

// One three-axis channel of an industrial-I/O device in sysfs, such as the accelerometer ("accel") or the
// gyroscope ("anglvel"): its raw x, y and z files, its scale and offset, and its mount matrix, which turns the
// chip's axes into the device's. Readings are in the channel's units (m/s², rad/s) in the device's frame.
// Reads files only; any thread.
class IioChannel {
public:
    // The first device under `devicesFolder` (the iio:deviceN folders) that has the channel, or none.
    static std::optional<IioChannel> Find(const std::filesystem::path& devicesFolder, const std::string& type);

    // None when a file cannot be read or holds no number, as when the device went away.
    std::optional<Vec3> Read() const;

    const std::filesystem::path& Folder() const { return _folder; }
    const glm::mat3& MountMatrix() const { return _mount; }

    // The kernel's "x1, y1, z1; x2, y2, z2; x3, y3, z3", rows first; the identity when the text is not nine numbers.
    static glm::mat3 ParseMountMatrix(const std::string& text);

private:
    IioChannel(std::filesystem::path folder, std::string type);

    std::optional<float> AxisScale(char axis) const;
    float AxisOffset(char axis) const;

    std::filesystem::path _folder;
    std::string _type;
    glm::mat3 _mount{1};
};

} // namespace Platform
