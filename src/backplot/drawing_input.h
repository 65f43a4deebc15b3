#pragma once

#include "nceval/engine_state.h"

#include <QString>

// What an editor window's key and mouse handlers do while the window draws: they
// only fill the mailboxes of its drawing engine, which the run reads after each
// yield. Both editor windows call these from their own handlers.

// The drawing command of a key: "esc" for Enter and Esc, a letter for the drawing
// keys, otherwise the key code as decimal text ("112" for F1).
QString keyCommand(int keyCode);

// A key pressed on the window: nothing while a region zoom waits for its corners,
// otherwise its command goes into `keycmd`, replacing the one before.
void drawingKeyDown(EngineState &state, int keyCode);

// A mouse button pressed on the window during a run, at (x, y) twips: the corners of
// a region zoom while they are awaited (marked on the window), otherwise "esc".
void drawingMouseDown(EngineState &state, int button, double x, double y);
