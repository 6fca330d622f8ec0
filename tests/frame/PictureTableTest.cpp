// A window's picture table: numbered from 1, as many as it has room for, and an empty picture
// for any number outside it, so a round drawn past the course's pictures shows a blank.

#include "frame/PictureTable.h"
#include "DataFixture.h"
#include "FakeServices.h"

#include <gtest/gtest.h>

namespace {

QStringList numbers(int from, int to)
{
    QStringList items;
    for (int n = from; n <= to; ++n)
        items << QString::number(n);
    return items;
}

TEST(PictureTable, KeepsTheFirstItemsItHasRoomForNumberedFromOne)
{
    DataFixture data;
    FakeServices services;
    AppContext app(services, data.root());
    const int last = PictureTable::Capacity;
    for (int n : {1, last, last + 1})
        data.addFile(QStringLiteral("pic/sxpic/%1.jpg").arg(n),
                     DataFixture::jpeg(DataFixture::picture(Qt::red).scaled(n % 50 + 2, 3)));

    PictureTable table;
    table.load(app, QStringLiteral("pic/sxpic"), numbers(1, last + 1));

    EXPECT_EQ(table.size(), last);
    EXPECT_EQ(table.at(1).width(), 3);
    EXPECT_EQ(table.at(last).width(), last % 50 + 2);
    for (int outside : {-1, 0, last + 1})
        EXPECT_TRUE(table.at(outside).isNull()) << outside;
    EXPECT_EQ(PictureTable::fitting(numbers(1, last + 1)).size(), last);
    EXPECT_EQ(PictureTable::fit(last + 1), last);
    EXPECT_EQ(PictureTable::fit(-3), 0);
}

TEST(PictureTable, AnEmptyTableGivesEmptyPictures)
{
    const PictureTable table;
    EXPECT_TRUE(table.empty());
    EXPECT_TRUE(table.at(1).isNull());
}

TEST(PictureTable, TheLessonsPicturesAreReadOnlyUpToTheLessonsCount)
{
    // ItemPictures keeps the photos of a longer lesson read before; they are not this one's.
    FakeServices services;
    AppContext app(services, QStringLiteral("/nonexistent"));
    QPixmap stale(4, 4);
    stale.fill(Qt::blue);
    app.ItemPictures[1] = stale;
    app.ItemPictures[3] = stale;

    EXPECT_FALSE(PictureTable::at(app.ItemPictures, 2, 1).isNull());
    for (int outside : {0, 3, PictureTable::Capacity + 1})
        EXPECT_TRUE(PictureTable::at(app.ItemPictures, 2, outside).isNull()) << outside;
    EXPECT_TRUE(
        PictureTable::at(app.ItemPictures, PictureTable::Capacity + 5, PictureTable::Capacity + 1)
            .isNull());
}

} // namespace
