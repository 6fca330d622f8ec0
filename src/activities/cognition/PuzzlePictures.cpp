#include "activities/cognition/PuzzlePictures.h"

#include "frame/ActivityForm.h"
#include "frame/PictureTable.h"
#include "shell/core/CourseItems.h"
#include "shell/core/CourseStore.h"
#include "shell/core/Launcher.h"
#include "shell/core/LessonPictures.h"

#include <algorithm>

int PreparePuzzlePictures(ActivityForm& form)
{
    AppContext& app = form.app();
    // Before any lesson was chosen the puzzle takes the first lesson of the list, as the
    // catalogue of lessons shows it: an empty window would leave the child with nothing.
    if (app.CurrentLesson.isEmpty())
        app.CurrentLesson = ReadCourseItems(app, QStringLiteral("课程目录"),
                                            QStringLiteral("课程目录"), QStringLiteral("课程"))
                                .items.value(0);
    if (app.CurrentLesson.isEmpty()) {
        app.ItemCount = 0;
        return 0;
    }
    int count = 0;
    if (isLessonArea(app.CurrentArea)) {
        LoadCourseItems(app, *form.Txtini, QStringLiteral("课程图片"), app.CurrentLesson,
                        QStringLiteral("课程"));
        count = PictureTable::fit(int(ItemsJustRead(app, *form.Txtini).size()));
    } else {
        count = LoadLessonPictures(app, *form.Txtini);
    }
    app.ItemCount = int16_t(count);
    return count;
}
