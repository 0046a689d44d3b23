#pragma once
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "../support/TestDataFolder.h"
#include "consent/AgePopup.h"
#include "consent/Runtime/APIs/FacebookConsent.h"
#include "consent/Runtime/APIs/TenjinConsent.h"
#include "consent/Zel_Usercentrics_Manager.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/localization/Localization.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Preferences.h"
#include "engine/scene/SceneFile.h"
#include "engine/ui/RectTransform.h"
#include "sdk/StandIns.h"
#include "sdk/ads/AdNetworkPrivacy.h"
#include "sdk/analytics/AnalyticsSdk.h"
#include "sdk/consent/ConsentPlatform.h"

// Sets an environment variable for the life of the object and puts the old value back.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        if (value)
            ::setenv(name, value, 1);
        else
            ::unsetenv(name);
    }
    ~ScopedEnv() {
        if (old_)
            ::setenv(name_.c_str(), old_->c_str(), 1);
        else
            ::unsetenv(name_.c_str());
    }

private:
    std::string name_;
    std::optional<std::string> old_;
};

// The consent manager and its age popup as the start scene has them (the consent template), over a fresh
// data folder, with the consent platform simulating a chosen country. The player answers through touches.
class ConsentTest : public ::testing::Test {
protected:
    using Manager = Zel_Usercentrics::Zel_Usercentrics_Manager;

    void SetUp() override {
        folder = MakeTestDataFolder();
        engine::Localization::ResetForTests();
        Clear();
    }

    void TearDown() override {
        loop.reset();
        Clear();
        engine::Input::Reset();
        engine::Localization::ResetForTests();
        RemoveTestDataFolder(folder);
    }

    static void Clear() {
        Manager::ConsentsChanged.Clear();
        Manager::InitializedWithError.Clear();
        sdk::ResetStandIns(sdk::ConsentPlatform::Simulation{});
        Zel_Usercentrics::Runtime::APIs::TenjinConsent::Reset();
        Zel_Usercentrics::Runtime::APIs::FacebookConsent::Reset();
    }

    // A new run: a fresh loop with the consent template, the platform simulating the given location.
    void Start(sdk::ConsentPlatform::Simulation simulation, bool ageCheck = true) {
        loop.reset();
        Manager::ConsentsChanged.Clear();
        Manager::InitializedWithError.Clear();
        sdk::ResetStandIns(simulation);
        loop = std::make_unique<engine::Loop>();
        engine::Scene& scene = loop->scene();
        scene.BeginDeferAwake();
        ASSERT_TRUE(engine::SceneFile::Load(scene, "prefabs/Consent.json"));
        manager = scene.FindObjectOfType<Manager>(true);
        ASSERT_NE(manager, nullptr);
        manager->ageCheck = ageCheck;
        popup = manager->ageDeclarationPopup.get();
        scene.EndDeferAwake();
        changed = errors = 0;
        Manager::ConsentsChanged.Add([this] { ++changed; });
        Manager::InitializedWithError.Add([this] { ++errors; });
    }

    void Frames(int count, float delta = 1.0f / 60.0f) {
        for (int i = 0; i < count; ++i) {
            engine::Input::BeginFrame();
            loop->Step(delta);
        }
    }

    static glm::vec2 CenterOf(const engine::Component* component) {
        return component->GetComponent<engine::ui::RectTransform>()->ScreenRect().center();
    }

    // A finger down and up at a screen point, a frame each, then a frame for the answers.
    void Tap(glm::vec2 point) {
        engine::Input::BeginFrame();
        engine::Input::TouchDown(7, point);
        loop->Step(1.0f / 60.0f);
        engine::Input::BeginFrame();
        engine::Input::TouchUp(7, point);
        loop->Step(1.0f / 60.0f);
        Frames(1);
    }
    void Tap(const engine::Component* component) {
        ASSERT_NE(component, nullptr);
        Tap(CenterOf(component));
    }

    // Drags the popup's slider to an age with a press at the matching point of its track, then confirms.
    void DeclareAge(int age) {
        ASSERT_NE(popup, nullptr);
        ASSERT_TRUE(popup->gameObject()->activeInHierarchy());
        auto* slider = popup->ageSlider.get();
        const auto rect = slider->GetComponent<engine::ui::RectTransform>()->ScreenRect();
        const float n = static_cast<float>(age - 1) / 98.0f;
        Tap(glm::vec2(rect.min().x + n * rect.width(), rect.center().y));
        ASSERT_EQ(static_cast<int>(slider->value()), age);
        Tap(popup->confirmAgeButton.get());
    }

    sdk::ConsentPlatform& platform() { return sdk::ConsentPlatform::Instance(); }
    sdk::ConsentBanner* banner() { return platform().banner(); }

    // The privacy metadata value of the first ad network, as "text:<t>" or "bool:<b>"; "" when none.
    static std::string UnityAdsEntry(const char* category, const char* key) {
        const auto* metaData = sdk::UnityAdsPrivacy::Latest(category);
        const auto* value = metaData ? metaData->Get(key) : nullptr;
        if (!value) return "";
        if (const auto* text = std::get_if<std::string>(value)) return "text:" + *text;
        return std::string("bool:") + (std::get<bool>(*value) ? "true" : "false");
    }

    std::filesystem::path folder;
    std::unique_ptr<engine::Loop> loop;
    Manager* manager = nullptr;
    Zel_Usercentrics::AgePopup* popup = nullptr;
    int changed = 0;
    int errors = 0;
};
