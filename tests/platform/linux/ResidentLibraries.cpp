#include "ResidentLibraries.h"

#include <dlfcn.h>
#include <link.h>

void KeepLoadedLibrariesResident() {
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void*) {
            // Taking a library again with RTLD_NODELETE pins it; the handle itself is not needed.
            if (info->dlpi_name && info->dlpi_name[0] != '\0')
                dlopen(info->dlpi_name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
            return 0;
        },
        nullptr);
}
