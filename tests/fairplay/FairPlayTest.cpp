// What a small child does all the time, met by every window that judges clicks: a
// double-click on an answer and a hand that keeps clicking while the judgement is shown.
// Each control of each judging window is tried in turn, as a child would try them all, so no
// list of windows or answers is kept here.

#include "WindowTour.h"
#include "frame/ActivityForm.h"
#include "frame/RoundCycle.h"
#include "ui/Control.h"
#include "ui/Stage.h"
#include "ui/Timer.h"

#include <QPointer>
#include <QTest>
#include <gtest/gtest.h>

namespace {

constexpr int MaxControlsTried = 40;
constexpr int MaxTicks = 200;

// The controls a child can press now, besides the way out and the help.
std::vector<QPointer<Control>> pressable(ActivityForm& form)
{
    std::vector<QPointer<Control>> controls;
    for (Control* c : form.controls()) {
        if (c == form.ImgBack || c == form.ImgHelp || !c->isVisibleTo(&form) || !c->isEnabled() ||
            c->testAttribute(Qt::WA_TransparentForMouseEvents) || c->width() < 4 || c->height() < 4)
            continue;
        controls.emplace_back(c);
    }
    return controls;
}

// The centre of a control in the stage window's coordinates.
QPoint centreOf(const Control& c, const Stage& stage)
{
    return c.mapTo(stage.window(), c.rect().center());
}

class Judging {
public:
    Judging(WindowTour& tour, const QString& name)
        : tour_(tour)
        , name_(name)
    {
    }
    ActivityForm* form() const { return dynamic_cast<ActivityForm*>(tour_.find(name_)); }
    int judged() const
    {
        ActivityForm* f = form();
        return f && f->roundCycle() ? f->roundCycle()->answersJudged() : 0;
    }
    bool showing() const
    {
        ActivityForm* f = form();
        return f && f->roundCycle() && f->roundCycle()->isShowing();
    }
    // Time passes until the judgement is over.
    void waitOut() const
    {
        for (int tick = 0; tick < MaxTicks && showing(); ++tick) {
            for (Timer* timer : form()->findChildren<Timer*>())
                if (timer->isRunning()) timer->fire();
            WindowTour::settle();
        }
    }

private:
    WindowTour& tour_;
    QString name_;
};

TEST(FairToSmallHands, ADoubleClickIsOneAnswerAndClicksDuringTheJudgementAreNotJudged)
{
    const QString data = qEnvironmentVariable("MINDLARK_DEMO_DATA");
    if (data.isEmpty()) GTEST_SKIP() << "no demo data folder";
    WindowTour tour(data, QStringLiteral("水果"));
    QWindow* window = tour.fixture().stage.windowHandle();
    ASSERT_NE(window, nullptr);
    int windowsJudged = 0;
    for (const QString& name : tour.names()) {
        auto* form = dynamic_cast<ActivityForm*>(tour.open(name));
        if (!form || !form->roundCycle()) {
            tour.closeAll();
            continue;
        }
        Judging judging(tour, name);
        bool judgedHere = false;
        auto controls = pressable(*form);
        int tried = 0;
        for (const QPointer<Control>& c : controls) {
            if (tried++ == MaxControlsTried || !judging.form()) break;
            if (!c || !c->isVisibleTo(judging.form()) || !c->isEnabled()) continue;
            const QString what = name + QStringLiteral(" ") + c->objectName() +
                                 QStringLiteral("[%1]").arg(c->index());
            const int before = judging.judged();
            QTest::mouseDClick(window, Qt::LeftButton, {}, centreOf(*c, tour.fixture().stage));
            WindowTour::settle();
            const int afterDoubleClick = judging.judged();
            EXPECT_LE(afterDoubleClick - before, 1)
                << qPrintable(what) << ": a double-click judged twice";
            if (afterDoubleClick > before) judgedHere = true;
            if (judging.showing() && c && c->isVisibleTo(judging.form())) {
                for (int k = 0; k < 5 && c; ++k)
                    QTest::mouseClick(window, Qt::LeftButton, {},
                                      centreOf(*c, tour.fixture().stage));
                WindowTour::settle();
                EXPECT_EQ(judging.judged(), afterDoubleClick)
                    << qPrintable(what) << ": clicks during the judgement were judged";
            }
            judging.waitOut();
        }
        if (judgedHere) ++windowsJudged;
        tour.closeAll();
    }
    // The demo data has windows of every family that judges clicks; if none judged at all,
    // the clicks never reached them and the test proved nothing.
    EXPECT_GT(windowsJudged, 10);
}

} // namespace
