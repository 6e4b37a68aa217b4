#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace Vesk::Quality {

// Turns a source's title into the short label of the quality menu. Stateless; any thread.
class QualityLabels {
public:
    struct Quality {
        // The label, such as "2160p".
        std::string title;
        // The class shown beside it, such as "4K", or the empty text.
        std::string type;

        bool operator==(const Quality&) const = default;
    };

    struct Title {
        std::string_view keyword;
        std::string_view title;
        std::string_view type;
    };

    // Keywords in lower case, in the order they are tried; the first that occurs in a title wins, so the
    // larger resolutions and the headset names come before the numbers they contain.
    static std::span<const Title> Titles();

    // ("Source", "") for an absent or empty title, ("Auto", "") for "auto" in any case, else the quality of
    // the first keyword found anywhere in the lower-cased title, else the title itself with no class.
    static Quality Parse(std::optional<std::string_view> sourceTitle);
};

} // namespace Vesk::Quality
