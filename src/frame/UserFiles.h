#pragma once
// Files the program writes for the grown-ups (stroke files). They go below the data root when
// it can be written, else below the user's own data folder; readers take the newer of the
// two, so that what was recorded last is what they find wherever it went.

#include "shell/core/AppContext.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

// The folders, in the order to read them, that may hold files of folder ("data"): the
// user's data folder, then the data root.
QStringList UserFileFolders(const AppContext& app, const QString& folder);

// The most recently modified fileName of UserFileFolders (the user's on a tie), as a path;
// empty when none holds it or the name is not a plain file name.
QString FindUserFile(const AppContext& app, const QString& folder, const QString& fileName);

// Writes folder/fileName whole or not at all (a temporary file renamed over the old one):
// below the data root if possible, else in the user's data folder. Returns the path
// written; empty, with a warning, when the name is not a plain file name or neither place
// can be written.
QString SaveUserFile(AppContext& app, const QString& folder, const QString& fileName,
                     const QByteArray& bytes);
