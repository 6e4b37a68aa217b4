#include "framework/di/BaseClasses.h"

#include <cxxabi.h>

namespace Wendle::DI::BaseClasses {
namespace {

// Calls `step` for each public, non-virtual direct base with the byte offset of its subobject, until it returns
// true. Virtual bases are left out: their offset depends on the complete object, not on the class.
template <class Step> bool ForEachDirectBase(const std::type_info& type, Step&& step) {
    if (const auto* single = dynamic_cast<const abi::__si_class_type_info*>(&type))
        return step(*single->__base_type, 0L);
    const auto* multiple = dynamic_cast<const abi::__vmi_class_type_info*>(&type);
    if (!multiple) return false;
    for (unsigned i = 0; i < multiple->__base_count; ++i) {
        const auto& base = multiple->__base_info[i];
        if (!base.__is_public_p() || base.__is_virtual_p()) continue;
        if (step(*base.__base_type, base.__offset())) return true;
    }
    return false;
}

} // namespace

void* Find(void* object, const std::type_info& type, const std::type_info& wanted) {
    if (type == wanted) return object;
    void* found = nullptr;
    ForEachDirectBase(type, [&](const std::type_info& base, long offset) {
        found = Find(static_cast<char*>(object) + offset, base, wanted);
        return found != nullptr;
    });
    return found;
}

bool Visit(const std::type_info& type, const std::function<bool(const std::type_info&)>& visit) {
    if (visit(type)) return true;
    return ForEachDirectBase(type, [&](const std::type_info& base, long) { return Visit(base, visit); });
}

} // namespace Wendle::DI::BaseClasses
