// Classification and telling colours apart: the grid of two categories and its ticks, the
// deal after a wrong click, the pairs of categories; the colour patches and their judgement.

#include "CognitionFixture.h"
#include "activities/cognition/FrmFengbysh.h"
#include "activities/cognition/Frmfenglei.h"
#include "ui/Artwork.h"

#include <QBuffer>
#include <QDir>
#include <gtest/gtest.h>

namespace {

// The grid places that show a picture of the category.
std::vector<int> placesOf(const CognitionFixture& m, const Frmfenglei& w, const QStringList& items)
{
    // Indices into the Image2 array, in its own order. A place counts only when it is visible and
    // the fixture maps its picture to one of the given items, so hidden places and places showing
    // another category are left out.
    std::vector<int> places;
    w.Image2.forEach([&](int k, const Image& c) {
        if (c.Visible() && items.contains(m.itemShown(c.Picture()))) places.push_back(k);
    });
    return places;
}

TEST(Frmfenglei, TheNamedCategoryAboveAndAGridOfSixAcrossInTheFrame)
{
    CognitionFixture m;
    m.setCategories(
        {{"水果", numbered("果", 7)}, {"动物", numbered("兽", 6)}, {"蔬菜", numbered("菜", 2)}});
    // Only the first two categories are dealt, 7 fruit and 6 animals, which gives 13 places. The
    // third category's two items never appear.
    auto* w = m.open<Frmfenglei>("Frmfenglei");
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->Label1->Caption(), "水果");
    EXPECT_EQ(w->Label1->ForeColor(), QColor(255, 0, 0));
    EXPECT_EQ(w->Label1->FontSize(), 42);
    EXPECT_EQ(w->FirstCount, 7);
    EXPECT_EQ(w->SecondCount, 6);
    EXPECT_EQ(w->Image2.count(), 13);
    EXPECT_EQ(placesOf(m, *w, numbered("果", 7)).size(), 7u);
    EXPECT_EQ(placesOf(m, *w, numbered("兽", 6)).size(), 6u);

    // Six places across in rows 158 apart both ways, starting at (40, 8). Element 5 ends the first
    // row at 40 + 5 * 158 = 830, element 6 starts the second at top 166, and element 12 starts the
    // third at top 324.
    const struct {
        int k;
        double left, top;
    } places[] = {{0, 40, 8},
                  {5, 40 + 5 * 158, 8},
                  {6, 40, 8 + 158},
                  {11, 40 + 5 * 158, 166},
                  {12, 40, 8 + 2 * 158}};
    for (const auto& p : places) {
        EXPECT_DOUBLE_EQ(w->Image2[p.k].Left(), p.left) << p.k;
        EXPECT_DOUBLE_EQ(w->Image2[p.k].Top(), p.top) << p.k;
        EXPECT_EQ(w->Image2[p.k].parentWidget(), w->Picture1) << "inside the frame";
    }
}

TEST(Frmfenglei, EveryClickOnTheNamedCategoryCountsTicksIncludedAndTheLastOneRewards)
{
    CognitionFixture m;
    // An animated tick whose drawing is complete only in its last frame.
    m.data.addFile("pic/good.gif",
                   DataFixture::twoFrameGif(QColor(0, 160, 0), QColor(255, 255, 0)));
    m.setCategories({{"水果", numbered("果", 3)},
                     {"动物", numbered("兽", 2)},
                     {"蔬菜", numbered("菜", 4)},
                     {"玩具", numbered("玩", 1)}});
    auto* w = m.open<Frmfenglei>("Frmfenglei");
    const std::vector<int> fruit = placesOf(m, *w, numbered("果", 3));
    ASSERT_EQ(fruit.size(), 3u);

    // The tick replaces the clicked picture. The pixel read back is the colour of the GIF's second
    // frame, not its first.
    m.click(&w->Image2[fruit[0]]);
    const QColor tick = w->Image2[fruit[0]].Picture().toImage().pixelColor(0, 0);
    EXPECT_EQ(tick, QColor(255, 255, 0)) << "the tick of the data folder, as drawn at last";
    // A second click on a place that already shows a tick still raises FoundCount, to 2 here.
    m.click(&w->Image2[fruit[0]]);
    EXPECT_EQ(w->FoundCount, 2);
    EXPECT_TRUE(m.rewards().isEmpty());
    EXPECT_EQ(w->Label1->Caption(), "水果");

    // The third click reaches FoundCount 3 = FirstCount. That gives one reward, names the next
    // category, and deals its 2 animals with the 4 vegetables after it, 6 places in all, with
    // FoundCount back at 0.
    m.click(&w->Image2[fruit[1]]);
    EXPECT_EQ(m.rewards(), QStringList{"reward right"});
    EXPECT_TRUE(m.sounds().isEmpty()) << "this window makes no sound";
    EXPECT_EQ(w->Label1->Caption(), "动物");
    EXPECT_EQ(w->Image2.count(), 6);
    EXPECT_EQ(placesOf(m, *w, numbered("兽", 2)).size(), 2u);
    EXPECT_EQ(placesOf(m, *w, numbered("菜", 4)).size(), 4u);
    EXPECT_EQ(w->FoundCount, 0);
}

