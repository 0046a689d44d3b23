#pragma once
#include <memory>
#include <vector>

#include "engine/tween/Tween.h"

namespace engine {

// A timeline of tweens and callbacks played as one tween. Added tweens leave the system's list and are
// driven by the sequence: their delay becomes a gap before them, their loops play inside their slot.
// Sequences ease linearly unless told otherwise; Incremental loops play as Restart.
class Sequence : public Tween {
public:
    explicit Sequence(TweenTarget target);
    bool isSequence() const override { return true; }

    // Each returns false (with an error) when the tween cannot be added.
    bool Append(std::unique_ptr<Tween> tween);
    // At the start of the tween added last.
    bool Join(std::unique_ptr<Tween> tween);
    bool Insert(float at, std::unique_ptr<Tween> tween);
    void AppendInterval(float seconds);
    void AppendCallback(Callback callback);
    void InsertCallback(float at, Callback callback);

    // True when tween is this sequence or one of its ancestors (adding it would make a cycle).
    bool IsSelfOrAncestor(const Tween* tween) const;

protected:
    void Apply(int prevLoop, float prevFraction, bool first) override;
    void Rewind() override;
    void OnKilled() override;

private:
    struct Item {
        float at = 0;
        std::unique_ptr<Tween> tween;
        Callback callback;
    };

    bool Place(float at, std::unique_ptr<Tween> tween);
    // Timeline position of a loop's progress, after the yoyo turn and the sequence's ease.
    float Timeline(int loop, float fraction) const;
    // Plays the timeline from one position to another; inclusive also fires callbacks at the start point.
    void Run(float from, float to, bool inclusive);

    std::vector<Item> items_;
    float lastInsert_ = 0;
};

}  // namespace engine
