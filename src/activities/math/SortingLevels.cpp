/*
 * Reads one sorting level from the math course into the window's Txtini and loads the number
 * pictures for its items. A level with fewer than two items sends play back to level 1.
 */
#include "activities/math/SortingLevels.h"

#include "shell/core/CourseItems.h"
#include "shell/core/CourseStore.h"
#include "ui/Control.h"

SortingLevels::SortingLevels(ActivityForm& form, QString extension)
    : form_(form)
    , extension_(std::move(extension))
{
}

bool SortingLevels::readLevel()
{
    LoadCourseItems(form_.app(), *form_.Txtini, QStringLiteral("排序"), QString::number(level),
                    QStringLiteral("数学课程"));
    items_ = PictureTable::fitting(ItemsJustRead(form_.app(), *form_.Txtini));
    // One item or none counts as no level.
    return items_.size() > 1;
}

bool SortingLevels::read()
{
    if (!readLevel()) {
        level = 1;
        // Level 1 without numbers to sort would send play round in circles for ever.
        if (!readLevel()) {
            if (!warned_)
                form_.app().services.warn(
                    QStringLiteral("数学课程 [排序] 1= needs at least two numbers to sort"));
            // Set after the first warning, so later reads stay quiet.
            warned_ = true;
            items_.clear();
            pictures_.clear();
            return false;
        }
    }
    pictures_.load(form_.app(), QStringLiteral("pic/sxpic/数字"), items_, extension_);
    return true;
}

QSizeF SortingBoxSize(const Control& largest, const Control& smallest, int n)
{
    // Example: widths 200 and 100 with n = 6 give shrink 0.5 and a width of 150.
    const double shrink = (n - 1) / 10.0;
    return {largest.Width() - (largest.Width() - smallest.Width()) * shrink,
            largest.Height() - (largest.Height() - smallest.Height()) * shrink};
}
