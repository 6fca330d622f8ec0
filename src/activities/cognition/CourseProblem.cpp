#include "activities/cognition/CourseProblem.h"

#include "frame/ActivityForm.h"

void CloseForCourseProblem(ActivityForm& form, const QString& message, const QString& detail)
{
    AppContext& app = form.app();
    app.services.warn(form.name() + QStringLiteral(": ") + detail);
    // A course that could not be read at all is told by the frame as the window closes, with
    // the files it could not read: one message, the true one.
    if (!form.courseUnreadable())
        app.services.message(message, MessageIcon::None, MessageButtons::Ok);
    form.Unload();
}
