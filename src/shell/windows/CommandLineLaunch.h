#pragma once
// --launch: opens a window straight from the command line, over the main menu, the way a
// child would reach it through the catalogue and the activity chooser.

#include "shell/core/AppContext.h"

struct LaunchRequest {
    QString target; // a window name (FrmXunxushsh) or a catalogue or step title (数数)
    QString area;   // CurrentArea first; the catalogue of that area opens underneath
    QString lesson; // CurrentLesson first; the chooser opens and the lesson's photos load
};

enum class LaunchResult {
    Opened,
    NothingOfThatName, // no window, and no title that names one
    ClosedAsItOpened,  // the window said why in its message box (a lesson with too few
                       // pictures, course data it could not read) and closed again
};

LaunchResult LaunchFromCommandLine(AppContext& app, const LaunchRequest& request);

// What main says on stderr when the target did not open: names the target and why.
QString LaunchProblem(const LaunchRequest& request, LaunchResult result);
