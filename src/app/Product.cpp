/*
 * Fills the identity with fixed names and an owned copy of ProductVersion.
 */
#include "app/Product.h"
#include "app/ProductVersion.h"

namespace App {

Platform::ApplicationIdentity ProductIdentity() {
    return {.productName = "Talvo Vesk", .programName = "talvo-vesk", .version = std::string(ProductVersion)};
}

} // namespace App
