/*
 * Gathers the course complaints that CourseNotices raises for its window and shows them once in a
 * message box. They are held until windowOpened and told at once after it, or told when the stage
 * unloads the window before it opens.
 */
#include "frame/UnreadableCourse.h"

#include "frame/ActivityForm.h"
#include "ui/Stage.h"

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
    // Complaints meant for other windows are ignored, and a repeated sentence is listed once.
    if (reader != &form_ || unread_.contains(what)) return;
    unread_ << what;
    if (opened_) tell();
}

bool UnreadableCourse::windowOpened()
{
    opened_ = true;
    if (!found()) return false;
    tell();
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
