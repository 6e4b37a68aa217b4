#pragma once

namespace Platform {

// Counts of the toolkit's costly work since the process began, so that the app's diagnostics and the tests can
// see that a frame without a change does none of it. Main thread.
struct UiStatistics {
    unsigned long textRenders = 0;    // texts shaped and drawn into pixels
    unsigned long layoutPasses = 0;   // canvases laid out
    unsigned long geometryBuilds = 0; // canvases whose vertices were built again
    unsigned long drawCalls = 0;      // GL draws of UI batches
    double pixelsCovered = 0;         // by the triangles of screen-space canvases, overlaps counted each time

    static UiStatistics& Get() {
        static UiStatistics statistics;
        return statistics;
    }
};

} // namespace Platform
