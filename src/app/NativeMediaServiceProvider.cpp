#include "app/NativeMediaServiceProvider.h"

#include "core/services/NativeMediaService.h"
#include "platform/linux/LinuxPicker.h"

#include <memory>

namespace {

// The service borrows its pickers, so they share one allocation and one lifetime.
struct PickingOnLinux {
    Platform::LinuxPicker picker;
    Vesk::Services::NativeMediaService service{picker, picker};
};

} // namespace

void NativeMediaServiceProvider::AddTo(Wendle::DI::Injector& injector) {
    using Vesk::Services::NativeMediaService;
    // Made on the first request and kept, in a slot shared by every copy of the delegate; requests come from
    // the main thread only.
    const auto made = std::make_shared<std::shared_ptr<NativeMediaService>>();
    injector.Map<NativeMediaService>([made](const Wendle::DI::Object&) {
        if (!*made) {
            const auto picking = std::make_shared<PickingOnLinux>();
            *made = std::shared_ptr<NativeMediaService>(picking, &picking->service);
        }
        return Wendle::DI::Object(*made);
    });
}
