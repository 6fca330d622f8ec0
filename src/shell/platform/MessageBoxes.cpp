/*
 * Builds the program's modal message boxes from the platform-neutral icon and button kinds, and
 * maps the pressed button back to an answer. MakeMessageBox converts the kinds through the two
 * helpers and then relabels whichever standard buttons the box ended up with. The caller runs the
 * box and passes the result of exec to AnswerOf.
 */
#include "shell/platform/MessageBoxes.h"

#include "ui/ProductName.h"

#include <QAbstractButton>

namespace {

// None, and any value outside the enum, falls through to NoIcon. Exclamation maps to Qt's Warning
// icon.
QMessageBox::Icon boxIcon(MessageIcon icon)
{
    switch (icon) {
    case MessageIcon::None:
        break;
    case MessageIcon::Information:
        return QMessageBox::Information;
    case MessageIcon::Exclamation:
        return QMessageBox::Warning;
    case MessageIcon::Critical:
        return QMessageBox::Critical;
    case MessageIcon::Question:
        return QMessageBox::Question;
    }
    return QMessageBox::NoIcon;
}

// Ok, and any unlisted value, gives a single Ok button.
QMessageBox::StandardButtons boxButtons(MessageButtons buttons)
{
    switch (buttons) {
    case MessageButtons::Ok:
        break;
    case MessageButtons::YesNo:
        return QMessageBox::Yes | QMessageBox::No;
    case MessageButtons::OkCancel:
        return QMessageBox::Ok | QMessageBox::Cancel;
    }
    return QMessageBox::Ok;
}

} // namespace

std::unique_ptr<QMessageBox> MakeMessageBox(QWidget* parent, const QString& text, MessageIcon icon,
                                            MessageButtons buttons, const QString& title)
{
    auto box = std::make_unique<QMessageBox>(parent);
    // An empty title, including the default argument, falls back to the product title.
    box->setWindowTitle(title.isEmpty() ? Product::Title : title);
    box->setText(text);
    box->setIcon(boxIcon(icon));
    box->setStandardButtons(boxButtons(buttons));
    // Set here rather than through Qt's translations: the children read Chinese on any
    // system, with or without Qt's language packs.
    const std::pair<QMessageBox::StandardButton, const char*> captions[] = {
        {QMessageBox::Ok, "确定"},
        {QMessageBox::Cancel, "取消"},
        {QMessageBox::Yes, "是"},
        {QMessageBox::No, "否"},
    };
    // button() gives null for a standard button the box lacks, so a YesNo box relabels only Yes
    // and No. This must run after setStandardButtons, or no buttons exist yet to relabel.
    for (const auto& [button, caption] : captions)
        if (QAbstractButton* shown = box->button(button))
            shown->setText(QString::fromUtf8(caption));
    return box;
}

MessageAnswer AnswerOf(QMessageBox::StandardButton button)
{
    switch (button) {
    case QMessageBox::Yes:
        return MessageAnswer::Yes;
    case QMessageBox::No:
        return MessageAnswer::No;
    case QMessageBox::Cancel:
        return MessageAnswer::Cancel;
    // Any result not mapped above reads as Ok.
    default:
        return MessageAnswer::Ok;
    }
}
