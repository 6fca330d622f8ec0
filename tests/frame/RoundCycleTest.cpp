// The round cycle: what the child hears, sees and scores after an answer, and when the next
// round (or the same one again) comes, for each kind of feedback.

#include "frame/RoundCycle.h"
#include "StageFixture.h"
#include "frame/ActivityForm.h"
#include "frame/Mdljifeng.h"
#include "ui/Image.h"
#include "ui/PictureBox.h"
#include "ui/Timer.h"

#include <gtest/gtest.h>

namespace {

// Chooses which Feedback variant the test window builds.
enum class Kind { None, Pause, PauseByAnswer, PauseWhenRight, Picture, PauseThenPicture, Cover };

// A window with everything a cycle may use; the test picks the feedback. The hooks write
// what happened into a list.
class CycleWindow : public ActivityForm {
public:
    // The hooks only append to events; each test reads that list for the order of gives way, next
    // round and same again.
    CycleWindow(AppContext& app, Kind kind, RoundCycle::Rules rules)
        : ActivityForm(app, QStringLiteral("FrmCycle"))
        , cycle(*this, rules, feedback(kind),
                {.roundGivesWay = [this] { events << "gives way"; },
                 .nextRound = [this] { events << "next round"; },
                 .sameAgain = [this] { events << "same again"; }})
    {
    }

    Timer* Timer1 = makeTimer(QStringLiteral("Timer1"));
    Timer* Timer2 = makeTimer(QStringLiteral("Timer2"));
    Image* Imggood = nullptr;
    Image* Imgbad = nullptr;
    PictureBox* Cover = nullptr;
    // Declaration order matters: the timers, picture pointers and Cover come before cycle, so
    // their initialisers have run before cycle's initialiser calls feedback(), which dereferences
    // Timer1 and Timer2 and fills Imggood, Imgbad and Cover.
    RoundCycle cycle;
    QStringList events;

private:
    // Builds the good and bad pictures and a hidden cover over the same 273-pixel square at
    // (400,208) for every kind, then wraps the kind's timers and intervals in a Feedback variant.
    Feedback::Kind feedback(Kind kind)
    {
        const GoodBadPictures pictures =
            GoodBadPictures::make(*this, QStringLiteral("Imggood"), QStringLiteral("Imgbad"),
                                  QRectF(400, 208, 273, 273), Imggood, Imgbad);
        Cover = make<PictureBox>(QStringLiteral("Picture1"));
        Cover->Move(400, 208, 273, 273);
        Cover->hide();
        switch (kind) {
        case Kind::None:
            return Feedback::None{};
        case Kind::Pause:
            return Feedback::Pause{*Timer1, 1000};
        case Kind::PauseByAnswer:
            return Feedback::PauseByAnswer{*Timer1, 1000, *Timer2, 600};
        case Kind::PauseWhenRight:
            return Feedback::PauseWhenRight{*Timer1, 1000};
        case Kind::Picture:
            return Feedback::Picture{*Timer1, pictures};
        case Kind::PauseThenPicture:
            return Feedback::PauseThenPicture{*Timer2, 700, *Timer1, pictures};
        case Kind::Cover:
            return Feedback::Cover{SlidingCover(*Cover, *Timer1, *Imggood), pictures};
        }
        // Reached only for a Kind value outside the enumerators.
        return Feedback::None{};
    }
};

struct Cycle {
    // fx is declared before window, so the fixture exists when the window is built on fx.app.
    Cycle(Kind kind, RoundCycle::Rules rules)
        : window(new CycleWindow(fx.app, kind, rules))
    {
        fx.stage.showForm(window);
        InitRewards(*window);
        fx.app.Score = 5; // room to go down as well as up
    }
    // Sound names in the order played, accumulated over the whole test.
    QStringList heard() const { return fx.services.soundNames(); }
    bool logged(const char* line) const
    {
        return fx.services.logLines.contains(QString::fromLatin1(line));
    }

