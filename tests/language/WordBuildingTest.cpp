// Word building and picture talk: the photo with the shuffled characters of its word and of
// another word, slots that take only their own character, the reward of a finished word; and
// the photos with their sentences, one after another.

#include "LanguageFixture.h"
#include "activities/language/Frmkantshh.h"
#include "activities/language/Frmkantzc.h"
#include "ui/Units.h"

#include <gtest/gtest.h>

namespace {

struct WordBuilding {
    // The word of item `word` is built, item `other` is mixed in; places: the tile places.
    WordBuilding(const QStringList& items, int word, int other, std::vector<int> places)
    {
        l.setLesson(items);
        script(items.size(), word, other, std::move(places));
        w = l.open<Frmkantzc>("Frmkantzc");
    }
    void script(int n, int word, int other, std::vector<int> places)
    {
        // The built word comes first, the mixed-in word second, then the other items in ascending
        // order, cut to n: n 3, word 1, other 3 gives {1, 3, 2}; n 1 with word and other both 1
        // gives {1}.
        std::vector<int> items{word, other};
        for (int v = 1; v <= n; ++v)
            if (v != word && v != other) items.push_back(v);
        items.resize(n);
        // The item order is scripted first, then the tile places.
        l.fx.services.scriptPermutation(items);
        l.fx.services.scriptPermutation(places);
    }
    void dropInSlot(int tile, int slot, QPoint offset = {})
    {
        // Drops on the slot's centre; an offset lets a test drop just beside it.
        l.drag(&w->Picture1[tile], l.centreOf(&w->Picture2[slot]) + offset);
    }
    LanguageFixture l;
    Frmkantzc* w = nullptr;
};

// 小猫 has two characters and 大熊猫 three, so this lesson mixes five tiles.
const QStringList Animals{"小猫", "小狗", "大熊猫"};

TEST(WordBuilding, ShowsThePhotoTheMixedCharactersAndASlotForEachCharacterOfItsWord)
{
    WordBuilding b(Animals, 1, 3, {3, 5, 1, 2, 4});
    Frmkantzc& w = *b.w;
    EXPECT_EQ(w.word(), 1);
    EXPECT_TRUE(showsColour(w.Image1->Picture(), photoColour(1)));
    // (1024 - 305) / 2 = 359.5, so the 305-pixel photo is centred.
    EXPECT_DOUBLE_EQ(w.Image1->Left(), (1024 - 305) / 2.0);
    // 小 猫 大 熊 猫 at the places 3 5 1 2 4 of five places of 102 pixels.
    EXPECT_EQ(visibleOf(w.Picture1), (std::vector<int>{1, 2, 3, 4, 5}));
    // Entry 0 is a placeholder so that tile i reads places[i]; tile 1 at place 3 is at 257 + 2 ×
    // 102 = 461.
    const int places[] = {0, 3, 5, 1, 2, 4};
    for (int i = 1; i <= 5; ++i) {
        // Five places of 102 span 510 pixels, centred from (1024 - 510) / 2 = 257.
        EXPECT_DOUBLE_EQ(w.Picture1[i].Left(), 257 + (places[i] - 1) * 102) << i;
        EXPECT_DOUBLE_EQ(w.Picture1[i].Top(), 592);
    }
    EXPECT_TRUE(sameInk(w.Picture1[2].image(), w.Picture1[5].image())) << "猫 twice";
    EXPECT_EQ(visibleOf(w.Picture2), (std::vector<int>{1, 2}));
    // Two slots of 102 are centred from (1024 - 204) / 2 = 410.
    EXPECT_DOUBLE_EQ(w.Picture2[1].Left(), 410);
    EXPECT_DOUBLE_EQ(w.Picture2[2].Left(), 512);
    EXPECT_DOUBLE_EQ(w.Picture2[1].Top(), 392);
    EXPECT_FALSE(w.Timer2->isRunning());
}

TEST(WordBuilding, OnlyTheWordsOwnCharactersGoInAndEachOnlyInItsOwnSlot)
{
    WordBuilding b(Animals, 1, 3, {3, 5, 1, 2, 4});
    // Three misses, each only sounding mousemove: a right character in the wrong slot, the same
    // character from the other word, and the right tile dropped 16 pixels below the slot's centre.
    b.dropInSlot(2, 1); // 猫 in the place of 小
    b.dropInSlot(5, 2); // the other word's 猫 where 猫 belongs
    b.dropInSlot(1, 1, QPoint(0, 16));
    EXPECT_EQ(b.l.sounds(), (QStringList{"mousemove", "mousemove", "mousemove"}));
    EXPECT_EQ(b.w->row.placed(), 0);
    EXPECT_EQ(b.l.fx.app.Score, 0) << "no penalty for a miss";

    b.dropInSlot(1, 1);
    EXPECT_EQ(b.l.sounds().last(), QStringLiteral("pingturight"));
    EXPECT_FALSE(b.w->Picture1[1].Visible());
    EXPECT_EQ(b.w->row.built(), (QStringList{"小", ""}));
    EXPECT_EQ(b.l.fx.app.Score, 0);
}

TEST(WordBuilding, AFinishedWordIsRewardedAndTwoSecondsLaterANewOneComes)
{
    WordBuilding b(Animals, 1, 3, {3, 5, 1, 2, 4});
    // 猫 is placed before 小, so the order of placing does not matter; only both places being filled
    // ends the word.
    b.dropInSlot(2, 2);
    b.dropInSlot(1, 1);
    EXPECT_EQ(b.l.sounds(), (QStringList{"pingturight", "pingturight", "win"}));
    EXPECT_EQ(b.l.fx.app.Score, 1);
    EXPECT_EQ(b.w->row.built(), (QStringList{"小", "猫"}));
    EXPECT_TRUE(b.w->Timer2->isRunning());
    EXPECT_EQ(b.w->Timer2->Interval(), 2000);

    // The other word's tiles are still there, but while the word is praised they cannot be
    // picked up: no sound, no second reward.
    b.dropInSlot(5, 2);
    EXPECT_EQ(b.l.sounds().last(), QStringLiteral("win"));
    EXPECT_EQ(b.l.fx.app.Score, 1);

    // The next draw is scripted before Timer2 fires: n 3, word 2, other 1 gives the items {2, 1,
    // 3}, and four places in order.
    b.script(3, 2, 1, {1, 2, 3, 4});
    b.w->Timer2->fire();
    EXPECT_FALSE(b.w->Timer2->isRunning());
    EXPECT_EQ(b.w->word(), 2);
    EXPECT_TRUE(showsColour(b.w->Image1->Picture(), photoColour(2)));
    EXPECT_EQ(b.w->Picture1.count(), 5) << "小 狗 小 猫 and the template";
    EXPECT_EQ(visibleOf(b.w->Picture2), (std::vector<int>{1, 2}));
    EXPECT_EQ(b.w->row.placed(), 0);
    // With places 1 to 4 in order, tile 1 is 小 and tile 2 is 狗, filling slots 1 and 2 and raising
    // the score to 2.
    b.dropInSlot(1, 1);
    b.dropInSlot(2, 2);
    EXPECT_EQ(b.l.fx.app.Score, 2);
}

TEST(WordBuilding, ARepeatedCharacterGoesInInReadingOrder)
{
    WordBuilding b({"妈妈", "爸爸"}, 1, 2, {4, 3, 2, 1});
    // Tile 2 holds the same character as slot 1 but belongs to the second place, so it is refused
    // there.
    b.dropInSlot(2, 1);
    EXPECT_EQ(b.l.sounds(), QStringList{"mousemove"});
    b.dropInSlot(1, 1);
    b.dropInSlot(2, 2);
    EXPECT_EQ(b.l.sounds(), (QStringList{"mousemove", "pingturight", "pingturight", "win"}));
}

TEST(WordBuilding, ALessonOfOneItemHasNoOtherWordToMixIn)
{
    // With one item the word and the other are the same, so only its own three tiles appear.
    WordBuilding b({"长颈鹿"}, 1, 1, {2, 3, 1});
    EXPECT_EQ(visibleOf(b.w->Picture1), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(visibleOf(b.w->Picture2), (std::vector<int>{1, 2, 3}));
}

TEST(WordBuilding, OnALargerScreenTheCharactersGrowWithTheWidth)
{
    LanguageFixture l(QSize(1280, 960));
    l.setLesson(Animals);
    auto* w = l.open<Frmkantzc>("Frmkantzc");
    // 1280 is 1.25 × 1024, so the font grows from 65 to 81.25 and the row from 592 to 740.
    EXPECT_DOUBLE_EQ(w->Picture1[1].FontSize(), 65 * 1.25);
    EXPECT_DOUBLE_EQ(w->Picture1[1].Top(), 740);
}

// Picture talk.

const QStringList Talk{"苹果=苹果红红的", "香蕉=香蕉弯弯像月亮弯弯像小船", "梨=梨子水分多"};

TEST(PictureTalk, ShowsThePhotoAndItsSentenceOneCharacterATileSideBySide)
{
    LanguageFixture l;
    l.setLesson({"苹果", "香蕉", "梨"}, Talk);
    auto* w = l.open<Frmkantshh>("Frmkantshh");
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(showsColour(w->Image1->Picture(), photoColour(1)));
    EXPECT_DOUBLE_EQ(w->Image1->Left(), (1024 - 305) / 2.0);
    EXPECT_DOUBLE_EQ(w->Image1->Top(), 128);
    EXPECT_EQ(visibleOf(w->Picture1), (std::vector<int>{1, 2, 3, 4, 5}));
    for (int i = 1; i <= 5; ++i) {
        // Five tiles of 97 take 485 pixels, centred from (1024 - 485) / 2 = 269.5.
        EXPECT_DOUBLE_EQ(w->Picture1[i].Left(), (1024 - 5 * 97) / 2.0 + (i - 1) * 97);
        EXPECT_DOUBLE_EQ(w->Picture1[i].Top(), 512);
    }
    EXPECT_TRUE(sameInk(w->Picture1[3].image(), w->Picture1[4].image())) << "红 twice";
    EXPECT_EQ(w->row.slotBoxes.count(), 1) << "no slots";
}

TEST(PictureTalk, AClickOnThePhotoBringsTheNextHalfASecondLaterRoundTheLesson)
{
    LanguageFixture l;
    l.setLesson({"苹果", "香蕉", "梨"}, Talk);
    auto* w = l.open<Frmkantshh>("Frmkantshh");
    l.fx.click(w->Image1);
    EXPECT_TRUE(w->Timer2->isRunning());
    EXPECT_EQ(w->Timer2->Interval(), 500);
    EXPECT_TRUE(showsColour(w->Image1->Picture(), photoColour(1))) << "not yet";
    w->Timer2->fire();
    EXPECT_FALSE(w->Timer2->isRunning());
    EXPECT_EQ(w->current(), 2);
    EXPECT_TRUE(showsColour(w->Image1->Picture(), photoColour(2)));
    // Twelve characters are 1164 pixels, wider than the window: they run past both edges alike.
    EXPECT_EQ(visibleOf(w->Picture1).size(), 12u);
    // (1024 - 1164) / 2 = -70, so the first tile starts 70 pixels left of the window and the last
    // ends 70 past its right edge.
    EXPECT_DOUBLE_EQ(w->Picture1[1].Left(), -70);
    EXPECT_DOUBLE_EQ(w->Picture1[12].Left() + 97, 1024 + 70);

    // Two more photos: the third, then back round to the first.
    for (int click = 0; click < 2; ++click) {
        l.fx.click(w->Image1);
        w->Timer2->fire();
    }
    EXPECT_EQ(w->current(), 1) << "after the last photo the first";
    EXPECT_TRUE(showsColour(w->Image1->Picture(), photoColour(1)));
    EXPECT_EQ(visibleOf(w->Picture1).size(), 5u);
    EXPECT_EQ(l.fx.app.Score, 0);
    EXPECT_TRUE(l.sounds().isEmpty());
}

TEST(PictureTalk, AnItemWithoutASentenceShowsOnlyItsPhoto)
{
    LanguageFixture l;
    // 西瓜 has no entry in Talk, so its page has a photo and no tiles.
    l.setLesson({"苹果", "西瓜"}, Talk);
    auto* w = l.open<Frmkantshh>("Frmkantshh");
    l.fx.click(w->Image1);
    w->Timer2->fire();
    EXPECT_TRUE(showsColour(w->Image1->Picture(), photoColour(2)));
    EXPECT_TRUE(visibleOf(w->Picture1).empty());
}

struct TileScreen {
    const char* name;
    QSize screen;
    bool stretch;
};

class TileScreens : public ::testing::TestWithParam<TileScreen> {};

// A character is one em square, printed at the top left of its tile inside the border.
void expectWholeCharacters(const ControlArray<PictureBox>& tiles)
{
    tiles.forEach([](int i, const PictureBox& tile) {
        // Hidden tiles are skipped; only visible characters have to fit.
        if (!tile.Visible()) return;
        const int em = fontPixelSize(tile.FontSize());
        // Two pixels are left for the border, so the em square must fit in the tile's size minus 2
        // in both directions.
        EXPECT_LE(em, tile.height() - 2) << "tile " << i << " cuts its character off below";
        EXPECT_LE(em, tile.width() - 2) << "tile " << i << " cuts its character off beside";
    });
}

TEST_P(TileScreens, EveryCharacterStaysWholeInItsTile)
{
    const TileScreen c = GetParam();
    {
        // The braces end the first fixture before the second is built, so the two windows never
        // exist together.
        LanguageFixture l(c.screen, c.stretch);
        l.setLesson(Animals);
        auto* w = l.open<Frmkantzc>("Frmkantzc");
        ASSERT_NE(w, nullptr);
        SCOPED_TRACE("Frmkantzc");
        expectWholeCharacters(w->Picture1);
    }
    LanguageFixture l(c.screen, c.stretch);
    l.setLesson({"苹果", "香蕉", "梨"}, Talk);
    auto* w = l.open<Frmkantshh>("Frmkantshh");
    ASSERT_NE(w, nullptr);
    SCOPED_TRACE("Frmkantshh");
    expectWholeCharacters(w->Picture1);
}

// Design size, wider screens with and without stretching, and full HD.
INSTANTIATE_TEST_SUITE_P(Screens, TileScreens,
                         ::testing::Values(TileScreen{"design", {1024, 768}, false},
                                           TileScreen{"laptop", {1366, 768}, false},
                                           TileScreen{"laptopStretched", {1366, 768}, true},
                                           TileScreen{"fullHd", {1920, 1080}, false}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
