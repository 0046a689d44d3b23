/*
 * Finds an object by name in the current scene and passes a text message to its receivers, logging
 * an error if none answers.
 */
#include "engine/core/NamedMessages.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

namespace engine {

bool NamedMessages::Send(const std::string& objectName, const std::string& method,
                         const std::string& argument) {
    Scene* scene = Scene::Current();
    GameObject* object = scene ? scene->Find(objectName) : nullptr;
    bool answered = false;
    if (object) {
        // The call stands left of the ||, so every receiver gets the message even after one has
        // answered.
        for (IMessageReceiver* receiver : object->GetComponents<IMessageReceiver>())
            answered = receiver->ReceiveMessage(method, argument) || answered;
    }
    if (!answered) Log::Error("Message " + method + " to '" + objectName + "' found no receiver");
    return answered;
}

}  // namespace engine
