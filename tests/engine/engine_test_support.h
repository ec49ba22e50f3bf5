#pragma once

#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/node.h"

namespace tess::testing {

// A component that does nothing: something to own routines and tweens.
class Host : public Component {};

// Records the hooks the engine calls on it, in order, into a shared journal.
class Probe : public Component {
public:
    Probe(std::vector<std::string>* journal, std::string label)
        : journal_(journal), label_(std::move(label)) {}
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override { ++updates; }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
    int updates = 0;

private:
    void Note(const char* hook) { journal_->push_back(label_ + "." + hook); }
    std::vector<std::string>* journal_;
    std::string label_;
};

}  // namespace tess::testing
