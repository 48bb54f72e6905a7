#pragma once
// The pictures a change to a scene will load, known before the change: the
// read-ahead hands them to a worker while the fade covers the screen.

#include <string>
#include <vector>

namespace scenepictures {

// URLs of the pictures loading scene `n` reads: its overlays and animation
// frames, and the background, hidden-object and quest-object pictures its
// description file names (the file is parsed quietly for this; its messages
// are the scene reader's to give). A sequence frame is listed both as ".png"
// and ".jpg", as loading falls back from one to the other. A missing or
// damaged file gives only the pictures that do not depend on it. The list
// only has to be close: a picture it misses is simply read at the change.
std::vector<std::string> urlsForScene(int n);

}  // namespace scenepictures
