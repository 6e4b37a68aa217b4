#pragma once

#include <string>

// Clock texts for durations and positions.
class TimeUtil {
public:
    // Whole seconds as "mm:ss" below an hour and "h:mm:ss" from an hour on (hours unpadded); a negative
    // count shows as "00:00".
    static std::string FormatTime(int time);
};
