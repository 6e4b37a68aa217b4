#pragma once

#include "framework/context/Context.h"
#include "framework/signals/EventBus.h"

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

// A context with a real signal bus, whose models are made and injected as the app makes them, and a journal of
// the signals the test listens to.
class ModelContext {
public:
    ModelContext() { _context.WithEventBus(); }

    // A fresh model, its bus injected.
    template <class Model> std::shared_ptr<Model> Make() { return _context.Resolve<Model>(); }

    Wendle::Signals::EventBus& Bus() { return *_context.GetInjector()->Get<Wendle::Signals::EventBus>(); }

    // Writes `name` into the journal on every dispatch of T, after running `inspect`, which can read the model
    // in the middle of the dispatch.
    template <class T> void Listen(std::string name, std::function<std::string()> inspect = {}) {
        Bus().On<T>([this, name = std::move(name), inspect = std::move(inspect)](const T&) {
            journal.push_back(inspect ? name + " " + inspect() : name);
        });
    }

    std::vector<std::string> journal;

    std::vector<std::string> TakeJournal() { return std::exchange(journal, {}); }

private:
    Wendle::Context _context;
};
