// The environment's part in the floor dirt: it hands the saved blots and trash to their spawners, stores
// their lists whenever they change, and clears the floor for the floor-cleaning service.
#include "core/save/DataSaver.h"
#include "engine/core/Log.h"
#include "world/dirt/BlotsSpawner.h"
#include "world/dirt/TrashSpawner.h"
#include "world/store/Environment.h"

// The spawner types need the leading :: because members of the same name hide them inside this
// class. Add and Remove name the same handlers on the same object, so both branches must change
// together. Only spawners set at the time of the call are reached; one assigned later is not
// listened to until the next call.
void Environment::ListenToDirt(bool listen) {
    ::BlotsSpawner* blots = BlotsSpawner.get();
    ::TrashSpawner* trash = TrashSpawner.get();
    if (listen) {
        if (blots) {
            blots->BlotWasSpawned.Add(this, &Environment::OnBlotsChanged);
            blots->BlotWasCleaned.Add(this, &Environment::OnBlotsChanged);
        }
        if (trash) {
            trash->TrashWasSpawned.Add(this, &Environment::OnTrashChanged);
            trash->TrashWasCollected.Add(this, &Environment::OnTrashChanged);
        }
        return;
    }
    if (blots) {
        blots->BlotWasSpawned.Remove(this, &Environment::OnBlotsChanged);
        blots->BlotWasCleaned.Remove(this, &Environment::OnBlotsChanged);
    }
    if (trash) {
        trash->TrashWasSpawned.Remove(this, &Environment::OnTrashChanged);
        trash->TrashWasCollected.Remove(this, &Environment::OnTrashChanged);
    }
}

void Environment::LoadBlots() {
    auto* saver = DataSaver::Instance.get();
    if (!saver) return;
    if (!BlotsSpawner) {
        engine::Log::Error("Environment: no blot spawner to restore the blots");
        return;
    }
    // The saver is checked first, so a missing spawner is logged only when there is a save to read
    // from.
    BlotsSpawner->Restore(saver->LoadBlots());
}

void Environment::LoadTrash() {
    auto* saver = DataSaver::Instance.get();
    if (!saver) return;
    if (!TrashSpawner) {
        engine::Log::Error("Environment: no trash spawner to restore the trash");
        return;
    }
    TrashSpawner->Restore(saver->LoadTrash());
}

// Without a spawner nothing is handed over, so the stored list stays as it was instead of being
// replaced by an empty one.
void Environment::SaveBlots(bool force) {
    auto* saver = DataSaver::Instance.get();
    if (saver && BlotsSpawner) saver->SaveBlots(BlotsSpawner->GetSaveData(), force);
}

void Environment::SaveTrash(bool force) {
    auto* saver = DataSaver::Instance.get();
    if (saver && TrashSpawner) saver->SaveTrash(TrashSpawner->GetSaveData(), force);
}

// No save is made here: while ListenToDirt is on, the cleaned events lead to SaveBlots(false) by
// themselves.
void Environment::CleanAllBlots() {
    if (BlotsSpawner) BlotsSpawner->CleanAllBlots();
}

void Environment::CollectAllTrash() {
    if (TrashSpawner) TrashSpawner->CollectAll();
}
