/*
 * Holds the one dialog platform and the scene object that receives its button callbacks, both
 * filled in by Instance. Each is checked on its own, so a platform set beforehand still gets a
 * receiver, and a call made without a scene leaves the receiver to a later call.
 */
#include "services/nativemessages/Messages.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "services/nativemessages/MessagesPlatformFactory.h"
#include "services/nativemessages/NativeMessagesEvents.h"

namespace orvane {

namespace {
std::unique_ptr<IMessagesPlatform> _messagesPlatform;
engine::Ref<NativeMessagesEvents> _nativeMessagesEvents;
}  // namespace

IMessagesPlatform& Messages::Instance() {
    if (!_messagesPlatform) _messagesPlatform = MessagesPlatformFactory::Create();
    if (!_nativeMessagesEvents) {
        if (engine::Scene* scene = engine::Scene::Current()) {
            engine::GameObject* object = scene->CreateGameObject(NativeMessagesEvents::kObjectName);
            _nativeMessagesEvents = object->AddComponent<NativeMessagesEvents>();
            object->DontDestroyOnLoad();
        } else {
            engine::Log::Error("No scene to receive native messages in");
        }
    }
    return *_messagesPlatform;
}

// The previous platform is destroyed here, so a reference obtained earlier from Instance must not
// be used afterwards.
void Messages::SetPlatform(std::unique_ptr<IMessagesPlatform> platform) {
    _messagesPlatform = std::move(platform);
}

}  // namespace orvane
