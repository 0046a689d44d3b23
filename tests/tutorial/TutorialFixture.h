#pragma once
#include <string>

#include "../game/GameFixture.h"
#include "engine/ui/Text.h"
#include "ui/tutorial/TutorialMessageScreen.h"
#include "ui/tutorial/objectives/PlayerObjective.h"

// A step that records what the tutorial asks of it and completes when told.
class ProbeStep : public PlayerObjective {
public:
    int activations = 0;
    int handled = 0;
    bool doneOnActivation = false;

    void SetActive() override {
        ++activations;
        if (doneOnActivation) Complete();
    }
    void HandleDone() override { ++handled; }
    void Finish() { Complete(); }
};

// The game's managers with the tutorial panel in the hub; Start builds them over a saved game.
class TutorialTest : public GameTest {
protected:
    // The panel shows at once; its texts are read back by the tests.
    void AddPanel() {
        engine::Scene& scene = loop->scene();
        engine::GameObject* object = scene.CreateGameObject("TutorialPanel", &ui->transform());
        object->AddComponent<engine::ui::View>()->animation = engine::ui::View::Animation::None;
        panel = object->AddComponent<TutorialMessageScreen>();
        panel->TutorialTitle =
            scene.CreateGameObject("Title", &object->transform())->AddComponent<engine::ui::Text>();
        panel->TutorialContent =
            scene.CreateGameObject("Content", &object->transform())->AddComponent<engine::ui::Text>();
        panel->Content = &object->transform();
        ui->TutorialScreen = panel;
    }

    // Builds the game with the steps made by addSteps, and lets it come up.
    void Start(const std::function<void()>& addSteps = {}) {
        Build(true, [&] {
            AddPanel();
            if (addSteps) addSteps();
        });
        Frames(4);
    }

    ProbeStep* Probe(const std::string& key) {
        auto* step = loop->scene().CreateGameObject(key)->AddComponent<ProbeStep>();
        step->description = key;
        tutorial->PlayerObjectives.emplace_back(step);
        return step;
    }

    template <class T>
    T* Step(const std::string& key) {
        auto* step = loop->scene().CreateGameObject(key)->AddComponent<T>();
        step->description = key;
        tutorial->PlayerObjectives.emplace_back(step);
        return step;
    }

    int Reports(int index) const {
        return Count(sdk::AnalyticsSdk::SentEvents(), "design TUTORIAL_" + std::to_string(index));
    }
    std::string PanelTitle() const { return panel->TutorialTitle->text(); }
    std::string PanelText() const { return panel->TutorialContent->text(); }
    static std::string Text(const std::string& key) { return LocalizationManager::GetLocalizedString(key); }
    int SavedStep() const { return saver->GetTutorialStep(); }

    TutorialMessageScreen* panel = nullptr;
};
