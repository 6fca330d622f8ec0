#pragma once
// An animated GIF that plays while its window is in front, fitted into the control. Under
// another window it waits, so a covered main menu costs nothing.

#include "ui/Control.h"

#include <QPixmap>
#include <vector>

class QMovie;

class AnimatedImage : public Control {
    Q_OBJECT
public:
    AnimatedImage(Form& form, QWidget* container, const QString& name);

    bool load(const QString& path); // false when the file is missing or not an animation
    void clear();                   // shows nothing, and nothing plays
    bool isPlaying() const;

    Control* cloneControl() const override;

protected:
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override;

private:
    void playWhileInFront(const Form* top);
    QPixmap fittedFrame();

    QMovie* movie_ = nullptr;
    QString path_;
    // Each frame once fitted to the control: after the first loop a frame costs one copy.
    std::vector<QPixmap> fitted_;
};
