#include "frame/UnreadableCourse.h"

#include "frame/ActivityForm.h"
#include "ui/Stage.h"

#include <QEvent>
#include <QWidget>

UnreadableCourse::UnreadableCourse(ActivityForm& form)
    : QObject(&form)
    , form_(form)
{
    connect(&form.app().courseNotices, &CourseNotices::unreadable, this,
            [this](Form* reader, const QString& what) { note(reader, what); });
    connect(&form.stage(), &Stage::formUnloaded, this, [this](Form* form) {
        if (form == &form_ && found()) tell();
    });
}

void UnreadableCourse::note(Form* reader, const QString& what)
{
    if (reader != &form_ || unread_.contains(what)) return;
    unread_ << what;
    if (!opened_) return;
    tell();
    cover();
}

bool UnreadableCourse::windowOpened()
{
    opened_ = true;
    if (!found()) return false;
    tell();
    cover();
    return true;
}

void UnreadableCourse::tell()
{
    if (told_) return;
    told_ = true;
    form_.app().services.message(QStringLiteral("这个练习读不到它的课程内容，现在不能做：\n\n") +
                                     unread_.join(QLatin1Char('\n')) +
                                     QStringLiteral("\n\n请检查数据文件夹，或者重新安装程序。"),
                                 MessageIcon::Exclamation, MessageButtons::Ok);
}

void UnreadableCourse::cover()
{
    if (cover_) return;
    // Nothing on the window may judge an answer: a click on an empty row would cost the
    // child a face. The cover takes every press and lets none through to the window.
    cover_ = new QWidget(&form_);
    cover_->setObjectName(QStringLiteral("NoCourseCover"));
    cover_->setAttribute(Qt::WA_NoMousePropagation);
    cover_->setGeometry(form_.rect());
    cover_->show();
    cover_->raise();
    form_.installEventFilter(this);
    form_.raiseFramePictures();
}

bool UnreadableCourse::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == &form_ && event->type() == QEvent::Resize && cover_)
        cover_->setGeometry(form_.rect());
    return QObject::eventFilter(watched, event);
}
