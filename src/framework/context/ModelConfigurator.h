#pragma once

#include "framework/context/ScriptableModel.h"
#include "framework/di/Injector.h"

#include <memory>
#include <span>

namespace Wendle::Model {

// Registers models into an injector during start-up; each operation returns the configurator, so that
// registrations chain. The first registration of a type wins.
class ModelConfigurator {
public:
    explicit ModelConfigurator(std::shared_ptr<DI::Injector> injector) : _injector(std::move(injector)) {}

    // A lazy singleton of TDependency.
    template <class TDependency> ModelConfigurator& Add() {
        _injector->Add<TDependency>();
        return *this;
    }
    // A ready-made object.
    ModelConfigurator& Add(const DI::Type& type, DI::Object object) {
        _injector->Add(type, std::move(object));
        return *this;
    }
    // Each asset, in order, under its own run-time type.
    ModelConfigurator& AddScriptableModels(std::span<const std::shared_ptr<Integration::ScriptableModel>> models) {
        for (const auto& model : models) {
            DI::Object object(model);
            _injector->Add(object.RunTimeType(), object);
        }
        return *this;
    }

private:
    std::shared_ptr<DI::Injector> _injector;
};

} // namespace Wendle::Model
