#pragma once

#include "prompts.h"

#include <QString>

// How an editor window fetches the program that a macro call of its drawing run
// names ("O" and four digits): the first file of the searched folder whose name
// begins with that name, copied byte for byte to the hand-over file.

// The path of the file that a call of `name` fetches from `folder`: the first, in
// name order and ignoring letter case, of the folder's ordinary files (names kept
// as bytes included) whose names begin with the name; empty when there is none. An
// empty folder (no file loaded) holds nothing, and a name with a path separator or
// a wildcard character is never looked for, so that a fetch stays inside the folder.
QString calledProgramFile(const QString &folder, const QString &name);

// Hands the called program over to the drawing run through the hand-over file.
// When it is missing the user is told (with the folder searched when
// `showFolder`), and the hand-over file gets the two lines "(nofileerr)" and "M99"
// instead, which the run draws as a program that does nothing. Raises a RunError
// when the program cannot be read or the hand-over file cannot be written.
void fetchCalledProgram(Prompts &prompts, const QString &folder, const QString &name, bool showFolder);
