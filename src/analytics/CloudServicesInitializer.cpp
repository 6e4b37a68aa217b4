/*
 * Starts the cloud services once from Awake and logs how that went. A coroutine calls the starter
 * with the environment name, waits frame by frame for its future and then turns the outcome into
 * one log line. Failures end here: nothing is rethrown, so other code learns the result from
 * CloudServices::State().
 */
#include "analytics/CloudServicesInitializer.h"

#include "platform/base/Log.h"
#include "platform/base/OperationCancelled.h"
#include "platform/device/Application.h"
#include "platform/net/Analytics.h"
#include "platform/scene/Wait.h"

#include <exception>

namespace Vesk {
namespace {

using Platform::CloudServices;
using Platform::CloudServicesState;

// The message of the failure at the bottom of a chain of nested ones.
std::string InnermostMessage(const std::exception& error) {
    // Recurses one level for each nested exception: A wrapping B wrapping C gives C's message.
    // With nothing nested, rethrow_if_nested returns and the error's own message is used.
    try {
        std::rethrow_if_nested(error);
    } catch (const std::exception& inner) {
        return InnermostMessage(inner);
    } catch (...) {
        return "Unknown error";
    }
    return error.what();
}

// Without an installed application the build kind cannot be read, so the answer is false and the
// environment becomes "production".
bool IsDebugBuild() {
    return Platform::Application::Installed() && Platform::Application::Info().Build() == Platform::BuildKind::Debug;
}

} // namespace

std::string CloudServicesInitializer::GetEnvironmentName() {
    return std::string(IsDebugBuild() ? DevelopmentEnvironment : ProductionEnvironment);
}

// An empty starter is replaced here, so _starter can be called later without a check.
CloudServicesInitializer::CloudServicesInitializer(Starter starter)
    : _starter(starter ? std::move(starter) : Starter(&CloudServices::Initialize)) {}

void CloudServicesInitializer::Awake() { StartRoutine(InitializeRoutine()); }

void CloudServicesInitializer::Start() {
    if (CloudServices::State() == CloudServicesState::Uninitialized)
        Platform::Log::Error("[CloudServicesInitializer] The cloud services are not initialized at start");
}

Platform::Task<> CloudServicesInitializer::InitializeRoutine() {
    const CloudServicesState state = CloudServices::State();
    // Someone else has started the services or is doing so; a second start is avoided.
    if (state == CloudServicesState::Initialized || state == CloudServicesState::Initializing) co_return;
    const Platform::Future<void> initialization = _starter(GetEnvironmentName());
    while (!initialization.Done()) co_await Platform::NextFrame();
    // The future is done by now, so awaiting it serves to rethrow its failure, if it has one.
    try {
        co_await initialization;
    } catch (const Platform::OperationCancelled&) {
        // A cancelled start did not start the services; calling it a success would hide why no event counts.
        Platform::Log::Warning("[CloudServicesInitializer] The cloud services initialization was cancelled");
        co_return;
    } catch (const std::exception& error) {
        OnError(InnermostMessage(error));
        co_return;
    } catch (...) {
        OnError("Unknown error");
        co_return;
    }
    OnSuccess();
}

void CloudServicesInitializer::OnSuccess() {
    Platform::Log::Info("[CloudServicesInitializer] The cloud services were initialized successfully");
}

void CloudServicesInitializer::OnError(const std::string& message) {
    Platform::Log::Error("[CloudServicesInitializer] The cloud services failed to initialize: {}.", message);
}

} // namespace Vesk
