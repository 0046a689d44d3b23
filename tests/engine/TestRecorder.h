#pragma once
// A component that writes every lifecycle callback it receives to one shared call list, with optional hooks
// so a test can act from inside a callback.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"

namespace enginetest {

inline std::vector<std::string>& Calls() {
    static std::vector<std::string> calls;
    return calls;
}

class Recorder : public engine::Component {
public:
    std::string label;
    std::function<void(Recorder&)> onAwake, onStart, onUpdate;

    void Awake() override {
        Log("Awake");
        if (onAwake) onAwake(*this);
    }
    void OnEnable() override { Log("OnEnable"); }
    void Start() override {
        Log("Start");
        if (onStart) onStart(*this);
    }
    void Update() override {
        Log("Update");
        if (onUpdate) onUpdate(*this);
    }
    void LateUpdate() override { Log("LateUpdate"); }
    void FixedUpdate() override { Log("FixedUpdate"); }
    void OnDisable() override { Log("OnDisable"); }
    void OnDestroy() override { Log("OnDestroy"); }

private:
    void Log(const char* callback) {
        Calls().push_back((label.empty() ? objectName() : label) + "." + callback);
    }
};

// Calls of one label, or of one callback ("*.Update"), in order.
inline std::vector<std::string> CallsMatching(const std::string& fragment) {
    std::vector<std::string> found;
    for (const std::string& call : Calls()) {
        if (call.find(fragment) != std::string::npos) found.push_back(call);
    }
    return found;
}

}  // namespace enginetest
