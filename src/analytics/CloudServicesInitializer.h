#pragma once

#include "platform/base/Future.h"
#include "platform/base/Task.h"
#include "platform/scene/Component.h"

#include <functional>
#include <string>
#include <string_view>

namespace Vesk {

// Starts the cloud services, on which the analytics client depends, as soon as it is created, for the
// environment of this build. Main thread.
class CloudServicesInitializer : public Platform::Component {
public:
    // Starts the services for an environment; the platform's own by default.
    using Starter = std::function<Platform::Future<void>(std::string environment)>;

    explicit CloudServicesInitializer(Starter starter = {});

    static constexpr std::string_view ProductionEnvironment = "production";
    static constexpr std::string_view DevelopmentEnvironment = "development";

    // "development" in a debug build, otherwise "production".
    static std::string GetEnvironmentName();

protected:
    void Awake() override;
    void Start() override;

private:
    Platform::Task<> InitializeRoutine();
    static void OnSuccess();
    static void OnError(const std::string& message);

    Starter _starter;
};

} // namespace Vesk
