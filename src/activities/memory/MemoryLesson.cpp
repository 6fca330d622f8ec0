/*
 * Counts the current lesson's pictures and, when a game needs more than there are, says so and
 * closes the window.
 */
#include "activities/memory/MemoryLesson.h"

#include "frame/ActivityForm.h"
#include "frame/PictureTable.h"
#include "shell/core/CourseItems.h"
#include "shell/core/CourseStore.h"

int ReadLessonPictureCount(ActivityForm& form)
{
    AppContext& app = form.app();
    LoadCourseItems(app, *form.Txtini, QStringLiteral("课程图片"), app.CurrentLesson,
                    QStringLiteral("课程"));
    // Counts what the load just put into Txtini, so it must follow LoadCourseItems.
    const int count = int(ItemsJustRead(app, *form.Txtini).size());
    return PictureTable::fit(count);
}

bool EnoughLessonPictures(ActivityForm& form, int count, int needed)
{
    // Exactly `needed` pictures is enough.
    if (count >= needed) return true;
    AppContext& app = form.app();
    app.services.message(
        QStringLiteral("这一课只有%1幅图片，这个游戏至少要%2幅图片!").arg(count).arg(needed),
        MessageIcon::Exclamation, MessageButtons::Ok);
    form.Unload();
    return false;
}
