/*
 * Scans a hidden object's picture, top row first and left to right. It returns the first fully
 * opaque pixel that is on screen, above the interface bar and not under any object drawn later.
 */
#include "scenes/hidden_object_point.h"

#include "core/game_wide.h"
#include "scenes/scene.h"

namespace {
constexpr int barTop = 640;  // the interface board starts below this line
}

bool findClickPoint(const TScene& scene, size_t index, int& x, int& y) {
    if (index >= scene.ho.size()) return false;
    const THiddenObject& object = scene.ho[index];
    if (!object.Image) return false;
    // The scan is row by row, so the point found is the topmost, then leftmost, one that
    // qualifies.
    for (int py = 0; py < object.Image->height; ++py) {
        for (int px = 0; px < object.Image->width; ++px) {
            if (object.Image->pixel(0, px, py).a != 255) continue;
            const int sx = object.objectPosX + px, sy = object.objectPosY + py;
            // Screen x is sx minus the scroll; the first and last screen columns are excluded.
            if (sy >= barTop || sx - screenOffsetX < 1 || sx - screenOffsetX >= platform::graphicsWidth() - 1) continue;
            bool covered = false;
            // Only objects after `index` are drawn over it; invisible objects and objects without
            // a picture are skipped.
            for (size_t j = index + 1; j < scene.ho.size() && !covered; ++j) {
                const THiddenObject& above = scene.ho[j];
                if (!above.isVisible || !above.Image) continue;
                // Any non-zero alpha in the later object, read at the same scene point, counts as
                // covering.
                covered = above.Image->pixel(0, sx - above.objectPosX, sy - above.objectPosY).a != 0;
            }
            if (!covered) {
                x = sx - screenOffsetX;
                y = sy;
                return true;
            }
        }
    }
    return false;
}
