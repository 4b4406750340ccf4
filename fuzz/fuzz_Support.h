#pragma once
// What the fuzz targets share: a headless application whose home, settings
// and program folder live in a temporary folder of their own; a responder
// that answers every prompt at once; and an end of the program that throws,
// so that no input ends the run.
//
// Error reports are answered "Retry", which leaves a reader or re-runs a
// window's failing step; after a few reports within one input the answer is
// "Ok", and the program's end (ProgramEnded) is caught by the target.
#include "platform/forms/ErrorTrap.h"

#include <QApplication>
#include <QString>

namespace fuzz_support {

// Created on first use: the application and the silent responder.
QApplication& application();

// Call at the start of every input: resets the count of error reports.
void beginInput();

// The folder that stands for the user's home (settings, documents).
QString homeFolder();

// One window of class F, loaded once for the whole run and kept to the end
// of the process, as the window layer's registries are.
template <class F>
F& window()
{
    application();
    static F* form = [] {
        auto* f = new F;
        f->load();
        return f;
    }();
    return *form;
}

} // namespace fuzz_support
