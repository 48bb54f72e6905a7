#pragma once
// An adventure scene in play for the click rules: a fresh progress record, an
// interface and a sound table that write down what they are asked to do, and a
// way to describe a whole effect in the words of the rule book ("flag 0 = 1;
// consumed; hs 3 off; hint 6; sound soundInsertObject") and compare it with
// what one press really changed.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/game_sounds.h"
#include "gui/gui.h"
#include "platform/headless/headless_backend.h"
#include "scenes/scene.h"

namespace rulestest {

// The interface, with the requests of the rules written down in order.
class RecordingGui : public TGui {
public:
    std::vector<std::string> calls;
    void showMsgBox(int id) override;
    void showMessage(const std::string& text) override;
    void showJournalNew() override;
    void createSpoof(int x, int y) override;
};

// The sound table: every effect is a sound named after its field.
class RecordingSounds : public TGameSounds {
public:
    std::vector<std::string> played;
    RecordingSounds();
    void playSoundOnChannel(const SoundPtr& sound, int volume) override;
};

// Everything a rule may change, as "name" -> "value" lines.
using Snapshot = std::map<std::string, std::string>;

// A rectangle of the layout in the rule book's words: x from..to, y from..to.
struct Box {
    int x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    bool anywhere() const { return x1 == 0 && x2 == 0 && y1 == 0 && y2 == 0; }
};

class RulesTest : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Makes scene n the adventure scene on screen (type 3 for the time scenes).
    void enter(int scene);
    // Applies a setup written like "flag 13 = 0; hs 29 on; scene 22 closed; qo 51 present;
    // flags 48..51 = 1; previous 27".
    void prepare(const std::string& setup);
    // Puts inventory object `object` on the cursor (it is in the bar, taken 1).
    void hold(int object);
    // A quest object of the scene at a 60x40 rectangle from (x, y), alive.
    void placeQuestObject(int id, int gives, int x, int y);
    // One frame of the click rules with the left button down at (x, y).
    void pressAt(int x, int y);

    Snapshot snapshot() const;
    // The snapshot `before` changed by an effect written in the rule book's words.
    // `held` is the object on the cursor; `objectCentre` the trail start of a pickup.
    Snapshot expectAfter(Snapshot before, const std::string& effects, int held, int centreX, int centreY) const;
    // The differences, one line each, empty when equal.
    static std::vector<std::string> differences(const Snapshot& expected, const Snapshot& actual);

    std::shared_ptr<platform::HeadlessBackend> backend;
    int takenQuestObject = -1;  // the quest object a "taken" effect removes
    RecordingGui gui;
    std::shared_ptr<RecordingSounds> sounds;
    TScene scene;
};

// The differences as one readable block for a failure message.
std::string listed(const std::vector<std::string>& lines);

}  // namespace rulestest
