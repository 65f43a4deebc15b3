#pragma once

#include "platform/canvas.h"
#include "platform/prompts.h"

// What the drawing engine needs of the editor window that owns it. The main and the
// simple editor implement it; tests use a headless host driven by a script.
class EngineHost {
public:
    virtual ~EngineHost() = default;

    // The window's drawing surface.
    virtual Canvas &canvas() = 0;
    // The window's current outer size in twips (`Width`, `Height`), which the
    // window's layout and the user change, never the engine.
    virtual double windowWidth() const = 0;
    virtual double windowHeight() const = 0;
    // Message and input boxes.
    virtual Prompts &prompts() = 0;

    // Lets this window and every other one handle their pending events once: keys,
    // clicks, repaints, a close. The drawing run calls it once per block and in its waits.
    virtual void doEvents() = 0;
    // False once the window has been hidden, as closing it does.
    virtual bool windowVisible() const = 0;
};
