#pragma once

// Something that stores its state in the save database; force also writes the save file at once.
class ISavable {
public:
    virtual ~ISavable() = default;
    virtual void SaveData(bool force) = 0;
};
