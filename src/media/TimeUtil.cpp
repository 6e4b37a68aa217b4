#include "media/TimeUtil.h"

#include <fmt/format.h>

std::string TimeUtil::FormatTime(int time) {
    if (time < 0) time = 0;
    if (time < 3600) return fmt::format("{:02}:{:02}", time / 60, time % 60);
    return fmt::format("{}:{:02}:{:02}", time / 3600, time % 3600 / 60, time % 60);
}
