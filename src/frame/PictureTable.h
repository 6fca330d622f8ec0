#pragma once
// A window's table of course pictures, numbered 1..size() as the course numbers its items.
// A course may list more items than a window can show; the table keeps the first Capacity.
// Reading outside the table gives an empty picture, so a round drawn from a course with
// fewer pictures than it expects shows a blank instead of reading past the end.

#include "shell/core/AppContext.h"

#include <QPixmap>
#include <QStringList>
#include <tuple>
#include <vector>

class PictureTable {
public:
    // The lesson's photos and captions as AppContext keeps them: 1..Capacity, 0 unused.
    using LessonPictures = decltype(AppContext::ItemPictures);
    static constexpr int Capacity = int(std::tuple_size_v<LessonPictures>) - 1;

    // The items a table (or the lesson's ItemPictures) has room for: the first Capacity.
    static QStringList fitting(const QStringList& items) { return items.mid(0, Capacity); }
    // A count of pictures cut to what a table holds, never below 0.
    static int fit(int count);

    // Picture i (1..count) of the lesson's photos or captions in AppContext, where only the
    // first count are the current lesson's; empty outside them.
    static const QPixmap& at(const LessonPictures& lesson, int count, int i);

    // <folder>/<item>.<extension> for the first Capacity items, in their order; a picture
    // that cannot be read stays empty (and is reported once).
    void load(AppContext& app, const QString& folder, const QStringList& items,
              const QString& extension = QStringLiteral("jpg"));
    void add(const QPixmap& picture);
    void clear() { pictures_.clear(); }

    int size() const { return int(pictures_.size()); }
    bool empty() const { return pictures_.empty(); }
    // Picture i, 1..size(); empty outside.
    const QPixmap& at(int i) const;

private:
    std::vector<QPixmap> pictures_;
};
