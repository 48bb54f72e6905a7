#pragma once
// What a press acts on after the frame just run, gathered from the screen shown
// (the menu's window, or the interface over a scene or puzzle) for a gamepad's
// pointer. Nothing while the logos, the intro or the outro show, nor during a
// fade: a press there acts anywhere, or not at all.

#include <vector>

#include "platform/pointer_target.h"

std::vector<platform::PointerTarget> pointerTargetsNow();
