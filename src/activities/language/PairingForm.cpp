/*
 * A pairing game in two variants: photos on top with captions below, or the reverse. Form_Load
 * reads the items, keeps a copy of the photos and loads the boxes. NewRound draws the order and
 * paints both rows so that top box i and bottom box i show the same item, and DingWei shuffles
 * where they stand. A drop on the matching box calls placePair. Once every pair is placed,
 * cycle.answer plays the win sound and rewards, and after the Timer2 pause nextRound starts a
 * fresh round.
 */
#include "activities/language/PairingForm.h"

#include "activities/language/LessonText.h"
#include "activities/language/Mdlpicwenzhi.h"
#include "frame/Mdljifeng.h"
#include "shell/core/Mdlmain.h"
#include "ui/Artwork.h"

namespace {

constexpr double Gap = 5;
// Design top of the dragged row, multiplied by ScaleY in DingWei.
constexpr double DraggedTop = 80;

PictureBox* makeBox(ActivityForm& form, const QString& name, double left, double top)
{
    auto* box = form.make<PictureBox>(name);
    box->Move(left, top, 129, 129);
    box->setBorder(true);
    return box;
}

} // namespace

// The two variants; each name becomes the window's name.
const PairingForm::Row PairingForm::Rows[2] = {
    {.name = "FrmpeiduiTu_zhi", .onTop = OnTop::Photos},
    {.name = "FrmpeiduiZhi_tu", .onTop = OnTop::Words},
};

PairingForm::PairingForm(AppContext& app, const Row& row)
    : ActivityForm(app, QString::fromUtf8(row.name))
    , drag(
          *this, 15,
          {.targetOf = [this](int i) -> Control* { return i < pairs() ? Picture1.at(i) : nullptr; },
           .hit = [this](int i) { placePair(i); }})
    , cycle(*this,
            {.reward = RoundCycle::Reward::AtAnswer, .rightSound = "win", .wrongSound = nullptr},
            Feedback::Pause{*Timer2, 100},
            {.nextRound =
                 [this] {
                     // The captions are rendered afresh each round, so all but the designed
                     // template are unloaded first.
                     PicWenzhi.UnloadAllButFirst();
                     NewRound();
                 }})
    , row_(row)
{
    Picture3.setDesigned(makeBox(*this, QStringLiteral("Picture3"), 120, 88));
    Picture1.setDesigned(makeBox(*this, QStringLiteral("Picture1"), 96, 552));
    drag.follow(Picture3);

    Image1 = make<Image>(QStringLiteral("Image1"));
    Image1->Move(64, 352, 129, 131);
    Image1->setPicture(Artwork::face());

    PicWenzhi.setDesigned(makeCaptionTemplate(*this));
}

void PairingForm::Form_Load()
{
    ScaleForm(app(), *this);
    InitRewards(*this);
    items_ = readLessonItems(*this);
    // The launcher has put the lesson's photos into ItemPictures; the rounds write captions
    // over them, so the window keeps its own copy.
    photos_.assign(app().ItemPictures.begin(), app().ItemPictures.begin() + items_.size() + 1);
    // The designed boxes are hidden here; the targets are shown again below, and the top row is
    // shown in NewRound.
    Picture1[0].hide();
    Picture3[0].hide();
    Image1->hide();
    // Box 0 is the designed one, so only 1 to pairs() - 1 are loaded.
    for (int i = 1; i < pairs(); ++i) {
        Picture3.Load(i);
        Picture1.Load(i);
    }
    for (int i = 0; i < pairs(); ++i)
        Picture1[i].show();
    NewRound();
}

// Up to six items drawn afresh, their pictures in both rows, shuffled over the places.
void PairingForm::NewRound()
{
    placed_ = 0;
    const int n = int(items_.size());
    MakeRandomOrder(app(), n);
    RenderCaptions(app(), PicWenzhi, items_);
    for (int i = 1; i <= n; ++i) {
        // RandomOrder is a 1-based shuffle of 1 to n, so slot i gets item RandomOrder[i].
        const int item = app().RandomOrder[i];
        const QPixmap caption = captionOf(PicWenzhi, item);
        if (row_.onTop == OnTop::Photos) {
            // Photos on top: ItemPictures keeps the photos, and bottom slot i gets that item's
            // caption.
            app().ItemPictures2[i] = caption;
        } else {
            app().ItemPictures2[i] = photos_[item];
            // Words on top: ItemPictures[i] is overwritten with the caption, so the photo for the
            // bottom row comes from photos_.
            app().ItemPictures[i] = caption;
        }
    }
    for (int i = 1; i <= pairs(); ++i) {
        // In both variants the top and bottom pictures at index i show the same item, which is
        // what the drag's targetOf relies on.
        const QPixmap& dragged = row_.onTop == OnTop::Photos
                                     ? app().ItemPictures[app().RandomOrder[i]]
                                     : app().ItemPictures[i];
        PictureBox& top = Picture3[i - 1];
        top.show();
        top.raise();
        top.Cls();
        top.PaintPicture(dragged, 0, 0, Picture3[0].width(), Picture3[0].height());
        PictureBox& target = Picture1[i - 1];
        target.Cls();
        target.PaintPicture(app().ItemPictures2[i], 0, 0, Picture1[0].width(),
                            Picture1[0].height());
    }
    DingWei();
}

// Both rows over the same centred places, each in its own random order.
void PairingForm::DingWei()
{
    const int k = pairs();
    const double step = Picture1[0].Width() + Gap;
    // Centres the row: with 6 pairs, width 129 and a scale width of 1024, step is 134 and x0 is
    // (1024 - 804) / 2 = 110.
    const double x0 = (ScaleWidth() - step * k) / 2;
    MakeRandomOrder(app(), k);
    MakeRandomOrder2(app(), k);
    // The two shuffles are drawn separately, so a pair rarely stands in the same column.
    for (int i = 1; i <= k; ++i) {
        Picture1[i - 1].setLeft(x0 + (app().RandomOrder[i] - 1) * step);
        Picture3[i - 1].Move(x0 + (app().RandomOrder2[i] - 1) * step, DraggedTop * app().ScaleY);
    }
}

// The picture is gone from the top row and its partner smiles.
void PairingForm::placePair(int i)
{
    ++placed_;
    PlayWave(app(), QStringLiteral("pingturight"));
    Picture3[i].clearPicture();
    Picture3[i].hide();
    // The face is painted over the target to mark it done.
    Picture1[i].PaintPicture(Image1->Picture(), 0, 0, Picture1[0].width(), Picture1[0].height());
    PangDuang();
}

void PairingForm::PangDuang()
{
    // placed_ is reset in NewRound, so the answer comes once per round.
    if (placed_ < pairs()) return;
    cycle.answer(true);
    for (int i = 0; i < pairs(); ++i)
        Picture3[i].clearPicture();
}