TEST(Frmfenglei, AWrongClickDealsTheGridAgainAtOnceAndTheCountStartsOver)
{
    CognitionFixture m;
    m.setCategories(
        {{"水果", numbered("果", 2)}, {"动物", numbered("兽", 2)}, {"蔬菜", numbered("菜", 1)}});
    // Assuming the pool is numbered 果1, 果2, 兽1, 兽2 as 1..4, place k shows item number perm[k].
    // With {1, 3, 2, 4}, place 0 is 果1 and place 1 is 兽1.
    m.fx.services.scriptPermutation({1, 3, 2, 4});
    auto* w = m.open<Frmfenglei>("Frmfenglei");
    m.fx.app.Score = 4;
    m.click(&w->Image2[0]); // 果1
    EXPECT_EQ(w->FoundCount, 1);
    EXPECT_EQ(w->Image2[0].Picture().cacheKey(), Artwork::good().cacheKey())
        << "without a tick in the data folder the program's own";

    // The redeal after the wrong click takes this order. {4, 2, 3, 1} over the same pool gives 兽2,
    // 果2, 兽1, 果1, as checked below.
    m.fx.services.scriptPermutation({4, 2, 3, 1});
    m.click(&w->Image2[1]); // 兽1
    EXPECT_EQ(w->FoundCount, 0);
    QStringList grid;
    for (int k = 0; k < 4; ++k)
        grid << m.itemShown(w->Image2[k].Picture());
    EXPECT_EQ(grid, (QStringList{"兽2", "果2", "兽1", "果1"})) << "no tick, no cross: a new deal";
    EXPECT_TRUE(m.rewards().isEmpty());
    // A wrong click costs nothing: Score stays at the 4 set above, and there is no reward and no
    // sound.
    EXPECT_EQ(m.fx.app.Score, 4);
    EXPECT_TRUE(m.sounds().isEmpty());
}

TEST(Frmfenglei, WithTenCategoriesTheNamedOneRunsFromTheFirstToTheEighthAndBack)
{
    CognitionFixture m;
    CognitionFixture::Categories categories;
    for (int i = 1; i <= 10; ++i)
        categories.emplace_back(QStringLiteral("类") + QString::number(i),
                                QStringList{QStringLiteral("物") + QString::number(i)});
    m.setCategories(categories);
    auto* w = m.open<Frmfenglei>("Frmfenglei");
    QStringList named;
    for (int round = 0; round < 9; ++round) {
        named << w->Label1->Caption();
        // CategoryIndex is 1-based, so it picks categories[CategoryIndex - 1]. Each category has
        // one item, so a single click finishes every round.
        const std::vector<int> places = placesOf(m, *w, {categories[w->CategoryIndex - 1].second});
        ASSERT_EQ(places.size(), 1u);
        m.click(&w->Image2[places[0]]);
    }
    // After 类8 the named category returns to 类1, so 类9 and 类10 are never named.
    EXPECT_EQ(named, (QStringList{"类1", "类2", "类3", "类4", "类5", "类6", "类7", "类8", "类1"}));
    EXPECT_EQ(m.rewards().size(), 9);
}

