#pragma once

#include "TestApplication.h"

#include "platform/device/Application.h"

#include <filesystem>

// Installs, until the scope ends, application facts whose assets are those of the given folder; the other
// folders are not to be used.
class AssetsApplication {
public:
    explicit AssetsApplication(std::filesystem::path assets) : _facts({}, std::move(assets)) {
        Platform::Application::Install(&_facts);
    }
    ~AssetsApplication() { Platform::Application::Install(nullptr); }
    AssetsApplication(const AssetsApplication&) = delete;
    AssetsApplication& operator=(const AssetsApplication&) = delete;

private:
    TestApplication _facts;
};
