/*
 * Gives callers a bridge at any time, falling back to an empty one that throws for each class
 * lookup and reports no activity.
 */
#include "platform/device/JavaBridge.h"

namespace Platform {
namespace {

class EmptyBridge : public IJavaBridge {
public:
    JavaObject FindClass(std::string_view name) override {
        throw JavaException("no class " + std::string(name) + " on this system");
    }
    JavaObject CurrentActivity() override { return {}; }
};

IJavaBridge* installed = nullptr;

} // namespace

// Call and GetStatic both pass through here, which keeps them from dereferencing a null pointer.
IJavaReference& JavaObject::Target() const {
    if (!_reference) throw JavaException("call through an empty reference");
    return *_reference;
}

IJavaBridge& JavaBridge::Current() {
    static EmptyBridge empty;
    return installed ? *installed : empty;
}

void JavaBridge::Install(IJavaBridge* bridge) { installed = bridge; }

} // namespace Platform
