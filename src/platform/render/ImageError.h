#pragma once

#include <stdexcept>
#include <string>

namespace Platform {

enum class ImageFailure {
    Missing,    // no file at the path
    Unreadable, // not a picture any loader knows, or a damaged one
    TooLarge,   // claims more pixels than the decoder allows
};

// Why a picture could not be decoded.
class ImageError : public std::runtime_error {
public:
    ImageError(ImageFailure failure, const std::string& message) : std::runtime_error(message), _failure(failure) {}
    ImageFailure Failure() const { return _failure; }

private:
    ImageFailure _failure;
};

} // namespace Platform
