#pragma once

#include <dlfcn.h>
#include <link.h>

// Pins every library loaded so far, so that none is unloaded before the process ends. The GL driver frees
// its caches only when unloaded at exit, after the leak checker has looked; pinned, they stay reachable.
inline void KeepLoadedLibrariesResident() {
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void*) {
            // Taking a library again with RTLD_NODELETE pins it; the handle itself is not needed.
            if (info->dlpi_name && info->dlpi_name[0] != '\0')
                dlopen(info->dlpi_name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
            return 0;
        },
        nullptr);
}
