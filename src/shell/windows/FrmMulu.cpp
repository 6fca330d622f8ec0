/*
 * Shows the current area's catalogue as pages of entry labels. Each label has four lines that draw
 * a raised outline on hover and a pressed one on mouse down. Form_Load reads the entries and the
 * count, computes the pages, and creates and lays out the array elements in buildPage; showPage
 * then captions the current page. The two page buttons move currentPage_ and show that page.
 * Clicking an entry either records the lesson and opens the chooser or launches the window its
 * title names, depending on the area. The back picture unloads the form, but only a second after
 * the form comes to the front.
 */
#include "shell/windows/FrmMulu.h"

#include "shell/core/Launcher.h"
#include "shell/core/Mdlmain.h"
#include "shell/core/WindowRegistry.h"
#include "shell/windows/CatalogueEntries.h"
#include "ui/Artwork.h"

namespace {

// The resting colour; resetHover puts it back.
const QColor EntryColour(128, 255, 255);
const QColor HoverColour(255, 192, 192);
const QColor PressedColour(192, 255, 255);
const QString Song = QStringLiteral("宋体");

} // namespace

FrmMulu::FrmMulu(AppContext& app, const QString& name)
    : Form(*app.stage, name, ScaleUnit::Twips)
    , app_(app)
{
    setBackColor(QColor(255, 248, 225));

    Label2 = make<Label>(QStringLiteral("Label2"));
    Label2->Move(5640, 240, 4215, 615);
    Label2->setFont(Song, 21.75, true);
    Label2->setForeColor(QColor(0, 192, 192));
    Label2->setBackColor(QColor(255, 255, 128));
    Label2->setAlignment(Qt::AlignCenter);

    Frame1 = make<Frame>(QStringLiteral("Frame1"), QStringLiteral("请选择学习课程"));
    Frame1->Move(1440, 1200, 12615, 9375);
    Frame1->setFont(Song, 14.25, true);
    Frame1->setBackColor(BackColor());
    // The frame covers most of the form, so its own mouse moves must clear the hover just as
    // Form_MouseMove does.
    connect(Frame1, &Control::MouseMove, this, [this] { resetHover(); });

    auto* entry = makeIn<Label>(Frame1, QStringLiteral("Label1"));
    entry->Move(840, 1440, 4335, 615);
    entry->setFont(Song, 15.75, true);
    entry->setBackColor(EntryColour);
    entry->setAlignment(Qt::AlignCenter);
    entry->setHandCursor();
    entry->hide(); // shown by the page it gets an entry from
    // Element 0 is the template: buildPage loads the other elements from it and places them
    // relative to its position and size.
    Label1.setDesigned(entry);
    Label1.onMouseMove([this](int i, Qt::MouseButtons, double, double) { Label1_MouseMove(i); });
    Label1.onMouseDown([this](int i, Qt::MouseButton, double, double) { Label1_MouseDown(i); });
    Label1.onMouseUp([this](int i, Qt::MouseButton, double, double) { Label1_MouseUp(i); });
    Label1.onClick([this](int i) { Label1_Click(i); });

    for (auto* lines : {&Line1, &Line2, &Line3, &Line4}) {
        auto* line = makeIn<Line>(Frame1, QStringLiteral("Line"));
        line->setLineColor(Qt::white);
        line->setLineWidth(2);
        lines->setDesigned(line);
    }

    const QString captions[2] = {QStringLiteral("<<  上一页"), QStringLiteral("下一页  >>")};
    const double lefts[2] = {3360, 7560};
    for (int i = 0; i < 2; ++i) {
        auto* button = makeIn<Button>(Frame1, QStringLiteral("Command1"), captions[i]);
        button->Move(lefts[i], 8400, 1695, 615);
        button->setFont(Song, 12, true);
        Command1.setDesigned(i, button);
    }
    Command1.onClick([this](int i) { Command1_Click(i); });

    Txtini = make<TextBox>(QStringLiteral("Txtini"));
    Txtini->hide();

    Timer1 = makeTimer(QStringLiteral("Timer1"));
    connect(Timer1, &Timer::Tick, this, [this] { Timer1_Timer(); });

    ImgBack = make<Image>(QStringLiteral("ImgBack"));
    ImgBack->Move(14280, 0, 960, 960);
    ImgBack->setPicture(Artwork::back());
    ImgBack->setHandCursor();
    connect(ImgBack, &Control::Click, this, [this] { ImgBack_Click(); });
}

QString FrmMulu::Entries(int k) const
{
    // k is 1-based. Any k outside 1..size, including 0, gives an empty string, which showPage
    // takes as the end of the entries.
    return k >= 1 && k <= entries_.size() ? entries_[k - 1] : QString();
}

void FrmMulu::Form_Load()
{
    ScaleForm(app_, *this);
    maximize();
    if (isLessonArea(app_.CurrentArea) || isActivityArea(app_.CurrentArea))
        Label2->setCaption(app_.CurrentArea);
    const CatalogueEntries read = ReadCatalogueEntries(app_, *Txtini, app_.CurrentArea);
    entries_ = read.entries;
    // The count can exceed the entries read (some areas fix it at 10), so the number of pages
    // follows the count. For example, with 10 entries per page, a count of 23 gives (23 + 9) / 10
    // = 3 pages.
    entryCount_ = read.count;
    // At least one page, so that an empty catalogue has no page to turn to.
    pageCount_ = std::max(1, (entryCount_ + EntriesPerPage - 1) / EntriesPerPage);
    currentPage_ = 1;
    buildPage();
    showPage();
}

