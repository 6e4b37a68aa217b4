#include "media/MediaParser.h"

#include "media/AsciiCase.h"

#include <initializer_list>
#include <string>

namespace Vesk::Utils {
namespace {

using Data::MediaFormat;
using Data::MediaType;
using Data::ProjectionType;
using Data::StereoPacking;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsUpper(char c) { return c >= 'A' && c <= 'Z'; }
bool IsLower(char c) { return c >= 'a' && c <= 'z'; }
// Bytes of multi-byte characters count as letters: names in other scripts go on as words too.
bool IsLetter(char c) { return IsUpper(c) || IsLower(c) || static_cast<unsigned char>(c) >= 0x80; }

// Whether the word of the name goes on after a packing keyword that ends at `end`. A lone f or h after it
// (LRF, TBH: full or half frames) and a capital that starts a new word (clipTBVideo) do not continue it.
bool WordGoesOn(std::string_view name, std::size_t end) {
    if (end >= name.size() || !IsLetter(name[end])) return false;
    char next = name[end];
    bool nextIsLast = end + 1 >= name.size() || !IsLetter(name[end + 1]);
    char lowerNext = ToLowerAscii(next);
    if ((lowerNext == 'f' || lowerNext == 'h') && nextIsLast) return false;
    bool startsWord = IsUpper(next) && (IsLower(name[end - 1]) || (!nextIsLast && IsLower(name[end + 1])));
    return !startsWord;
}

bool StandsApartAsWord(std::string_view name, std::size_t start, std::size_t length) {
    return !WordGoesOn(name, start + length);
}

// Whether a number keyword at `start` is a number of its own and not part of a longer one. A "3d" right
// after it names the stereo and does not lengthen it (vr1803d).
bool StandsApartAsNumber(std::string_view name, std::size_t start, std::size_t length) {
    if (start > 0 && IsDigit(name[start - 1])) return false;
    auto end = start + length;
    if (end >= name.size() || !IsDigit(name[end])) return true;
    return name[end] == '3' && end + 1 < name.size() && ToLowerAscii(name[end + 1]) == 'd';
}

using Placement = bool (*)(std::string_view name, std::size_t start, std::size_t length);

// Whether `keyword` occurs in the lower-cased name at a place the original name lets it count.
bool Contains(const std::string& lowered, std::string_view original, std::string_view keyword,
              Placement placement = nullptr) {
    for (auto at = lowered.find(keyword); at != std::string::npos; at = lowered.find(keyword, at + 1)) {
        if (!placement || placement(original, at, keyword.size())) return true;
    }
    return false;
}

bool ContainsAny(const std::string& lowered, std::initializer_list<std::string_view> keywords) {
    for (auto keyword : keywords) {
        if (Contains(lowered, {}, keyword)) return true;
    }
    return false;
}

ProjectionType ProjectionFromName(const std::string& lowered, std::string_view original) {
    if (Contains(lowered, original, "360", StandsApartAsNumber)) return ProjectionType::Equirectangular360;
    if (Contains(lowered, original, "180", StandsApartAsNumber)) return ProjectionType::Equirectangular180;
    return ProjectionType::Flat;
}

StereoPacking PackingFromName(const std::string& lowered, std::string_view original) {
    if (Contains(lowered, original, "tb", StandsApartAsWord) || Contains(lowered, original, "ou", StandsApartAsWord) ||
        ContainsAny(lowered, {"top-bottom", "over-under"})) {
        return StereoPacking::TopBottom;
    }
    if (Contains(lowered, original, "lr", StandsApartAsWord) ||
        ContainsAny(lowered, {"sbs", "side-by-side", "left-right"})) {
        return StereoPacking::LeftRight;
    }
    // Stereo without a layout word is most often side by side.
    if (ContainsAny(lowered, {"3d"})) return StereoPacking::LeftRight;
    return StereoPacking::Mono;
}

} // namespace

ProjectionType MediaParser::ParseProjection(std::optional<std::string_view> value) {
    if (!value || value->empty()) return ProjectionType::Undefined;
    auto word = ToUpperAscii(*value);
    if (word == "360") return ProjectionType::Equirectangular360;
    if (word == "180") return ProjectionType::Equirectangular180;
    if (word == "FLAT") return ProjectionType::Flat;
    return ProjectionType::Undefined;
}

StereoPacking MediaParser::ParseStereoPacking(std::optional<std::string_view> value) {
    if (!value || value->empty()) return StereoPacking::Mono;
    auto word = ToUpperAscii(*value);
    if (word == "TB" || word == "OU") return StereoPacking::TopBottom;
    if (word == "SBS" || word == "LR") return StereoPacking::LeftRight;
    return StereoPacking::Mono;
}

MediaType MediaParser::ParseMediaType(std::optional<std::string_view> value) {
    if (!value || value->empty()) return MediaType::Undefined;
    auto word = ToLowerAscii(*value);
    if (word == "video") return MediaType::Video;
    if (word == "image") return MediaType::Image;
    return MediaType::Undefined;
}

MediaFormat MediaParser::ParseFromFileName(std::optional<std::string_view> filename) {
    if (!filename || filename->empty()) return {ProjectionType::Flat, StereoPacking::Mono};
    auto lowered = ToLowerAscii(*filename);
    return {ProjectionFromName(lowered, *filename), PackingFromName(lowered, *filename)};
}

} // namespace Vesk::Utils
