/*
 * Keeps a window's pictures in a 0-based vector but exposes them 1-based, and cuts counts to
 * Capacity. Every lookup outside the range returns a reference to one shared static null pixmap
 * instead of an element.
 */
#include "frame/PictureTable.h"

#include "frame/DataPictures.h"

#include <algorithm>

namespace {
const QPixmap& none()
{
    static const QPixmap empty;
    return empty;
}
} // namespace

int PictureTable::fit(int count)
{
    return std::clamp(count, 0, Capacity);
}

const QPixmap& PictureTable::at(const LessonPictures& lesson, int count, int i)
{
    // Lesson arrays leave slot 0 unused, so i indexes them directly, and fit keeps i from passing
    // the last slot.
    return i >= 1 && i <= fit(count) ? lesson[size_t(i)] : none();
}

void PictureTable::load(AppContext& app, const QString& folder, const QStringList& items,
                        const QString& extension)
{
    pictures_.clear();
    for (const QString& item : fitting(items))
        pictures_.push_back(LoadDataPicture(app, folder, item, extension));
}

void PictureTable::add(const QPixmap& picture)
{
    // Pictures past Capacity are dropped without notice.
    if (size() < Capacity) pictures_.push_back(picture);
}

const QPixmap& PictureTable::at(int i) const
{
    // Picture i lives at vector index i - 1.
    return i >= 1 && i <= size() ? pictures_[size_t(i - 1)] : none();
}
