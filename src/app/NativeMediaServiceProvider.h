#pragma once

#include "framework/di/Injector.h"

// Registers the device's picking service: one NativeMediaService over the Linux gallery and file pickers,
// made together on the first request, so that no chooser thread starts before anyone needs one. Service and
// pickers live as long as the injector holds them.
class NativeMediaServiceProvider {
public:
    static void AddTo(Wendle::DI::Injector& injector);
};
