#pragma once
// Pictures that the course data names by file: the name is checked before it becomes part
// of a path, and a picture that cannot be read leaves a blank and one warning.

#include "shell/core/AppContext.h"

#include <QPixmap>

// <folder>/<name>.jpg below the data root, e.g. LoadDataPicture(app, "pic/sxpic", "苹果").
QPixmap LoadDataPicture(AppContext& app, const QString& folder, const QString& name,
                        const QString& extension = QStringLiteral("jpg"));

// The good or bad picture of the data folder (pic/good.gif, pic/bad.gif) as a still: the
// last frame of an animation, where its drawing is complete; the program's own picture
// when the file cannot be read.
QPixmap LoadJudgementPicture(AppContext& app, bool right);
