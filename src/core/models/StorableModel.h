#pragma once

#include "framework/context/ModelBase.h"
#include "platform/base/JsonRecord.h"
#include "platform/base/Log.h"
#include "platform/base/TypeName.h"
#include "platform/device/Preferences.h"

#include <string>
#include <string_view>

namespace Vesk::Models {

// The base of a model that keeps itself as one compact JSON text in the preference store. Derived lists its
// stored fields in a JsonFields declaration (see Platform::JsonRecord); fields it does not list are not stored.
// Main thread only.
template <class Derived> class StorableModel : public Wendle::Model::ModelBase {
protected:
    StorableModel() = default;

    // Fills the stored fields from the text under `key`; nothing when it is absent or empty. A text that is not
    // a JSON object is logged and leaves the defaults in place, so that start-up goes on.
    void Load(std::string_view key) {
        const auto json = Platform::Preferences::Store().GetString(key);
        if (json.empty()) return;
        try {
            Deserialize(json);
        } catch (const Platform::JsonError& error) {
            Platform::Log::Warning("[{}] The stored record under \"{}\" is unreadable, the defaults stay: {}",
                                   Platform::SimpleTypeName<Derived>(), key, error.what());
        }
    }

    // Stores the record under `key` and hands the store's contents to storage.
    void Save(std::string_view key) {
        auto& store = Platform::Preferences::Store();
        store.SetString(key, Serialize());
        store.Save();
    }

    virtual std::string Serialize() {
        auto json = Platform::JsonRecord::Write(static_cast<const Derived&>(*this));
        Platform::Log::Info("Serializing {} to {}: {}", Platform::SimpleTypeName<Derived>(),
                            Platform::Preferences::Store().Name(), json);
        return json;
    }

    // Sets the fields whose keys the text holds and leaves the others; unknown keys are ignored. Throws
    // Platform::JsonError, changing nothing, for a text that is not a JSON object.
    virtual void Deserialize(const std::string& json) {
        Platform::Log::Info("Deserializing {} from: {}", Platform::SimpleTypeName<Derived>(), json);
        Platform::JsonRecord::ReadInto(json, static_cast<Derived&>(*this));
    }
};

} // namespace Vesk::Models
