#pragma once

// Keeps every shared library that is loaded now loaded until the process ends. The GL driver is loaded with
// the first window and unloaded with the last; its allocations that its own globals still point to would then
// be reported as leaks by the address sanitizer, with no name to tell them from ours.
void KeepLoadedLibrariesResident();
