/*
 * Judges answers and sequences what follows. answer() plays the sound, may step the reward, and
 * starts the feedback that the variant holds. Every feedback path ends in endFeedback(), either at
 * once or from a timer tick. endFeedback() clears showing_, may reward, and calls nextRound or
 * sameAgain. The constructor connects each timer once, and each handler stops its own timer, so it
 * fires once per answer.
 */
#include "frame/RoundCycle.h"

#include "frame/ActivityForm.h"
#include "frame/Mdljifeng.h"
#include "shell/core/Mdlmain.h"
#include "ui/Timer.h"

namespace {

// Lets std::visit take one lambda per feedback kind; the deduction guide below builds it straight
// from the lambdas.
template <class... F> struct Overloaded : F... {
    using F::operator()...;
};
template <class... F> Overloaded(F...) -> Overloaded<F...>;

void reward(ActivityForm& form, bool right)
{
    if (right)
        RewardRight(form);
    else
        RewardWrong(form);
}

} // namespace

RoundCycle::RoundCycle(ActivityForm& form, Rules rules, Feedback::Kind feedback, Hooks hooks)
    : form_(form)
    , rules_(rules)
    , feedback_(std::move(feedback))
    , hooks_(std::move(hooks))
{
    form_.setRoundCycle(this);
    // Connections are made only here, so answering many times never stacks handlers. The lambdas
    // capture f by reference into feedback_, which this code never reassigns.
    std::visit(Overloaded{
                   [](Feedback::None&) {},
                   [this](Feedback::Pause& f) {
                       QObject::connect(&f.timer, &Timer::Tick, &form_, [this, &f] {
                           f.timer.stop();
                           endFeedback();
                       });
                   },
                   [this](Feedback::PauseByAnswer& f) {
                       // Both timers share one handler; each stops only itself.
                       for (Timer* timer : {&f.rightTimer, &f.wrongTimer})
                           QObject::connect(timer, &Timer::Tick, &form_, [this, timer] {
                               timer->stop();
                               endFeedback();
                           });
                   },
                   [this](Feedback::PauseWhenRight& f) {
                       QObject::connect(&f.timer, &Timer::Tick, &form_, [this, &f] {
                           f.timer.stop();
                           endFeedback();
                       });
                   },
                   [this](Feedback::Picture& f) {
                       QObject::connect(&f.timer, &Timer::Tick, &form_, [this, &f] {
                           f.timer.stop();
                           f.pictures.hide();
                           endFeedback();
                       });
                   },
                   [this](Feedback::PauseThenPicture& f) {
                       // The first tick moves to the picture phase through endAnswerPause; the
                       // picture timer's tick then ends the feedback.
                       QObject::connect(&f.answerTimer, &Timer::Tick, &form_,
                                        [this] { endAnswerPause(); });
                       QObject::connect(&f.pictureTimer, &Timer::Tick, &form_, [this, &f] {
                           f.pictureTimer.stop();
                           f.pictures.hide();
                           endFeedback();
                       });
                   },
                   [this](Feedback::Cover& f) {
                       // This timer keeps ticking; each tick is one coverStep until the slide
                       // reports done.
                       QObject::connect(&f.cover.timer(), &Timer::Tick, &form_,
                                        [this] { coverStep(); });
                   },
               },
               feedback_);
}

void RoundCycle::answer(bool right)
{
    // A repeated answer while showing is neither counted nor judged.
    if (showing_) return;
    ++answersJudged_;
    // Kept because the feedback usually ends later, in a timer tick, where the pictures and
    // endFeedback still need it.
    AnswerRight = right;
    showing_ = true;
    const char* sound = right ? rules_.rightSound : rules_.wrongSound;
    // Nothing plays under Sound::Silent, or when the chosen sound is null.
    if (rules_.sound == Sound::RightOrError && sound)
        PlayWave(form_.app(), QString::fromUtf8(sound));
    // AtAnswer rewards both answers here, and RightOnly only right ones. WithNextRound rewards in
    // endFeedback, and Never never rewards.
    if (rules_.reward == Reward::AtAnswer || (rules_.reward == Reward::RightOnly && right))
        reward(form_, right);
    std::visit(Overloaded{
                   [this](Feedback::None&) { endFeedback(); },
                   [](Feedback::Pause& f) { f.timer.start(f.ms); },
                   [right](Feedback::PauseByAnswer& f) {
                       if (right)
                           f.rightTimer.start(f.rightMs);
                       else
                           f.wrongTimer.start(f.wrongMs);
                   },
                   [this, right](Feedback::PauseWhenRight& f) {
                       // A wrong answer skips the pause and is settled at once.
                       if (right) {
                           f.timer.start(f.ms);
                           return;
                       }
                       endFeedback();
                   },
                   [this](Feedback::Picture& f) {
                       hooks_.roundGivesWay();
                       showPicture(f.pictures, f.timer, f.ms);
                   },
                   [](Feedback::PauseThenPicture& f) { f.answerTimer.start(f.answerMs); },
                   [this](Feedback::Cover& f) {
                       f.pictures.show(AnswerRight);
                       f.cover.start();
                   },
               },
               feedback_);
}

void RoundCycle::endAnswerPause()
{
    // Only reached from the answerTimer connection made for this kind, so the get always matches.
    auto& f = std::get<Feedback::PauseThenPicture>(feedback_);
    f.answerTimer.stop();
    hooks_.roundGivesWay();
    showPicture(f.pictures, f.pictureTimer, f.pictureMs);
}

void RoundCycle::showPicture(const GoodBadPictures& pictures, Timer& timer, int ms)
{
    pictures.show(AnswerRight);
    timer.start(ms);
}

// One step of the slide; the first one also clears the round away.
void RoundCycle::coverStep()
{
    auto& f = std::get<Feedback::Cover>(feedback_);
    hooks_.roundGivesWay();
    // roundGivesWay runs on every tick; the cycle only finishes once step() returns true.
    if (!f.cover.step()) return;
    f.cover.hide();
    f.pictures.hide();
    endFeedback();
}

// The --log line tells whoever drives the window that it takes answers again.
void RoundCycle::endFeedback()
{
    // Cleared before the hooks run, so the next round accepts answers immediately.
    showing_ = false;
    if (rules_.reward == Reward::WithNextRound) reward(form_, AnswerRight);
    // A wrong answer goes to the next round only under AfterWrong::NextRound; otherwise the same
    // round is asked again.
    if (AnswerRight || rules_.afterWrong == AfterWrong::NextRound) {
        form_.app().services.log(QStringLiteral("round next"));
        hooks_.nextRound();
    } else {
        form_.app().services.log(QStringLiteral("round again"));
        hooks_.sameAgain();
    }
}
