#pragma once

namespace engine {
class Transform;
}

// Something the trash bin can swallow.
class ITrashable {
public:
    virtual ~ITrashable() = default;
    virtual bool CanBeTrashed() = 0;
    // Disappears into the bin at trashPoint.
    virtual void TrashIt(engine::Transform* trashPoint) = 0;
};
