#pragma once

#include <dlfcn.h>
#include <link.h>

#include <string>
#include <vector>

// Pins every library loaded so far, so that none is unloaded before the process ends. The GL driver frees
// its caches only when unloaded at exit, after the leak checker has looked; pinned, they stay reachable.
inline void KeepLoadedLibrariesResident() {
    // The names are gathered first and taken again after the walk: opening a library inside the walk takes the
    // loader's locks in the order opposite to another thread's unloading, and both would wait for ever.
    std::vector<std::string> names;
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void* found) {
            if (info->dlpi_name && info->dlpi_name[0] != '\0')
                static_cast<std::vector<std::string>*>(found)->emplace_back(info->dlpi_name);
            return 0;
        },
        &names);
    // Taking a library again with RTLD_NODELETE pins it; the handle itself is not needed.
    for (const std::string& name : names) dlopen(name.c_str(), RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
}
