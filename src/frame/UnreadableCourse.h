#pragma once
// A window whose course is missing or broken has nothing to ask the child: rows without
// pictures, numbers without items. It tells the grown-up once, in a message box, which files
// it could not read, and from then on takes no answers: the window holds every press but
// those on its help and back pictures (ActivityForm::takesPress), so the child can leave.
// A window that closes itself while loading for want of its course is told as it closes.

#include <QObject>
#include <QStringList>

class ActivityForm;
class Form;

class UnreadableCourse : public QObject {
    Q_OBJECT
public:
    explicit UnreadableCourse(ActivityForm& form);

    // Whether this window met a course it could not read.
    bool found() const { return !unread_.isEmpty(); }
    // Whether the window has loaded and knows it cannot be played: it takes no answers.
    bool holdsAnswers() const { return opened_ && found(); }

    // The window has loaded: from now on what it could not read is told at once, and what it
    // met while loading is told now. Returns found().
    bool windowOpened();

private:
    void note(Form* reader, const QString& what);
    // The message box, once.
    void tell();

    ActivityForm& form_;
    QStringList unread_;
    bool opened_ = false;
    bool told_ = false;
};
