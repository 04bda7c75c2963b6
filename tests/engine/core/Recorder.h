/*
 * Gives tests a text trace in which the callbacks of several objects can be compared as one
 * sequence. The callbacks all go through Note, which appends to the caller's vector.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

// A behaviour that writes every callback it gets into a shared journal, as "<name>.<Callback>".
class Recorder : public engine::Behaviour {
public:
    Recorder(std::vector<std::string>& journal, std::string name)
        : journal_(journal), name_(std::move(name)) {}

    // Cleared by tests that care only about state changes; Start is still noted.
    bool logUpdates = true;

protected:
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void FixedUpdate() override {
        if (logUpdates) Note("FixedUpdate");
    }
    void Update() override {
        if (logUpdates) Note("Update");
    }
    void LateUpdate() override {
        if (logUpdates) Note("LateUpdate");
    }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }

private:
    void Note(const char* what) { journal_.push_back(name_ + "." + what); }
    // Must outlive the component, since OnDisable and OnDestroy still write to it.
    std::vector<std::string>& journal_;
    std::string name_;
};
