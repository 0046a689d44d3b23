#pragma once
#include <memory>
#include <string>
#include <vector>

#include "core/actions/ActionData.h"

// The action assets read from a JSON data file ("data/Actions.json": {"actions": [{"actionType": "THROW",
// "actionName": "ACTION_THROW", "icon": "action_throw"}, ...]}). Bad entries and a second asset of the same
// type are logged and left out; a missing or damaged file gives an empty list.
class ActionAssets {
public:
    // Entries beyond this many are refused.
    static constexpr size_t kMaxEntries = 256;

    // The assets of "data/Actions", loaded on first use and kept for the rest of the run.
    static ActionAssets& Shared();
    // Assets read from another text resource (path below the assets root, without extension).
    static std::unique_ptr<ActionAssets> Load(const std::string& resource);
    // Assets read from the text of such a file; source names it in the log.
    static std::unique_ptr<ActionAssets> Parse(const std::string& text, const std::string& source);

    std::vector<std::unique_ptr<ActionData>> actions;
    // Count of entries left out while loading.
    int loadErrors = 0;

    // Every asset, in file order.
    std::vector<const ActionData*> All() const;
};
