/*
 * Reads a lesson's item list and an item's sentence through the form's Txtini control. Each call
 * loads course items into that shared control, so a later call replaces whatever an earlier one
 * left there.
 */
#include "activities/language/LessonText.h"

#include "frame/ActivityForm.h"
#include "frame/PictureTable.h"
#include "shell/core/CourseItems.h"
#include "shell/core/CourseStore.h"

QStringList readLessonItems(ActivityForm& form)
{
    AppContext& app = form.app();
    LoadCourseItems(app, *form.Txtini, QStringLiteral("课程图片"), app.CurrentLesson,
                    QStringLiteral("课程"));
    // The photos and captions live in ItemPictures, which holds no more.
    return PictureTable::fitting(ItemsJustRead(app, *form.Txtini));
}

QString readSentence(ActivityForm& form, const QString& item)
{
    LoadCourseItems(form.app(), *form.Txtini, QStringLiteral("句子排序"), item,
                    QStringLiteral("句子排序"));
    return form.Txtini->Text();
}
