#include "ui/Timer.h"

#include "ui/Form.h"

#include <algorithm>

namespace {

// Window timers tick no faster than the system's clock tick, as they always have: the
// windows' 1 ms timers (the spray, the animation steps) were designed at that pace, and a
// precise millisecond would paint a burst of the spray a thousand times a second.
constexpr int ShortestTickMs = 15;

} // namespace

Timer::Timer(Form& form, const QString& name)
    : QObject(&form)
{
    setObjectName(name);
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, &Timer::fire);
}

void Timer::setInterval(int ms)
{
    interval_ = std::max(0, ms);
    apply();
}

void Timer::setEnabled(bool enabled)
{
    enabled_ = enabled;
    apply();
}

void Timer::apply()
{
    if (enabled_ && interval_ > 0)
        timer_.start(std::max(interval_, ShortestTickMs));
    else
        timer_.stop();
}

void Timer::fire()
{
    emit Tick();
}
