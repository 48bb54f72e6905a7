// The scene's once-per-frame update and the remark of a clicked hotspot.
#include "platform/platform.h"
#include "scenes/scene.h"
#include "scenes/scene_progress.h"

// The black label counts down in whole seconds. Once at least 1000 of `time` has passed since
// blackLabelTimer, one second comes off and the timer restarts at `time`. So at most one second is
// taken per call, however long the gap. blackLabelTimer is set from platform::millisecs() in
// clickOnHotspot, so `time` must be on that same millisecond clock.
void TScene::updateScene(float time) {
    if (blackLabelActive) {
        if (time - static_cast<float>(blackLabelTimer) >= 1000.0f) {
            blackLabelSeconds -= 1.0f;
            blackLabelTimer = static_cast<int>(time);
        }
        if (blackLabelSeconds <= 0.0f) blackLabelActive = 0;
    }

    updateExplosion(time);
    updateSparks(time);

    if (sceneType == 2) updateHiddenObjects();
}

void TScene::clickOnHotspot(int index) {
    if (index < 0 || index >= static_cast<int>(sceneHotspot.size())) return;
    const THotspot& hotspot = sceneHotspot[static_cast<size_t>(index)];
    bool speaks;
    // A hotspot with no logic (logicID -1) speaks only if it is of type 1. One with logic speaks
    // whenever sceneprogress reports its logic active, whatever its type. In both cases the text
    // "null" means no remark.
    if (hotspot.logicID == -1)
        speaks = hotspot.text != "null" && hotspot.hotspotType == 1;
    else
        speaks = sceneprogress::logicHotspotActive(hotspot.logicID) && hotspot.text != "null";
    if (!speaks) return;
    textToDisplay = hotspot.text;
    // The remark stays up for 3 seconds, counted down by updateScene from this moment.
    blackLabelSeconds = 3.0f;
    blackLabelActive = 1;
    blackLabelTimer = static_cast<int>(platform::millisecs());
}
