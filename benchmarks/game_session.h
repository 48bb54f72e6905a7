#pragma once
// One running game shared by the benchmarks of a process: started once on the
// backend the environment names (HM_BENCH_BACKEND=sdl for the real window and
// renderer, headless otherwise), in the generated data pack, with a fresh
// player folder, and brought through the logos into the menu.

#include <string>

class GameSession {
public:
    // Starts the game on first use; later calls return the same session.
    static GameSession& get();

    bool sdl() const { return sdl_; }
    // A new game, past the intro, standing in scene 0.
    void newGame();
    // Starts the fade to a scene (kind 0) or a minigame (kind 1), as a way click does.
    void requestScene(int target, int kind = 0);
    // True when the next frame is the one on which the screen is fully covered
    // and the scene is switched.
    bool nextFrameSwitches() const;
    // One whole frame: clock, update, draw, present.
    void frame();
    // A frame that only moves the game on (the fade); nothing is drawn, so on
    // the window it costs no pacing. Used where the frame itself is not measured.
    void quietFrame();
    // Runs quiet frames until the fade has ended, then one whole frame.
    void settle();
    // The fade to `scene` from request to end.
    void goToScene(int scene);
    // The fade to a scene or minigame as the player sees it, every frame drawn
    // and paced, so that what the game does while the screen darkens is done
    // as in play (the next scene's pictures read and made ahead).
    void walkToScene(int target, int kind = 0);

private:
    GameSession();
    bool sdl_ = false;
    std::string home_;
};

// Resident and peak resident memory of this process in MB.
double residentMb();
double peakResidentMb();
