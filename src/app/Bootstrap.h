#pragma once

#include "framework/context/Context.h"

// The composition root: builds and configures the root context and emits the start-up signal, once, before
// the first scene object is created.
class Bootstrap {
public:
    static void Initialize();

private:
    static inline Wendle::Context* context = nullptr; // the root context, kept after start-up
};