// With only two categories, the round after a reward names 水果 again and deals the same two places.
TEST(Frmfenglei, TwoCategoriesMakeOnePairThatComesAgain)
{
    CognitionFixture m;
    m.setCategories({{"水果", numbered("果", 1)}, {"动物", numbered("兽", 1)}});
    auto* w = m.open<Frmfenglei>("Frmfenglei");
    ASSERT_NE(w, nullptr);
    m.click(&w->Image2[placesOf(m, *w, numbered("果", 1))[0]]);
    EXPECT_EQ(m.rewards(), QStringList{"reward right"});
    EXPECT_EQ(w->Label1->Caption(), "水果");
    EXPECT_EQ(w->Image2.count(), 2);
}

struct SettingsCase {
    const char* name;
    CognitionFixture::Categories categories;
    // nullptr leaves the data folder whole. Otherwise the folder below the data root is removed
    // before the windows open.
    const char* removedFolder; // or null
};

class FrmfengleiSettings : public ::testing::TestWithParam<SettingsCase> {};

// FrmFengbysh is opened first so that there is a window beneath. The bad settings must close only
// Frmfenglei, leaving that window on top and the program running.
TEST_P(FrmfengleiSettings, AreReportedAndOnlyThisWindowCloses)
{
    const SettingsCase& c = GetParam();
    CognitionFixture m;
    m.setCategories(c.categories);
    m.setColours({"红色"});
    if (c.removedFolder) QDir(m.data.path(c.removedFolder)).removeRecursively();
    auto* underneath = m.open<FrmFengbysh>("FrmFengbysh");
    ASSERT_NE(underneath, nullptr);

    EXPECT_EQ(m.open<Frmfenglei>("Frmfenglei"), nullptr);
    StageFixture::settle();
    EXPECT_EQ(m.fx.services.messages, QStringList{"你的设置不对!"});
    EXPECT_EQ(m.fx.windows.find("Frmfenglei"), nullptr);
    EXPECT_EQ(m.fx.stage.top(), underneath);
    EXPECT_TRUE(m.fx.services.quitStatuses.empty()) << "the program goes on";
}