void FrmMulu::buildPage()
{
    // Every load starts on page 1, so the previous button is off. The next button is on only when
    // there is more than one page.
    Command1[0].setEnabled(false);
    Command1[1].setEnabled(pageCount_ != 1);
    for (auto* lines : {&Line1, &Line2, &Line3, &Line4})
        (*lines)[0].hide();
    // Element 0 already exists. Each label from 1 on is loaded together with its four lines, so
    // every index has a full set.
    for (int i = 1; i < EntriesPerPage; ++i) {
        Label1.Load(i);
        for (auto* lines : {&Line1, &Line2, &Line3, &Line4})
            lines->Load(i);
    }
    const Label& first = Label1[0];
    for (int i = 0; i < EntriesPerPage; ++i) {
        const int row = i % 5;
        // Indices 0-4 fill the left column and 5 onward a column one and a half entry widths to
        // the right. Each row sits the entry height plus 450 below the previous one, so with the
        // design height of 615 row 2 is 2130 below the first.
        const double left = i < 5 ? first.Left() : first.Left() + 1.5 * first.Width();
        Label1[i].Move(left, first.Top() + row * (first.Height() + 450));
        outline(i);
    }
}

// The raised outline (top and left) and the pressed one (bottom and right) of entry i.
void FrmMulu::outline(int i)
{
    const Label& entry = Label1[i];
    const double l = entry.Left(), t = entry.Top(), w = entry.Width(), h = entry.Height();
    Line1[i].setEnds(l, t, l + w, t);
    Line2[i].setEnds(l, t, l, t + h);
    // The bottom and right lines sit 15 inside the entry's edge, so they stay within the label.
    Line3[i].setEnds(l, t + h - 15, l + w, t + h - 15);
    Line4[i].setEnds(l + w - 15, t, l + w - 15, t + h);
    // ZOrder brings each line in front of its label. All lines start hidden until a hover or a
    // press shows them.
    for (auto* lines : {&Line1, &Line2, &Line3, &Line4}) {
        (*lines)[i].ZOrder();
        (*lines)[i].hide();
    }
}

void FrmMulu::showPage()
{
    for (int i = 0; i < EntriesPerPage; ++i) {
        const QString caption = Entries((currentPage_ - 1) * EntriesPerPage + i + 1);
        Label1[i].setCaption(caption);
        // The first empty caption ends the loop. That label keeps the empty caption, and it and
        // any later labels stay hidden.
        if (caption.isEmpty()) break;
        Label1[i].show();
    }
}

void FrmMulu::Command1_Click(int index)
{
    // showPage only shows labels, so every label is hidden first.
    for (int i = 0; i < EntriesPerPage; ++i)
        Label1[i].hide();
    if (index == 0) {
        --currentPage_;
        Command1[1].setEnabled(true);
        Command1[0].setEnabled(currentPage_ > 1);
    } else {
        ++currentPage_;
        Command1[0].setEnabled(true);
        // Next turns off on reaching the last page, just as previous turns off on page 1.
        if (currentPage_ >= pageCount_) Command1[1].setEnabled(false);
    }
    showPage();
    app_.services.log(QStringLiteral("page %1").arg(currentPage_));
}

void FrmMulu::Label1_MouseMove(int i)
{
    // resetHover and the press handlers act on hovered_, not on the index they receive.
    hovered_ = i;
    Label1[i].setBackColor(HoverColour);
    Line1[i].show();
    Line2[i].show();
}

void FrmMulu::Form_MouseMove(Qt::MouseButtons, double, double)
{
    resetHover();
}

void FrmMulu::resetHover()
{
    Label1[hovered_].setBackColor(EntryColour);
    Line1[hovered_].hide();
    Line2[hovered_].hide();
}

void FrmMulu::Label1_MouseDown(int)
{
    // The pressed look swaps the raised top-left lines for the bottom-right ones, brought in
    // front.
    Label1[hovered_].setBackColor(PressedColour);
    Line1[hovered_].hide();
    Line2[hovered_].hide();
    Line3[hovered_].show();
    Line3[hovered_].ZOrder();
    Line4[hovered_].show();
    Line4[hovered_].ZOrder();
}

void FrmMulu::Label1_MouseUp(int)
{
    for (auto* lines : {&Line1, &Line2, &Line3, &Line4})
        (*lines)[hovered_].hide();
}

void FrmMulu::Label1_Click(int i)
{
    // The caption holds the entry shown on the current page, so the click acts on what the child
    // sees.
    const QString caption = Label1[i].Caption();
    if (isLessonArea(app_.CurrentArea)) {
        app_.CurrentLesson = caption;
        app_.windows->open(QStringLiteral("FrmChoosekecheng"));
    } else if (isActivityArea(app_.CurrentArea)) {
        // A click in an area that is neither kind does nothing.
        launchTitle(app_, {TitleTable::Catalogue, TitleTable::CatalogueSteps}, caption);
    }
}

// While a window lies over the catalogue its back picture is off, and it comes back only a
// second after the catalogue is in front again: the quick second click of a child who
// closed an activity must not close the catalogue too.
void FrmMulu::Form_Activate()
{
    // Restarted at each activation; Timer1_Timer stops it, so it fires once.
    Timer1->start(1000);
}

void FrmMulu::Form_Deactivate()
{
    Timer1->stop();
    // Disabled at once, before any window lying over the catalogue takes clicks.
    ImgBack->setEnabled(false);
}

void FrmMulu::Timer1_Timer()
{
    Timer1->stop();
    ImgBack->setEnabled(true);
    app_.services.log(QStringLiteral("back ready FrmMulu"));
}

void FrmMulu::ImgBack_Click()
{
    Unload();
}
