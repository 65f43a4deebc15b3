#pragma once

#include "platform/canvas/colour.h"

#include <functional>

class RichTextBox;

// Runs `format` with the whole text of the view selected, then gives the selection
// back its start and length.
void formatWholeText(RichTextBox &view, const std::function<void()> &format);

// The editor windows' text size steps: the whole text takes the size of its first
// ten characters two points larger (smaller) and the colour given; the selection
// stays. The size of the selection decides whether there is a step: none from 72
// points up (larger), none from 3 points down (smaller).
void largerText(RichTextBox &view, Colour colour);
void smallerText(RichTextBox &view, Colour colour);