// These are the four kinds of bad settings: the photo folder pic/kcpic missing, a single category,
// no categories, and categories without items. Each gets the same message.
INSTANTIATE_TEST_SUITE_P(
    Frmfenglei, FrmfengleiSettings,
    ::testing::Values(SettingsCase{"MissingPhotoFolder",
                                   {{"水果", numbered("果", 2)}, {"动物", numbered("兽", 2)}},
                                   "pic/kcpic"},
                      SettingsCase{"OneCategory", {{"水果", numbered("果", 2)}}, nullptr},
                      SettingsCase{"NoCategories", {}, nullptr},
                      SettingsCase{
                          "EmptyCategories", {{"水果", {}}, {"动物", {}}, {"蔬菜", {}}}, nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

// Nine colour names in the order the fixture numbers them from 1, as the permutations below use
// them.
const QStringList Colours{"白色", "灰色", "黑色", "红色", "橙色", "黄色", "绿色", "蓝色", "紫色"};

TEST(FrmFengbysh, NinePatchesShowOnlyTheirColourAndTheThingShowsItsName)
{
    CognitionFixture m;
    m.setColours(Colours);
    // The first entry of the permutation, 6, picks the sixth name, 黄色, as the asked colour. It is
    // shown both as the picture in Image2 and as Label1's caption.
    m.fx.services.scriptPermutation({6, 1, 2, 3, 4, 5, 7, 8, 9});
    auto* w = m.open<FrmFengbysh>("FrmFengbysh");
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(m.itemShown(w->Image2->Picture()), "黄色");
    EXPECT_EQ(w->Label1->Caption(), "黄色");
    EXPECT_TRUE(w->Label1->Visible());

    // The element numbers of Label2 do not follow the left-to-right order. The patches sit 72
    // apart from left 160 to 160 + 8 * 72 = 736, all at top 528 and 65 wide.
    const struct {
        int element;
        const char* caption;
        QColor colour;
        double left;
    } patches[] = {{1, "白色", QColor(255, 255, 255), 160}, {7, "灰色", QColor(192, 192, 192), 232},
                   {8, "黑色", QColor(0, 0, 0), 304},       {0, "红色", QColor(255, 0, 0), 376},
                   {9, "橙色", QColor(255, 128, 0), 448},   {2, "黄色", QColor(255, 255, 0), 520},
                   {4, "绿色", QColor(0, 255, 0), 592},     {3, "蓝色", QColor(0, 0, 255), 664},
                   {6, "紫色", QColor(255, 0, 255), 736}};
    // Label2 has no element 5, so of its indices 0 to 9 exactly nine patches exist.
    EXPECT_FALSE(w->Label2.exists(5));
    for (const auto& p : patches) {
        const Label& patch = w->Label2[p.element];
        EXPECT_EQ(patch.Caption(), QString::fromUtf8(p.caption));
        // The foreground equals the background, so each caption exists but cannot be seen on its
        // patch.
        EXPECT_EQ(patch.BackColor(), p.colour) << p.caption;
        EXPECT_EQ(patch.ForeColor(), p.colour) << p.caption;
        EXPECT_DOUBLE_EQ(patch.Left(), p.left);
        EXPECT_DOUBLE_EQ(patch.Top(), 528);
        EXPECT_DOUBLE_EQ(patch.Width(), 65);
    }
}

TEST(FrmFengbysh, TheRightPatchRewardsAndAsksAgainAWrongOneLeavesTheRound)
{
    CognitionFixture m;
    m.setColours(Colours);
    // The first entry, 4, picks the fourth name, 红色.
    m.fx.services.scriptPermutation({4, 1, 2, 3, 5, 6, 7, 8, 9});
    auto* w = m.open<FrmFengbysh>("FrmFengbysh");
    ASSERT_EQ(w->askedColour(), "红色");

    // A wrong patch sounds "error" and gives "reward wrong" but keeps the same colour asked.
    m.click(&w->Label2[3]); // 蓝色
    EXPECT_EQ(m.sounds(), QStringList{"error"});
    EXPECT_EQ(m.rewards(), QStringList{"reward wrong"});
    EXPECT_EQ(w->Label1->Caption(), "红色");

    // Scripted before the right click, this order is used for the next question. Its first entry,
    // 8, picks 蓝色.
    m.fx.services.scriptPermutation({8, 1, 2, 3, 4, 5, 6, 7, 9});
    m.click(&w->Label2[0]); // 红色
    EXPECT_EQ(m.sounds(), (QStringList{"error", "right"}));
    EXPECT_EQ(m.rewards(), (QStringList{"reward wrong", "reward right"}));
    EXPECT_EQ(m.fx.app.Score, 1);
    EXPECT_EQ(w->Label1->Caption(), "蓝色");
    EXPECT_EQ(m.itemShown(w->Image2->Picture()), "蓝色");
}

// Judgement compares the asked name with the patches' captions, so a name outside the nine answers
// "error" on every one of them.
TEST(FrmFengbysh, AColourNamedUnlikeEveryPatchCanNeverBeRight)
{
    CognitionFixture m;
    m.setColours({"粉红色"});
    auto* w = m.open<FrmFengbysh>("FrmFengbysh");
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->Label1->Caption(), "粉红色");
    w->Label2.forEach([&](int, Label& patch) { m.click(&patch); });
    EXPECT_EQ(m.sounds(), QStringList(9, "error"));
}

// An empty colour list leaves nothing to ask, so opening returns null after the settings message.
TEST(FrmFengbysh, WithoutColoursItSaysSoAndCloses)
{
    CognitionFixture m;
    m.setColours({});
    EXPECT_EQ(m.open<FrmFengbysh>("FrmFengbysh"), nullptr);
    EXPECT_EQ(m.fx.services.messages, QStringList{"你的设置不对!"});
}

} // namespace
