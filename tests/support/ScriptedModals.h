#pragma once

#include "platform/Modal.h"

#include <QDialog>

#include <deque>
#include <functional>
#include <string>

namespace evenmarch::testing {

// Stands in for the person at a modal window: each window the program opens must have been
// scripted, in order, with what to do while it is shown; the action must close it (OK or Cancel),
// as a person would. An unscripted window, one that comes out of order or is left open fails the
// test; so do scripted windows that never came. Installed for its lifetime.
class ScriptedModals : public ModalRunner {
public:
    ScriptedModals();
    ~ScriptedModals() override;
    ScriptedModals(const ScriptedModals&) = delete;
    ScriptedModals& operator=(const ScriptedModals&) = delete;

    void Expect(const std::string& objectName, std::function<void(QDialog&)> action);

    // Typed convenience: Expect<SquadEditor>("SquadEditor", [](SquadEditor& f) { ... }).
    template <typename Window> void Expect(const std::string& objectName, std::function<void(Window&)> action)
    {
        Expect(objectName, [action](QDialog& dialog) { action(static_cast<Window&>(dialog)); });
    }

    bool Finished() const { return script_.empty(); }
    int Run(QDialog& dialog) override;

private:
    struct Step {
        std::string objectName;
        std::function<void(QDialog&)> action;
    };
    std::deque<Step> script_;
    ModalRunner* previous_;
};

} // namespace evenmarch::testing
