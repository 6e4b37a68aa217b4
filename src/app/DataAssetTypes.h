#pragma once

#include "framework/context/ScriptableModel.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// The kinds of data-asset model the app knows, each under the name of its type, which is also the name of its
// file in the models folder ("ThemesModel" lives in "ThemesModel.json"). Each kind reads its own file.
class DataAssetTypes {
public:
    // Makes the model from its file's text; throws Platform::JsonError when the text is no such model.
    using Reader = std::function<std::shared_ptr<Wendle::Integration::ScriptableModel>(std::string_view text)>;
    struct Entry {
        std::string name;
        Reader read;
    };

    // A Model reads itself through its static FromJson.
    template <class Model> DataAssetTypes& Add(std::string name) {
        _entries.push_back({std::move(name), [](std::string_view text) { return Model::FromJson(text); }});
        return *this;
    }

    // In the order they were added, which is the order the models are registered in.
    const std::vector<Entry>& Entries() const { return _entries; }
    bool Knows(std::string_view name) const;

    // The app's kinds; today only the colour themes.
    static DataAssetTypes App();

private:
    std::vector<Entry> _entries;
};
