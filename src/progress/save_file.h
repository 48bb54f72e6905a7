#pragma once
// The save file: the progress record as an XML document. Every object is an
// element named after its type with a six-character base-36 `ref`, every field a
// `field` element in declaration order with its type tag; numeric arrays are
// space-separated text, string and object arrays one `val` per element.

#include <stdexcept>
#include <string>

#include "progress/game_logic.h"

// A save document that cannot be read as a progress record; what() says why.
class SaveFileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The format version the game writes (the root's `ver`); a file from a newer game
// carries a higher one and is never read as if it were this one.
constexpr int currentSaveVersion = 5;

// A save document of a format newer than currentSaveVersion: a later game wrote
// it, and this one must leave it as it is.
class SaveFileFromNewerGame : public SaveFileError {
public:
    using SaveFileError::SaveFileError;
};

// Readies the XML library for a document written on a worker thread; called on
// the main thread before the first such write.
void prepareSaveWriting();

// The document text: the XML declaration, the root element on one line, a line end.
std::string writeSaveDocument(const TGameLogic& record);

// Reads a whole document. Throws SaveFileError for text that is not well-formed,
// a root other than `bmo`, a `ver` above currentSaveVersion (as
// SaveFileFromNewerGame), an object other than a progress record, a field the
// type does not have or of another type, a number that is not an int, or a
// reference to an identifier not defined earlier. Table sizes and index ranges
// are checked separately (progressRecordProblem).
TGameLogic readSaveDocument(const std::string& text);

// Why a record read from a file cannot be played ("" when it can): every table
// must have the size a new game gives it, every count must match its table, and
// the fields the game uses as indexes must lie inside their tables.
std::string progressRecordProblem(const TGameLogic& record);

// The six-character identifier of the n-th object written (1 -> "000001").
std::string saveIdentifier(unsigned long n);
