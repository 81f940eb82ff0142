#include "support/FormFixture.h"

namespace {

class WindowLayout : public FormFixture {};

TEST_F(WindowLayout, sendButtonLiesWhollyBehindTheQuizExitButton)
{
    form->NoBtn->show();
    form->ExtBtn->show();
    EXPECT_TRUE(form->ExtBtn->geometry().contains(form->NoBtn->geometry()));
    const QRect send = form->NoBtn->geometry();
    for (QPoint point : {send.topLeft(), send.center(), send.bottomRight()})
        EXPECT_EQ(form->childAt(point), form->ExtBtn);
}

TEST_F(WindowLayout, everyScreenShowsOnlyItsOwnControls)
{
    // The nine screens' control lists never overlap, and each names a control of the window.
    std::set<QWidget*> seen;
    for (Screen screen : kAllScreens) {
        for (QWidget* control : form->screenControls(screen)) {
            EXPECT_TRUE(seen.insert(control).second) << control->objectName().toStdString();
            EXPECT_EQ(control->parentWidget(), form.get());
        }
    }
}

TEST_F(WindowLayout, picturesLieAboveTheQuestionAndWindowedControlsAboveLabels)
{
    form->Prob->show();
    EXPECT_EQ(form->childAt(10, 10), form->Image1);
    EXPECT_EQ(form->childAt(470, 10), form->Image2);
    EXPECT_EQ(form->childAt(237, 10), form->Label1); // title label over the question
}

TEST_F(WindowLayout, controlsUseTheirOwnFaceSizeAndColour)
{
    EXPECT_EQ(form->Label1->font().family(), QStringLiteral("CaflischScript Regular"));
    EXPECT_EQ(form->Label1->font().pixelSize(), 48);
    EXPECT_EQ(form->Label1->palette().color(QPalette::WindowText), QColor(0, 255, 255));
    EXPECT_EQ(form->OmbLine->text(),
              QStringLiteral("Another educational postcardware program from the \"Ombrel\"."));
    EXPECT_EQ(form->CheckBox4->text(), QString::fromUtf8("Division ( \xc3\xb7 )"));
    EXPECT_TRUE(form->Start->font().bold());
    EXPECT_EQ(form->palette().color(QPalette::Window), QColor(128, 128, 192));
    EXPECT_EQ(form->Memo1->palette().color(QPalette::Base), QColor(128, 128, 192));
    EXPECT_EQ(form->Memo1->palette().color(QPalette::Text), QColor(255, 255, 255));
    EXPECT_EQ(form->Memo1->viewport()->palette().color(QPalette::Text), QColor(255, 255, 255));
    EXPECT_FALSE(form->ONum->isEnabled());
    EXPECT_EQ(form->ONum->maxLength(), 2);
}

} // namespace
