#pragma once
// Memory training: four pictures are shown one after the other; then four rows of four
// pictures appear and the child ticks the row that shows the same pictures in the same
// order. After a wrong tick the same pictures and rows come again. `MemoryRows` deals and
// judges; the window shows its rows and sequence and passes the child's clicks on.

#include "activities/memory/MemoryRows.h"
#include "frame/ActivityForm.h"
#include "frame/RoundCycle.h"
#include "ui/ControlArray.h"
#include "ui/Image.h"
#include "ui/Label.h"
#include "ui/Shape.h"
#include "ui/Timer.h"

class FrmMemory2 : public ActivityForm {
    Q_OBJECT
public:
    FrmMemory2(AppContext& app, const QString& name);

    Image* Image1; // start button, the sequence, then the good or bad picture
    ControlArray<Image> Image2, Image3, Image4, Image5;  // rows 1..4
    ControlArray<Shape> Shape1;                          // frames behind rows 2, 3, 4, 1
    ControlArray<Shape> Shape2;                          // discs behind the tick boxes
    ControlArray<Label> Label1;                          // tick box k of row k + 1
    Timer* Timer1 = makeTimer(QStringLiteral("Timer1")); // the tick stays a moment
    Timer* Timer2 = makeTimer(QStringLiteral("Timer2")); // the sequence
    Timer* Timer4 = makeTimer(QStringLiteral("Timer4")); // the rows come
    RoundCycle cycle;

    const MemoryRows& game() const { return game_; }

    // The image array of row r (1..4).
    ControlArray<Image>& row(int r);

    void Form_Load() override;

private:
    void Image1_Click();
    // The rows as the game has dealt them, hidden until the sequence has been shown.
    void layRows();
    void Label1_Click(int k);
    void Timer1_Timer();
    void Timer2_Timer();
    void Timer4_Timer();
    // Tick boxes, frames and discs shown or hidden together.
    void showTicking(bool shown);
    void centreImage1();

    MemoryRows game_;
    QPixmap startPicture_, goodPicture_, badPicture_;
};
