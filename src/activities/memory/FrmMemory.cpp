#include "activities/memory/FrmMemory.h"

#include "activities/memory/MemoryLesson.h"
#include "frame/Mdljifeng.h"
#include "shell/core/Mdlmain.h"

namespace {

const QColor CardBack(255, 255, 255);

} // namespace

FrmMemory::FrmMemory(AppContext& app, const QString& name)
    : ActivityForm(app, name)
    , cycle(*this,
            {.reward = RoundCycle::Reward::RightOnly,
             .rightSound = "pingturight",
             .wrongSound = nullptr},
            Feedback::PauseWhenRight{*Timer1, 1000},
            {.nextRound = [this] { newQuestion(); },
             // A wrong card stays up for a moment, but the child may go on at once: the
             // next card turns it back.
             .sameAgain =
                 [this] {
                     board_.allowTurningWhileShown();
                     showBoard();
                     Timer2->start(600);
                 }})
{
    Image2 = make<Image>(QStringLiteral("Image2"));
    Image2->Move(448, 112, 153, 153);
    Image2->setStretch(true);
    repeatsInstruction(*Image2);

    auto* face = make<Image>(QStringLiteral("Image1"));
    face->Move(136, 96, 209, 209);
    face->setStretch(true);
    Image1.setDesigned(face);

    auto* back = make<Label>(QStringLiteral("Label1"));
    back->Move(24, 328, 225, 225);
    back->setBackColor(CardBack);
    back->setBorder(true);
    back->setHandCursor();
    Label1.setDesigned(back);
    Label1.onClick([this](int k) { Label1_Click(k); });
    connect(Timer2, &Timer::Tick, this, [this] { Timer2_Timer(); });
}

void FrmMemory::Form_Load()
{
    ScaleForm(app(), *this);
    InitRewards(*this);
    int n = ReadLessonPictureCount(*this);
    if (!EnoughLessonPictures(*this, n, 1)) return;
    if (n > MemoryBoard::MaxCards) {
        app().services.message(QStringLiteral("最多可显示15幅图片!"), MessageIcon::None,
                               MessageButtons::Ok);
        n = MemoryBoard::MaxCards;
        app().ItemCount = int16_t(n);
    }
    board_ = MemoryBoard(n);
    for (int k = 1; k < n; ++k) {
        Image1.Load(k);
        Label1.Load(k);
    }
    const CardLayout layout =
        LayOutCards(n, ScaleWidth(), ScaleHeight(), app().ScaleX, Image2->Height() + 5);
    for (int k = 0; k < n; ++k) {
        const QPointF at = layout.topLefts[size_t(k)];
        Image1[k].Move(at.x(), at.y(), layout.side, layout.side);
        Label1[k].Move(at.x(), at.y(), layout.side, layout.side);
        Image1[k].setPicture(app().ItemPictures[size_t(k + 1)]);
    }
    Image2->setTop(Label1[0].Top() - Image2->Height() - 5);
    newQuestion();
}

// A new target; every card face down.
void FrmMemory::newQuestion()
{
    MakeRandomOrder(app(), board_.cards());
    board_.newQuestion(app().RandomOrder[1]);
    Image2->setPicture(app().ItemPictures[size_t(board_.target())]);
    showBoard();
}

// Turns a card up; while a right card is up no other card can be turned.
void FrmMemory::Label1_Click(int k)
{
    const MemoryBoard::Turn turn = board_.turn(k);
    if (turn == MemoryBoard::Turn::Refused) return;
    Timer2->stop();
    showBoard();
    cycle.answer(turn == MemoryBoard::Turn::Right);
}

// The wrong card's moment is over: it turns back.
void FrmMemory::Timer2_Timer()
{
    Timer2->stop();
    board_.turnAllDown();
    showBoard();
}

// A click beside the cards turns them all back at once; while a right card's moment is
// still running, they can be turned again only when the next target comes.
void FrmMemory::Form_Click()
{
    board_.turnAllDown();
    showBoard();
}

void FrmMemory::showBoard()
{
    for (int k = 0; k < board_.cards(); ++k) {
        Image1[k].setVisible(board_.faceUp(k));
        Label1[k].setVisible(!board_.faceUp(k));
        Label1[k].setEnabled(board_.canTurn());
    }
}
