/*
 * Maps minigame numbers to their puzzles through one static table. Each row names the object to
 * place, whether the host empties the hand, and a factory that builds a fresh TMiniGame subclass.
 * minigameRow finds a number by linear search.
 */
#include "minigames/minigame_table.h"

#include "minigames/minigame_beach.h"
#include "minigames/minigame_codex.h"
#include "minigames/minigame_front_door.h"
#include "minigames/minigame_fusebox.h"
#include "minigames/minigame_gate.h"
#include "minigames/minigame_kitchen.h"
#include "minigames/minigame_lab.h"
#include "minigames/minigame_match.h"
#include "minigames/minigame_office_shelfs.h"
#include "minigames/minigame_puzzle.h"
#include "minigames/minigame_seasons.h"
#include "minigames/minigame_seif.h"
#include "minigames/minigame_towers.h"

namespace {

// One plain function per type, held in the row's std::function, so each call yields a new,
// separately owned puzzle.
template <class T>
std::unique_ptr<TMiniGame> make() {
    return std::make_unique<T>();
}

}  // namespace

const std::vector<MinigameRow>& minigameTable() {
    // Built once on the first call; the returned reference and the row pointers stay valid for the
    // rest of the run.
    static const std::vector<MinigameRow> table{
        {0, -1, false, make<TMiniGameFrontDoor>},
        {1, 9, true, make<TMiniGameOfficeShelfs>},   // Strange Writings
        {2, 8, false, make<TMiniGameGate>},          // Metal Ring
        {3, 46, false, make<TMiniGameKitchen>},      // Metalic Piece
        {5, -1, false, make<TMiniGameFusebox>},
        {6, 84, false, make<TMiniGameBeach>},        // Sea Horse
        {7, 36, false, make<TMiniGameCodex>},        // Capsule
        {8, -1, false, make<TMiniGameTowers>},
        {9, -1, false, make<TMiniGamePuzzle>},
        {10, 79, false, make<TMiniGameSeasons>},     // Cross
        {11, 83, false, make<TMiniGameMatch2>},      // Runes
        {12, -1, false, make<TMiniGameSeif>},
        // The laboratory takes its four objects out of the bar itself.
        {13, -1, false, make<TMiniGameLab>},
    };
    return table;
}

const MinigameRow* minigameRow(int number) {
    // Answered before the search, so 4 yields nullptr whatever the table holds.
    if (number == 4) return nullptr;
    for (const MinigameRow& row : minigameTable())
        if (row.number == number) return &row;
    return nullptr;
}
