// A scene that reaches up into the frame loop: the check must refuse it.
#include "game/game.h"
