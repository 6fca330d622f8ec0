#pragma once
// Tells a window that a course it read is missing or broken, so that it can say so to the
// grown-up instead of asking the child about an empty row.

#include <QObject>
#include <QString>

class Form;

class CourseNotices : public QObject {
    Q_OBJECT
signals:
    // reader: the window whose Txtini took the read; what: one sentence in Chinese naming
    // the file and what is wrong with it.
    void unreadable(Form* reader, const QString& what);
};