    StageFixture fx;
    CycleWindow* window;
};

using Rules = RoundCycle::Rules;
using Reward = RoundCycle::Reward;
using AfterWrong = RoundCycle::AfterWrong;

TEST(RoundCycle, WithoutFeedbackTheNextRoundOrTheSameOneFollowsAtOnce)
{
    // With the default rules, a right answer plays right, adds one point, logs and goes straight
    // to the next round; a wrong one plays error, takes one point away and repeats the round, with
    // nothing left showing.
    Cycle c(Kind::None, Rules{});
    c.window->cycle.answer(true);
    EXPECT_EQ(c.heard(), QStringList{"right"});
    EXPECT_EQ(c.fx.app.Score, 6);
    EXPECT_TRUE(c.logged("reward right"));
    EXPECT_EQ(c.window->events, QStringList{"next round"});

    c.window->cycle.answer(false);
    EXPECT_EQ(c.heard(), (QStringList{"right", "error"}));
    EXPECT_EQ(c.fx.app.Score, 5);
    EXPECT_TRUE(c.logged("reward wrong"));
    EXPECT_EQ(c.window->events, (QStringList{"next round", "same again"}));
    EXPECT_FALSE(c.window->cycle.isShowing());
}

TEST(RoundCycle, ASilentPauseNeitherSoundsNorRewards)
{
    // With Silent and Reward::Never, only Timer1 starts, at 1000 ms, and the next round waits for
    // it to fire.
    Cycle c(Kind::Pause, {.sound = RoundCycle::Sound::Silent, .reward = Reward::Never});
    c.window->cycle.answer(true);
    EXPECT_TRUE(c.heard().isEmpty());
    EXPECT_TRUE(c.window->events.isEmpty());
    EXPECT_TRUE(c.window->Timer1->isRunning());
    EXPECT_EQ(c.window->Timer1->Interval(), 1000);
    c.window->Timer1->fire();
    EXPECT_FALSE(c.window->Timer1->isRunning());
    EXPECT_EQ(c.window->events, QStringList{"next round"});
    EXPECT_EQ(c.fx.app.Score, 5);
    EXPECT_FALSE(c.logged("reward right"));
}

// One answer, the rule for a wrong one, and the event expected once the picture is gone.
struct PictureCase {
    bool right;
    AfterWrong afterWrong;
    const char* then;
};

class PictureFeedback : public ::testing::TestWithParam<PictureCase> {};

TEST_P(PictureFeedback, ShowsTheJudgementForASecondThenGoesOn)
{
    // The picture shows at once with gives way, the score moves at the answer, and Timer1 ends
    // both pictures and brings the round named in the case.
    const PictureCase p = GetParam();
    Cycle c(Kind::Picture, {.afterWrong = p.afterWrong});
    c.window->cycle.answer(p.right);
    EXPECT_EQ(c.window->events, QStringList{"gives way"});
    EXPECT_EQ(c.window->Imggood->Visible(), p.right);
    EXPECT_EQ(c.window->Imgbad->Visible(), !p.right);
    EXPECT_EQ(c.fx.app.Score, p.right ? 6 : 4) << "rewarded at the answer";
    EXPECT_TRUE(c.window->cycle.isShowing());
    c.window->Timer1->fire();
    EXPECT_FALSE(c.window->Imggood->Visible());
    EXPECT_FALSE(c.window->Imgbad->Visible());
    EXPECT_EQ(c.window->events, (QStringList{"gives way", QString::fromLatin1(p.then)}));
    EXPECT_FALSE(c.window->Timer1->isRunning());
}

// A right answer goes on; a wrong one repeats under SameAgain and goes on under NextRound.
INSTANTIATE_TEST_SUITE_P(RoundCycle, PictureFeedback,
                         ::testing::Values(PictureCase{true, AfterWrong::SameAgain, "next round"},
                                           PictureCase{false, AfterWrong::SameAgain, "same again"},
                                           PictureCase{false, AfterWrong::NextRound,
                                                       "next round"}));

// A child who clicks again while the first answer is shown is not judged again: the first
// answer is the one shown and rewarded, once.
TEST(RoundCycle, AnAnswerWhileTheJudgementIsShownIsNotJudgedAgain)
{
    // Timer2 holds a 700 ms pause, then Timer1 a 1000 ms picture; WithNextRound keeps the score at
    // 5 until Timer1 fires, and later answers in either phase add no sound and no judgement.
    Cycle c(Kind::PauseThenPicture,
            {.reward = Reward::WithNextRound, .afterWrong = AfterWrong::NextRound});
    CycleWindow& w = *c.window;
    w.cycle.answer(true);
    EXPECT_EQ(w.Timer2->Interval(), 700);
    w.cycle.answer(false);
    w.cycle.answer(true);
    EXPECT_EQ(c.heard(), QStringList{"right"});
    EXPECT_EQ(w.cycle.answersJudged(), 1);
    EXPECT_EQ(c.fx.app.Score, 5) << "no reward until the next round";
    EXPECT_FALSE(w.Imggood->Visible()) << "the answer stays in view first";

    // When the pause ends, gives way is recorded, the good picture shows and Timer1 starts.
    w.Timer2->fire();
    EXPECT_FALSE(w.Timer2->isRunning());
    EXPECT_EQ(w.events, QStringList{"gives way"});
    EXPECT_TRUE(w.Imggood->Visible());
    EXPECT_FALSE(w.Imgbad->Visible());
    EXPECT_TRUE(w.Timer1->isRunning());
    EXPECT_EQ(w.Timer1->Interval(), 1000);
    w.cycle.answer(false); // during the picture too
    EXPECT_EQ(c.heard(), QStringList{"right"});

    w.Timer1->fire();
    EXPECT_FALSE(w.Imggood->Visible());
    EXPECT_EQ(c.fx.app.Score, 6);
    EXPECT_EQ(w.events, (QStringList{"gives way", "next round"}));
    // Once the next round has come, answers are judged again, so the count reaches two.
    w.cycle.answer(false); // the next round judges again
    EXPECT_EQ(w.cycle.answersJudged(), 2);
}

TEST(RoundCycle, TheCoverSlidesOffTheJudgementBeforeTheRewardAndTheNextRound)
{
    // The cover starts at Left 400 and moves 6 per tick; after 45 ticks it is at 670 and after 46
    // at 676, past 400+273 = 673, so 46 ticks end it.
    Cycle c(Kind::Cover, {.reward = Reward::WithNextRound});
    CycleWindow& w = *c.window;
    w.cycle.answer(true);
    EXPECT_TRUE(w.Imggood->Visible());
    EXPECT_TRUE(w.Cover->Visible());
    EXPECT_TRUE(w.Timer1->isRunning());
    int steps = 0;
    // The 1000-tick cap makes a cover that never stops fail instead of hanging; the score must
    // stay 5 while the cover moves.
    while (w.Timer1->isRunning() && steps < 1000) {
        w.Timer1->fire();
        ++steps;
        if (w.Timer1->isRunning()) {
            EXPECT_EQ(c.fx.app.Score, 5);
        }
    }
    EXPECT_EQ(steps, 46) << "from 400 past 673 in steps of 6";
    EXPECT_FALSE(w.Cover->Visible());
    EXPECT_DOUBLE_EQ(w.Cover->Left(), 400) << "back in place for the next time";
    EXPECT_FALSE(w.Imggood->Visible());
    EXPECT_EQ(c.fx.app.Score, 6);
    // gives way is recorded once per tick, and next round comes last.
    EXPECT_EQ(w.events.count("gives way"), 46);
    EXPECT_EQ(w.events.last(), QStringLiteral("next round"));
}

// A card game: a right card stays up for a second, with its own sound and a step up the
// strip; a wrong one turns back sooner, silently and without a step down.
TEST(RoundCycle, APauseByAnswerTakesEachAnswerItsOwnTimeAndSound)
{
    // A right answer waits on Timer1 for 1000 ms with pingturight; a wrong one waits on Timer2 for
    // 600 ms with no sound; RightOnly neither lowers the score nor logs a wrong answer.
    Cycle c(Kind::PauseByAnswer,
            {.reward = Reward::RightOnly, .rightSound = "pingturight", .wrongSound = nullptr});
    CycleWindow& w = *c.window;
    w.cycle.answer(false);
    EXPECT_TRUE(c.heard().isEmpty());
    EXPECT_EQ(c.fx.app.Score, 5);
    EXPECT_FALSE(c.logged("reward wrong"));
    EXPECT_FALSE(w.Timer1->isRunning());
    EXPECT_TRUE(w.Timer2->isRunning());
    EXPECT_EQ(w.Timer2->Interval(), 600);
    w.Timer2->fire();
    EXPECT_FALSE(w.Timer2->isRunning());
    EXPECT_EQ(w.events, QStringList{"same again"});

    w.cycle.answer(true);
    // This answer is not judged: Timer2 stays stopped and no second sound plays.
    w.cycle.answer(false); // while the right card is up: not judged
    EXPECT_FALSE(w.Timer2->isRunning());
    EXPECT_TRUE(w.Timer1->isRunning());
    EXPECT_EQ(w.Timer1->Interval(), 1000);
    EXPECT_EQ(c.heard(), QStringList{"pingturight"});
    EXPECT_EQ(c.fx.app.Score, 6);
    w.Timer1->fire();
    EXPECT_EQ(w.events, (QStringList{"same again", "next round"}));
    EXPECT_FALSE(w.cycle.isShowing());
}

TEST(RoundCycle, AFinishedRoundIsGreetedWithWinAndAWrongAnswerIsSilent)
{
    // wrongSound nullptr silences only the sound: the default reward still takes the point, so the
    // score goes from 6 back to 5.
    Cycle c(Kind::Pause, {.rightSound = "win", .wrongSound = nullptr});
    c.window->cycle.answer(true);
    EXPECT_EQ(c.heard(), QStringList{"win"});
    EXPECT_EQ(c.fx.app.Score, 6);
    // Firing Timer1 ends the pause, so the next answer is judged.
    c.window->Timer1->fire();
    c.window->cycle.answer(false);
    EXPECT_EQ(c.heard(), QStringList{"win"});
    EXPECT_EQ(c.fx.app.Score, 5);
}

// As the child answers in the recognition windows: a right answer is rewarded when its
// moment is over, a wrong one at once, and the child tries again.
TEST(RoundCycle, OnlyARightAnswerPausesBeforeTheNextRound)
{
    // A wrong answer is scored and repeated at once with no pause; a right one starts Timer1 and
    // gets its point only when the timer fires.
    Cycle c(Kind::PauseWhenRight, {.reward = Reward::WithNextRound});
    CycleWindow& w = *c.window;
    w.cycle.answer(false);
    EXPECT_EQ(c.heard(), QStringList{"error"});
    EXPECT_EQ(c.fx.app.Score, 4);
    EXPECT_EQ(w.events, QStringList{"same again"});
    EXPECT_FALSE(w.Timer1->isRunning());
    EXPECT_FALSE(w.cycle.isShowing());

    w.cycle.answer(true);
    EXPECT_TRUE(w.Timer1->isRunning());
    EXPECT_EQ(w.Timer1->Interval(), 1000);
    EXPECT_EQ(c.fx.app.Score, 4) << "the reward comes with the next round";
    // A second right answer during the pause plays nothing and scores nothing.
    w.cycle.answer(true); // again during the pause: not judged again
    EXPECT_EQ(c.heard(), (QStringList{"error", "right"}));
    w.Timer1->fire();
    EXPECT_FALSE(w.Timer1->isRunning());
    EXPECT_EQ(c.fx.app.Score, 5) << "one reward for the one question";
    EXPECT_EQ(w.events, (QStringList{"same again", "next round"}));
}

TEST(RoundCycle, AWrongAnswerDuringTheMomentOfARightOneIsNotJudged)
{
    // The wrong answer inside the right one's pause changes neither sound nor score; the point and
    // the next round come when Timer1 fires.
    Cycle c(Kind::PauseWhenRight, {.reward = Reward::WithNextRound});
    CycleWindow& w = *c.window;
    w.cycle.answer(true);
    w.cycle.answer(false);
    EXPECT_EQ(c.heard(), QStringList{"right"});
    EXPECT_EQ(c.fx.app.Score, 5);
    EXPECT_TRUE(w.cycle.isShowing());
    EXPECT_TRUE(w.Timer1->isRunning());
    w.Timer1->fire();
    EXPECT_EQ(c.fx.app.Score, 6);
    EXPECT_EQ(w.events, QStringList{"next round"});
    EXPECT_FALSE(w.cycle.isShowing());
}

} // namespace
