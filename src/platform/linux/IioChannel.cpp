/*
 * Finds a three-axis sensor's folder in sysfs and turns its raw counts into a vector in the
 * device's frame. Find settles on a folder that has all three raw files, and the constructor reads
 * the mount matrix once. Read then opens the number files again on each call, so changed scales
 * and offsets take effect at once, while a changed matrix does not.
 */
#include "platform/linux/IioChannel.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <sstream>
#include <system_error>
#include <vector>

namespace Platform {
namespace {

std::optional<std::string> ReadText(const std::filesystem::path& path) {
    std::ifstream file(path);
    if (!file) return std::nullopt;
    std::string text;
    // No line ends at a NUL in sysfs text, so this takes the whole file, newlines included. An
    // empty file gives empty text, not none.
    std::getline(file, text, '\0');
    return text;
}

std::optional<float> ReadNumber(const std::filesystem::path& path) {
    const auto text = ReadText(path);
    if (!text) return std::nullopt;
    std::istringstream stream(*text);
    // A global locale with a decimal comma would otherwise read "0.5" as 0.
    stream.imbue(std::locale::classic());
    double value = 0;
    if (!(stream >> value)) return std::nullopt;
    return static_cast<float>(value);
}

} // namespace

IioChannel::IioChannel(std::filesystem::path folder, std::string type)
    : _folder(std::move(folder)), _type(std::move(type)) {
    // Newer drivers name the matrix after the channel, older ones give the device one.
    for (const auto& name : {"in_" + _type + "_mount_matrix", std::string("mount_matrix")})
        if (const auto text = ReadText(_folder / name)) {
            // The first file that can be read settles it: if its text does not parse, the mount is
            // the identity and the second name is not tried.
            _mount = ParseMountMatrix(*text);
            break;
        }
}

std::optional<IioChannel> IioChannel::Find(const std::filesystem::path& devicesFolder, const std::string& type) {
    std::error_code error;
    std::vector<std::filesystem::path> devices;
    // Given an error code, a folder that cannot be opened yields an empty range instead of an
    // exception, so Find returns none.
    for (const auto& entry : std::filesystem::directory_iterator(devicesFolder, error))
        if (entry.path().filename().string().starts_with("iio:device")) devices.push_back(entry.path());
    // In the kernel's numbering, so that the same chip is chosen on every start.
    std::sort(devices.begin(), devices.end());
    for (const auto& device : devices) {
        const std::string prefix = "in_" + type + "_";
        if (std::filesystem::exists(device / (prefix + "x_raw"), error) &&
            std::filesystem::exists(device / (prefix + "y_raw"), error) &&
            std::filesystem::exists(device / (prefix + "z_raw"), error))
            return IioChannel(device, type);
    }
    return std::nullopt;
}

std::optional<Vec3> IioChannel::Read() const {
    Vec3 chip(0);
    for (int index = 0; index < 3; ++index) {
        const char axis = "xyz"[index];
        const auto raw = ReadNumber(_folder / ("in_" + _type + "_" + axis + "_raw"));
        const auto scale = AxisScale(axis);
        if (!raw || !scale) return std::nullopt;
        // The offset is in raw counts, so it is added before scaling: raw 100, offset -20 and
        // scale 0.5 give 40.
        chip[index] = (*raw + AxisOffset(axis)) * *scale;
    }
    return _mount * chip;
}

std::optional<float> IioChannel::AxisScale(char axis) const {
    if (const auto own = ReadNumber(_folder / ("in_" + _type + "_" + axis + "_scale"))) return own;
    return ReadNumber(_folder / ("in_" + _type + "_scale"));
}

// A missing offset counts as 0, whereas a missing scale makes Read fail.
float IioChannel::AxisOffset(char axis) const {
    if (const auto own = ReadNumber(_folder / ("in_" + _type + "_" + axis + "_offset"))) return *own;
    return ReadNumber(_folder / ("in_" + _type + "_offset")).value_or(0);
}

glm::mat3 IioChannel::ParseMountMatrix(const std::string& text) {
    std::array<float, 9> values{};
    size_t count = 0;
    std::string cell;
    std::istringstream rows(text);
    for (std::string row; std::getline(rows, row, ';');) {
        std::istringstream cells(row);
        while (std::getline(cells, cell, ',')) {
            std::istringstream number(cell);
            number.imbue(std::locale::classic());
            double value = 0;
            if (!(number >> value) || count == values.size()) return glm::mat3(1);
            values[count++] = static_cast<float>(value);
        }
    }
    if (count != values.size()) return glm::mat3(1);
    // For "0, 1, 0; -1, 0, 0; 0, 0, 1", values[1] goes to matrix[1][0], so the chip's y becomes
    // the device's x.
    glm::mat3 matrix(1);
    // glm keeps columns; the text gives rows.
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column)
            matrix[column][row] = values[static_cast<size_t>(row) * 3 + static_cast<size_t>(column)];
    return matrix;
}

} // namespace Platform
