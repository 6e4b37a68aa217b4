#pragma once

#include "platform/device/IApplicationInfo.h"

namespace App {

// What this program is, for the platform and for --version. The version is the build's.
Platform::ApplicationIdentity ProductIdentity();

} // namespace App
