/*
 * Collects keyboard, mouse, touch and virtual control events in one shared state and answers
 * queries from it, either through typed getters or by a text path. BeginFrame separates frames: it
 * clears press and release edges and movement sums but keeps what is held, so events fed after it
 * belong to the new frame. Touches live in records whose phase advances with events and frames,
 * and each change copies them into the list the getters return. While mouseAsTouch is on, the left
 * mouse button also drives a touch with finger id 0.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <map>

#include <glm/geometric.hpp>

#include "engine/core/Log.h"

namespace engine {
namespace {

struct Button {
    bool held = false;
    bool down = false;  // pressed during this frame
    bool up = false;    // released during this frame
    // Only a change of state makes an edge, so repeated presses of a held key give no second down.
    // A press and release within one frame leave both down and up set with held false.
    void Set(bool pressed) {
        if (pressed && !held) down = true;
        if (!pressed && held) up = true;
        held = pressed;
    }
    void NewFrame() { down = up = false; }
};

struct TouchRecord {
    // The id the event source uses to follow this touch; readers see the separate touch.fingerId.
    int64_t sourceId = 0;
    Touch touch;
    bool endsNextFrame = false;  // lifted in the frame it began: reads as Began now, Ended next frame
};

// Marks the record made from the mouse, so that finger-only queries can pass over it.
constexpr int64_t kMouseSource = -1;

struct State {
    std::array<Button, static_cast<size_t>(KeyCode::Count)> keys{};
    std::array<Button, 3> mouse{};
    glm::vec2 mousePosition{0.0f};
    glm::vec2 mouseDelta{0.0f};
    glm::vec2 scroll{0.0f};
    // False until the first position arrives, so that the jump from the initial zero is not
    // counted as movement.
    bool mouseKnown = false;
    std::vector<TouchRecord> records;
    std::vector<Touch> touches;  // snapshot of records for the getters
    struct Virtual {
        glm::vec2 value{0.0f};
        Button button;
    };
    // Keyed by lower-cased path; WriteControl creates the entries.
    std::map<std::string, Virtual> virtuals;
    bool mouseAsTouch = true;
};

State& S() {
    static State state;
    return state;
}

// Must run after every change to the records, or touchCount, GetTouch and touches would return the
// earlier state.
void Snapshot() {
    auto& s = S();
    s.touches.clear();
    for (const auto& r : s.records) s.touches.push_back(r.touch);
}

Button* KeyButton(KeyCode key) {
    auto index = static_cast<size_t>(key);
    // Null here makes the key getters return false and SetKey do nothing.
    if (key == KeyCode::None || index >= S().keys.size()) return nullptr;
    return &S().keys[index];
}

Button* MouseButton(int button) {
    if (button < 0 || button > 2) return nullptr;
    return &S().mouse[static_cast<size_t>(button)];
}

// Picks the lowest free id from 1 up, 0 being the mouse's: with 1 and 3 taken it gives 2. A finger
// lifted this frame still holds its id until BeginFrame drops its record.
int FreeFingerId() {
    for (int id = 1;; ++id) {
        bool used = std::any_of(S().records.begin(), S().records.end(),
                                [id](const TouchRecord& r) { return r.touch.fingerId == id; });
        if (!used) return id;
    }
}

// Ended and canceled records are passed over, so a source can start a new touch while its old
// record still waits to be removed.
TouchRecord* FindRecord(int64_t sourceId) {
    for (auto& r : S().records) {
        if (r.sourceId == sourceId && r.touch.phase != TouchPhase::Ended &&
            r.touch.phase != TouchPhase::Canceled)
            return &r;
    }
    return nullptr;
}

ControlReading FromButton(const Button& b) {
    return {{b.held ? 1.0f : 0.0f, 0.0f}, b.held, b.down, b.up};
}

// The first finger, or nothing.
const TouchRecord* PrimaryTouch() {
    for (const auto& r : S().records) {
        // Records keep their order of arrival, so this is the oldest finger still recorded. One
        // that has just lifted stays primary for the rest of the frame, which lets its release be
        // read.
        if (r.sourceId != kMouseSource) return &r;
    }
    return nullptr;
}

ControlReading TouchControl(const TouchRecord* record, const std::string& control) {
    ControlReading reading;
    if (!record) return reading;
    const Touch& t = record->touch;
    bool active = t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled;
    if (control == "position")
        reading.value = t.position;
    else if (control == "delta")
        reading.value = t.deltaPosition;
    else if (control == "press") {
        reading.value.x = active ? 1.0f : 0.0f;
        reading.pressed = active;
        reading.pressedThisFrame = t.phase == TouchPhase::Began;
        // An inactive record is removed by the next BeginFrame, so being inactive is enough to
        // mean the touch ended in this frame.
        reading.releasedThisFrame = !active;
    }
    return reading;
}

std::string Lower(std::string text) {
    // The unsigned char parameter matters: tolower is undefined for negative values other than
    // EOF, which a plain char may hold.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

}  // namespace

bool Input::GetKey(KeyCode key) {
    return KeyButton(key) && KeyButton(key)->held;
}
bool Input::GetKeyDown(KeyCode key) {
    return KeyButton(key) && KeyButton(key)->down;
}
bool Input::GetKeyUp(KeyCode key) {
    return KeyButton(key) && KeyButton(key)->up;
}
// Covers held keys and mouse buttons; touches and virtual controls do not count by themselves,
// though a mouse button does.
bool Input::anyKey() {
    return std::any_of(S().keys.begin(), S().keys.end(), [](const Button& b) { return b.held; }) ||
           std::any_of(S().mouse.begin(), S().mouse.end(), [](const Button& b) { return b.held; });
}
bool Input::GetMouseButton(int button) {
    return MouseButton(button) && MouseButton(button)->held;
}
bool Input::GetMouseButtonDown(int button) {
    return MouseButton(button) && MouseButton(button)->down;
}
bool Input::GetMouseButtonUp(int button) {
    return MouseButton(button) && MouseButton(button)->up;
}
glm::vec2 Input::mousePosition() {
    return S().mousePosition;
}
glm::vec2 Input::mouseDelta() {
    return S().mouseDelta;
}
glm::vec2 Input::mouseScrollDelta() {
    return S().scroll;
}
int Input::touchCount() {
    return static_cast<int>(S().touches.size());
}
const std::vector<Touch>& Input::touches() {
    return S().touches;
}
// Returns a reference, so callers switch the setting by assigning to it.
bool& Input::mouseAsTouch() {
    return S().mouseAsTouch;
}

// The index is a position in this frame's list, not a finger id, and may shift when an earlier
// touch is removed.
Touch Input::GetTouch(int index) {
    if (index < 0 || index >= touchCount()) {
        Log::Error("Input::GetTouch: index " + std::to_string(index) + " out of range");
        return {};
    }
    return S().touches[static_cast<size_t>(index)];
}

void Input::BeginFrame() {
    auto& s = S();
    for (auto& k : s.keys) k.NewFrame();
    for (auto& m : s.mouse) m.NewFrame();
    for (auto& [path, v] : s.virtuals) v.button.NewFrame();
    s.mouseDelta = glm::vec2(0.0f);
    s.scroll = glm::vec2(0.0f);
    // Finished touches go before the phases advance below. In the other order, a tap turned to
    // Ended here would be erased before anyone could read it.
    s.records.erase(std::remove_if(s.records.begin(), s.records.end(),
                                   [](const TouchRecord& r) {
                                       return r.touch.phase == TouchPhase::Ended ||
                                              r.touch.phase == TouchPhase::Canceled;
                                   }),
                    s.records.end());
    for (auto& r : s.records) {
        // A tap pressed and lifted in frame 1 reads Began there, Ended in frame 2, and is gone in
        // frame 3. Other touches fall back to Stationary until they move.
        r.touch.phase = r.endsNextFrame ? TouchPhase::Ended : TouchPhase::Stationary;
        r.endsNextFrame = false;
        r.touch.deltaPosition = glm::vec2(0.0f);
    }
    Snapshot();
}

void Input::SetKey(KeyCode key, bool down) {
    if (Button* b = KeyButton(key)) b->Set(down);
}

void Input::SetMouseButton(int button, bool down) {
    Button* b = MouseButton(button);
    if (!b) return;
    bool was = b->held;
    b->Set(down);
    // Only a real change of the left button becomes a touch, so a repeated event neither starts
    // nor ends one.
    if (button != 0 || !S().mouseAsTouch || was == down) return;
    if (down)
        TouchDown(kMouseSource, S().mousePosition);
    else
        TouchUp(kMouseSource, S().mousePosition);
}

void Input::SetMousePosition(glm::vec2 position) {
    auto& s = S();
    // Adds up within a frame: going from 10 to 14 and then to 20 gives a delta of 10.
    if (s.mouseKnown) s.mouseDelta += position - s.mousePosition;
    s.mouseKnown = true;
    s.mousePosition = position;
    if (s.mouseAsTouch && s.mouse[0].held) TouchMove(kMouseSource, position);
}

void Input::AddScroll(glm::vec2 delta) {
    S().scroll += delta;
}

void Input::TouchDown(int64_t id, glm::vec2 position) {
    auto& s = S();
    // A second down from a source whose touch is still live is ignored, keeping its start position
    // and finger id.
    if (FindRecord(id)) return;
    // Records that ended this frame still count towards the limit. A touch refused here has no
    // record, so its later moves and lift do nothing.
    if (static_cast<int>(s.records.size()) >= kMaxTouches) {
        Log::Warning("Input: more than " + std::to_string(kMaxTouches) + " touches; ignored");
        return;
    }
    TouchRecord record;
    record.sourceId = id;
    record.touch.fingerId = id == kMouseSource ? 0 : FreeFingerId();
    record.touch.position = record.touch.startPosition = position;
    record.touch.phase = TouchPhase::Began;
    s.records.push_back(record);
    Snapshot();
}

void Input::TouchMove(int64_t id, glm::vec2 position) {
    TouchRecord* r = FindRecord(id);
    if (!r) return;
    // The step has to be added before the stored position is overwritten.
    r->touch.deltaPosition += position - r->touch.position;
    r->touch.position = position;
    // Began is kept for the whole first frame, so a quick move does not hide the press; the
    // movement still shows in the delta.
    if (r->touch.phase != TouchPhase::Began) r->touch.phase = TouchPhase::Moved;
    Snapshot();
}

void Input::TouchUp(int64_t id, glm::vec2 position) {
    TouchRecord* r = FindRecord(id);
    if (!r) return;
    r->touch.deltaPosition += position - r->touch.position;
    r->touch.position = position;
    // A tap shorter than a frame (a quick click on a slow frame) still shows its press for one frame, so
    // readers that wait for Began before Ended do not lose it.
    if (r->touch.phase == TouchPhase::Began)
        r->endsNextFrame = true;
    else
        r->touch.phase = TouchPhase::Ended;
    Snapshot();
}

void Input::ReleaseAll() {
    auto& s = S();
    for (auto& k : s.keys) k.Set(false);
    for (auto& m : s.mouse) m.Set(false);
    for (auto& r : s.records) {
        // Touches that already ended normally keep that phase; the others become Canceled and
        // leave at the next BeginFrame.
        if (r.touch.phase != TouchPhase::Ended) r.touch.phase = TouchPhase::Canceled;
    }
    Snapshot();
}

// Clears everything at once without up edges or canceled touches, unlike ReleaseAll. mouseAsTouch
// is a setting rather than input, so it is carried over.
void Input::Reset() {
    bool mouseAsTouch = S().mouseAsTouch;
    S() = State();
    S().mouseAsTouch = mouseAsTouch;
}

void Input::WriteControl(const std::string& path, glm::vec2 value) {
    auto& v = S().virtuals[Lower(path)];
    v.value = value;
    // The button follows the vector's length: (0.4, 0.4) is about 0.57 long and counts as pressed,
    // (0.3, 0.3) at about 0.42 does not.
    v.button.Set(glm::length(value) >= 0.5f);
}

// Splits the path at the first slash into device and control, ignoring case. The built-in device
// names are matched first and always return, so a virtual control written under one of them is not
// reached.
ControlReading Input::ReadControl(const std::string& rawPath) {
    std::string path = Lower(rawPath);
    auto& s = S();
    auto slash = path.find('/');
    std::string device = path.substr(0, slash);
    std::string control = slash == std::string::npos ? std::string() : path.substr(slash + 1);
    if (device == "<keyboard>") {
        KeyCode key = KeyFromName(control);
        if (key == KeyCode::None) {
            Log::Warning("Input: unknown key in '" + rawPath + "'");
            return {};
        }
        return FromButton(s.keys[static_cast<size_t>(key)]);
    }
    // The pointer reads the mouse only while no finger is recorded; otherwise it follows the
    // primary touch.
    if (device == "<mouse>" || (device == "<pointer>" && !PrimaryTouch())) {
        if (control == "leftbutton" || control == "press") return FromButton(s.mouse[0]);
        if (control == "rightbutton") return FromButton(s.mouse[1]);
        if (control == "middlebutton") return FromButton(s.mouse[2]);
        if (control == "position") return {s.mousePosition, false, false, false};
        if (control == "delta") return {s.mouseDelta, false, false, false};
        if (control == "scroll") return {s.scroll, false, false, false};
        return {};
    }
    if (device == "<pointer>") return TouchControl(PrimaryTouch(), control);
    if (device == "<touchscreen>") {
        auto next = control.find('/');
        std::string which = control.substr(0, next);
        std::string part = next == std::string::npos ? std::string() : control.substr(next + 1);
        if (which == "primarytouch") return TouchControl(PrimaryTouch(), part);
        int index = -1;
        // Accepts "touch" plus one or two characters, which must all parse as a number: "touch1x"
        // is refused, and "touch-1" fails the check for a negative index.
        if (which.rfind("touch", 0) == 0 && which.size() > 5 && which.size() <= 7) {
            auto [end, status] = std::from_chars(which.data() + 5, which.data() + which.size(), index);
            if (status != std::errc() || end != which.data() + which.size()) index = -1;
        }
        if (index >= 0) {
            int seen = 0;
            for (const auto& r : s.records) {
                if (r.sourceId == kMouseSource) continue;
                // Counts fingers only, so touch0 is the first finger even when the mouse's record
                // comes before it.
                if (seen++ == index) return TouchControl(&r, part);
            }
        }
        return {};
    }
    auto it = s.virtuals.find(path);
    if (it == s.virtuals.end()) return {};
    ControlReading reading = FromButton(it->second.button);
    // Replaces the 0 or 1 that FromButton put there with the vector last written.
    reading.value = it->second.value;
    return reading;
}

}  // namespace engine
