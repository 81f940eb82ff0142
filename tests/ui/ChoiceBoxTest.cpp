// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A click anywhere in a check box's or radio button's box chooses it, not only on its
// indicator and text; a press released outside does nothing; and a screen reader is told
// the whole box as its extent.

#include "support/Faces.h"
#include "support/FormFixture.h"

#include <QAccessible>
#include <QAccessibleInterface>

namespace {

class ChoiceBoxes : public FormFixture {
public:
    void SetUp() override
    {
        FormFixture::SetUp();
        goToNameScreen();
        type("ann\r");
    }
    void toRangeScreen()
    {
        click(controls().CheckBox1);
        click(controls().SubBtn);
        ASSERT_EQ(form->currentScreen(), Screen::Range);
    }
    void toTimeScreen()
    {
        toRangeScreen();
        click(controls().RadioButton1);
        click(controls().NumBtn);
        ASSERT_EQ(form->currentScreen(), Screen::Time);
    }
    // A click two pixels in from the right edge of the box, well past its text.
    static void clickNearRightEdge(QAbstractButton* box)
    {
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(box->width() - 2, box->height() / 2));
    }
};

TEST_F(ChoiceBoxes, aClickInTheBlankPartOfTheBoxChoosesIt)
{
    SKIP_WITHOUT_THE_WINDOWS_FACES();
    // The text of each box ends well before its right edge.
    const QFontMetrics metrics(controls().CheckBox1->font());
    ASSERT_LT(metrics.horizontalAdvance(controls().CheckBox1->text()) + 30, controls().CheckBox1->width());

    clickNearRightEdge(controls().CheckBox1);
    EXPECT_TRUE(controls().CheckBox1->isChecked());
    clickNearRightEdge(controls().CheckBox1);
    EXPECT_FALSE(controls().CheckBox1->isChecked());
    clickNearRightEdge(controls().CheckBox4);
    click(controls().SubBtn);
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_EQ(session.SubjectMask, 8);

    clickNearRightEdge(controls().RadioButton2);
    EXPECT_TRUE(controls().RadioButton2->isChecked());
    clickNearRightEdge(controls().RadioButton5); // "Other : " enables its field
    EXPECT_TRUE(controls().RadioButton5->isChecked());
    EXPECT_FALSE(controls().RadioButton2->isChecked());
    EXPECT_TRUE(controls().ONum->isEnabled());
    clickNearRightEdge(controls().RadioButton2);
    click(controls().NumBtn);
    EXPECT_EQ(session.NumberRange, 10);

    // The time boxes stay one choice.
    clickNearRightEdge(controls().CheckBox9);
    clickNearRightEdge(controls().CheckBox6);
    EXPECT_FALSE(controls().CheckBox9->isChecked());
    EXPECT_TRUE(controls().CheckBox6->isChecked());
    click(controls().TimeBtn);
    EXPECT_EQ(session.TimeLimit, 10);
}

TEST_F(ChoiceBoxes, aPressReleasedOutsideTheBoxDoesNothing)
{
    QCheckBox* box = controls().CheckBox2;
    QTest::mousePress(box, Qt::LeftButton, {}, QPoint(box->width() - 2, box->height() / 2));
    QTest::mouseMove(box, QPoint(box->width() + 20, box->height() / 2));
    QTest::mouseRelease(box, Qt::LeftButton, {}, QPoint(box->width() + 20, box->height() / 2));
    EXPECT_FALSE(box->isChecked());

    toTimeScreen();
    QCheckBox* time = controls().CheckBox8;
    QTest::mousePress(time, Qt::LeftButton, {}, QPoint(time->width() - 2, 2));
    QTest::mouseRelease(time, Qt::LeftButton, {}, QPoint(time->width() - 2, time->height() + 10));
    EXPECT_FALSE(time->isChecked());
}

TEST_F(ChoiceBoxes, aScreenReaderIsToldTheWholeBoxAsItsExtent)
{
    const auto extentOf = [](QWidget* box) {
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(box);
        return accessible ? accessible->rect() : QRect();
    };
    QAbstractButton* subject = controls().CheckBox3;
    EXPECT_EQ(extentOf(subject), QRect(subject->mapToGlobal(QPoint(0, 0)), subject->size()));

    toRangeScreen();
    QAbstractButton* range = controls().RadioButton3;
    const QRect extent = extentOf(range);
    EXPECT_EQ(extent, QRect(range->mapToGlobal(QPoint(0, 0)), range->size()));
    // A click in the middle of the extent lands on the control and chooses it.
    const QPoint middle = form->mapFromGlobal(extent.center());
    ASSERT_EQ(form->childAt(middle), range);
    clickAt(middle);
    EXPECT_TRUE(range->isChecked());

    toTimeScreen();
    QAbstractButton* time = controls().CheckBox10;
    EXPECT_EQ(extentOf(time), QRect(time->mapToGlobal(QPoint(0, 0)), time->size()));
}

} // namespace
