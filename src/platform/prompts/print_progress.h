#pragma once

// What a print tells of how far it has come, and how the user stops it.
class PrintProgress {
public:
    virtual ~PrintProgress() = default;

    // The print is about to print `pages` pages.
    virtual void start(int pages) = 0;
    // `done` of the pages are printed; false once the user has asked to stop.
    virtual bool carryOn(int done) = 0;
};
