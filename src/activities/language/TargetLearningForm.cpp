/*
 * Runs the hit-the-target activity for both rows of the table. Form_Load resets the counts,
 * rearranges the item pictures and places the first target. ItemPictures holds what the target
 * shows and ItemPictures2 what pressing it shows, and the row decides which of them gets the
 * caption, so the same handlers serve both windows. Pressing the target shows its other side and
 * speaks the name, releasing it counts a hit and calls NewTarget, and a click on the form counts a
 * miss. The hot spot pauses play by hiding the target and showing the rate in Label1 until that
 * label is clicked.
 */
#include "activities/language/TargetLearningForm.h"

#include "activities/language/LessonText.h"
#include "activities/language/Mdlpicwenzhi.h"
#include "frame/Mdljifeng.h"
#include "shell/core/Mdlmain.h"

#include <cmath>

int HitRate(int hits, int misses)
{
    const int answers = hits + misses;
    // Integer division rounds down, so 2 hits and 1 miss give 200 / 3 = 66; with no answers yet it
    // returns 0 rather than dividing by zero.
    return answers > 0 ? hits * 100 / answers : 0;
}

const TargetLearningForm::Row TargetLearningForm::Rows[2] = {
    {.name = "Frmtuxgzh",
     .target = Target::Photo,
     .hotSpot = QRectF(960, 712, 65, 57),
     .rateText = "击中率%1%"},
    {.name = "FrmtuxgzhWZ",
     .target = Target::Word,
     .hotSpot = QRectF(944, 672, 73, 73),
     .rateText = "%1 分!"},
};

TargetLearningForm::TargetLearningForm(AppContext& app, const Row& row)
    : ActivityForm(app, QString::fromUtf8(row.name))
    , row_(row)
{
    setBackColor(QColor(0, 192, 192));

    Image2 = make<Image>(QStringLiteral("Image2"));
    Image2->Move(120, 96, 145, 145);
    Image2->setHandCursor();
    connect(Image2, &Control::MouseDown, this, [this] { Image2_MouseDown(); });
    connect(Image2, &Control::MouseUp, this, [this] { Image2_MouseUp(); });

    Image3 = make<Image>(QStringLiteral("Image3"));
    Image3->Move(row.hotSpot.left(), row.hotSpot.top(), row.hotSpot.width(), row.hotSpot.height());
    connect(Image3, &Control::Click, this, [this] { Image3_Click(); });

    Label1 = make<Label>(QStringLiteral("Label1"), QStringLiteral("         "));
    Label1->Move(928, 568, 261, 56);
    Label1->setForeColor(Qt::red);
    Label1->setFont(QStringLiteral("宋体"), 42, true);
    Label1->setTransparent(true);
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setAutoSize(true); // "击中率100%" is wider than the designed label
    Label1->hide();
    connect(Label1, &Control::Click, this, [this] { Label1_Click(); });

    PicWenzhi.setDesigned(makeCaptionTemplate(*this));
}

void TargetLearningForm::Form_Load()
{
    hits_ = 0;
    misses_ = 0;
    // Score on the shared context is cleared together with this window's own hit and miss counts,
    // so each visit starts from nothing.
    app().Score = 0;
    ScaleForm(app(), *this);
    items_ = readLessonItems(*this);
    InitRewards(*this);
    RenderCaptions(app(), PicWenzhi, items_);
    // The launcher has put the photos into ItemPictures; the target shows ItemPictures and
    // pressing it ItemPictures2.
    for (int i = 1; i <= items_.size(); ++i) {
        const QPixmap caption = captionOf(PicWenzhi, i);
        // A photo target keeps its photo in ItemPictures and gets the caption as its pressed side;
        // a word target moves the photo to ItemPictures2 first and only then puts the caption over
        // it.
        if (row_.target == Target::Photo) {
            app().ItemPictures2[i] = caption;
        } else {
            app().ItemPictures2[i] = app().ItemPictures[i];
            app().ItemPictures[i] = caption;
        }
    }
    NewTarget();
}

// A new random item at a random place below the row of reward faces; the same item may come
// twice in a row.
void TargetLearningForm::NewTarget()
{
    const double faces = ImgFace[0].Height();
    // The target must fit inside the form and below the faces. x = floor(u·a + 1): with a = 800
    // and u = 0.5, x = 401. y is built the same way from b and then shifted down by the faces'
    // height.
    const double a = std::round(ScaleWidth() - Image2->Width());
    const double b = std::round(ScaleHeight() - Image2->Height() - faces);
    app().services.reseedRandom();
    const double x = std::floor(app().services.nextUniform() * a + 1);
    const double y = std::floor(app().services.nextUniform() * b + 1) + faces;
    Image2->Move(x, y);
    const int n = int(items_.size());
    MakeRandomOrder(app(), n);
    // RandomOrder[1] is the first place of a fresh order, which makes the target a random item
    // 1..n; an empty lesson leaves target_ at 0 and an empty picture.
    target_ = n > 0 ? app().RandomOrder[1] : 0;
    Image2->setPicture(target_ > 0 ? app().ItemPictures[target_] : QPixmap());
}

void TargetLearningForm::Image2_MouseDown()
{
    // Target 0 means an empty lesson, which has no picture to show and no name to speak, since
    // items_[target_ - 1] would fall outside the list.
    if (target_ == 0) return;
    Image2->setPicture(app().ItemPictures2[target_]);
    SpeakText(app(), items_[target_ - 1]);
}

void TargetLearningForm::Image2_MouseUp()
{
    // Release counts the hit, clears the pressed side and moves straight on to a new target.
    ++hits_;
    Image2->clearPicture();
    RewardRight(*this);
    NewTarget();
}

void TargetLearningForm::Form_Click()
{
    ++misses_;
    RewardWrong(*this);
}

// The game pauses while the rate is on show.
void TargetLearningForm::Image3_Click()
{
    Image2->hide();
    // The row's text takes the rate as %1, so 3 hits and 1 miss put 75 into it.
    Label1->setCaption(QString::fromUtf8(row_.rateText).arg(HitRate(hits_, misses_)));
    // Centred after the text is set, because the label fits its text.
    Label1->Move((ScaleWidth() - Label1->Width()) / 2, (ScaleHeight() - Label1->Height()) / 2);
    Label1->show();
}

void TargetLearningForm::Label1_Click()
{
    // The target comes back unchanged, at the same place; no new target is drawn.
    Label1->hide();
    Image2->show();
}
