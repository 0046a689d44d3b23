#include "consent/Zel_Usercentrics_Manager.h"

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"

namespace Zel_Usercentrics {

static const auto reg = engine::RegisterComponent<Zel_Usercentrics_Manager>("Zel_Usercentrics_Manager")
                            .Order(-200)
                            .Field("adult", &Zel_Usercentrics_Manager::adult)
                            .Field("failInitialization", &Zel_Usercentrics_Manager::failInitialization);

void Zel_Usercentrics_Manager::Awake() {
    if (Instance && Instance.get() != this) {
        engine::Destroy(this);
        return;
    }
    Instance = this;
    gameObject()->DontDestroyOnLoad();
}

void Zel_Usercentrics_Manager::Start() {
    StartRoutine(SettleNextFrame());
}

engine::Routine Zel_Usercentrics_Manager::SettleNextFrame() {
    co_await engine::NextFrame();
    if (failInitialization)
        InitializedWithError.Raise();
    else
        ConsentsChanged.Raise();
}

}  // namespace Zel_Usercentrics
