#pragma once
// Pictures read and decoded ahead on a worker thread, while the fade covers
// the screen, so that the frame which switches the scene only takes them over.
//
// The main thread hands the worker a list of URLs by value; the worker reads
// and decodes them into sheets of its own, saying nothing on the console (a
// picture it cannot make is left out: its load then runs on the main thread as
// it always did, and says why). The first load that asks for a listed URL waits
// for the worker through its future and takes the finished list over; nothing
// else is shared while the worker runs. The loads keep their order, their
// results and their console lines: only where the pixels come from changes.

#include <functional>
#include <string>
#include <vector>

#include "platform/image.h"

namespace platform {

// Starts reading `urls` ahead; what an earlier read-ahead left untaken is dropped.
void readAhead(std::vector<std::string> urls);
// The decoded sheet of `url` (black not masked) when it was read ahead;
// nullptr otherwise. Waits for the worker if it is still at work. Every load
// the list announced gets the same sheet.
std::shared_ptr<Sheet> takeReadAhead(const std::string& url);
// The decoded sheet of `url` when no load took it (nullptr otherwise), for a
// held picture whose colours were put away. Waits for the worker.
std::shared_ptr<Sheet> takeUnclaimedReadAhead(const std::string& url);
// Once the worker is done, hands its sheets to `prepare` (which makes a part
// of what a sheet needs and says whether it is finished) until `budgetMs` of
// wall time is spent (at least one step a call); does nothing while the
// worker is still at work.
void prepareReadAhead(const std::function<bool(Sheet&)>& prepare, double budgetMs);
// Waits for the worker, if any, and drops every picture not taken.
void dropReadAhead();

}  // namespace platform
