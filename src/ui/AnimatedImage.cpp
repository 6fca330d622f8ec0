/*
 * Plays an animation through QMovie and paints each frame scaled to fit the control with its
 * aspect ratio kept, centred in the control. Through the stage's topChanged signal the movie is
 * paused while its form is not on top and resumed when it is. Fitted frames are cached by frame
 * number in fitted_, which is sized in load and emptied on resize.
 */
#include "ui/AnimatedImage.h"

#include "ui/Form.h"
#include "ui/Stage.h"

#include <QMovie>
#include <QPainter>
#include <algorithm>

AnimatedImage::AnimatedImage(Form& form, QWidget* container, const QString& name)
    : Control(form, container, name)
{
    setAttribute(Qt::WA_TranslucentBackground);
    connect(&form.stage(), &Stage::topChanged, this,
            [this](const Form* top) { playWhileInFront(top); });
}

void AnimatedImage::playWhileInFront(const Form* top)
{
    if (!movie_) return;
    const bool inFront = top == &form();
    // Only a paused movie is resumed and only a running one paused, so a movie in any other state
    // is left as it is.
    if (inFront && movie_->state() == QMovie::Paused)
        movie_->setPaused(false);
    else if (!inFront && movie_->state() == QMovie::Running)
        movie_->setPaused(true);
}

bool AnimatedImage::load(const QString& path)
{
    delete movie_;
    // The previous movie is deleted first. path_ is set before the validity check, so it keeps a
    // path that failed to load, and cloneControl tries that path again.
    movie_ = new QMovie(path, QByteArray(), this);
    path_ = path;
    if (!movie_->isValid()) {
        delete movie_;
        movie_ = nullptr;
        update();
        return false;
    }
    movie_->setCacheMode(QMovie::CacheAll);
    // A negative frame count is clamped to zero, which leaves no cache slots; fittedFrame then
    // scales every frame afresh.
    fitted_.assign(size_t(std::max(movie_->frameCount(), 0)), QPixmap());
    connect(movie_, &QMovie::frameChanged, this, [this] { update(); });
    movie_->start();
    return true;
}

void AnimatedImage::clear()
{
    delete movie_;
    movie_ = nullptr;
    fitted_.clear();
    path_.clear();
    update();
}

bool AnimatedImage::isPlaying() const
{
    return movie_ && movie_->state() == QMovie::Running;
}

Control* AnimatedImage::cloneControl() const
{
    auto* copy = new AnimatedImage(form(), parentWidget(), name());
    copy->copyCommon(*this);
    if (!path_.isEmpty()) copy->load(path_);
    return copy;
}

void AnimatedImage::resizeEvent(QResizeEvent*)
{
    std::fill(fitted_.begin(), fitted_.end(), QPixmap());
}

QPixmap AnimatedImage::fittedFrame()
{
    const int n = movie_->currentFrameNumber();
    const bool cacheable = n >= 0 && size_t(n) < fitted_.size();
    if (cacheable && !fitted_[size_t(n)].isNull()) return fitted_[size_t(n)];
    const QPixmap frame = movie_->currentPixmap();
    if (frame.isNull()) return frame;
    // Example: a 200×100 frame in a 300×300 control becomes 300×150, and paintEvent then draws it
    // at x 0, y 75.
    const QPixmap fitted = frame.scaled(frame.size().scaled(size(), Qt::KeepAspectRatio),
                                        Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    if (cacheable) fitted_[size_t(n)] = fitted;
    return fitted;
}

void AnimatedImage::paintEvent(QPaintEvent*)
{
    if (!movie_) return;
    const QPixmap frame = fittedFrame();
    if (frame.isNull()) return;
    QPainter p(this);
    p.drawPixmap((width() - frame.width()) / 2, (height() - frame.height()) / 2, frame);
}
