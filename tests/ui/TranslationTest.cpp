// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The window in each language: every caption, label and button text of the nine screens
// has the room it needs, and nothing runs past the window or into its neighbour. The
// screens are kept as pictures (QUORVEL_ARTEFACTS) for a person to look at.

#include "game/Scoring.h"
#include "support/FormFixture.h"

#include <QCheckBox>
#include <QDir>
#include <QFontMetrics>
#include <QRadioButton>
#include <QStyle>
#include <QTranslator>

#include <cstdlib>

namespace {

class InLanguage : public FormFixture, public ::testing::WithParamInterface<const char*> {
public:
    void SetUp() override
    {
        const QString language = QString::fromLatin1(GetParam());
        if (language != QLatin1String("en")) {
            ASSERT_TRUE(m_translator.load(QStringLiteral(":/quorvel/translations/quorvel_") + language));
            QCoreApplication::installTranslator(&m_translator);
        }
        FormFixture::SetUp();
    }
    void TearDown() override
    {
        FormFixture::TearDown();
        QCoreApplication::removeTranslator(&m_translator);
    }

    // Every text of the screen now showing, against the room it has.
    void expectEveryTextFits(const std::string& screen)
    {
        QApplication::processEvents();
        keepPicture(screen);
        for (QWidget* control : form->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
            if (control->isHidden() || control == form->controls().NStatusLine1 || control == form->controls().NoBtn)
                continue; // the send button lies hidden behind Exit by design
            SCOPED_TRACE(screen + " " + control->objectName().toStdString());
            const QRect box = control->geometry();
            EXPECT_LE(box.right(), form->width()) << "runs past the window";
            const QFontMetrics metrics(control->font());
            if (auto* label = qobject_cast<TLabel*>(control)) {
                if (label == form->controls().Image1 || label == form->controls().Image2 || label->text().isEmpty())
                    continue;
                if (label->wordWrap()) {
                    EXPECT_LE(label->heightForWidth(box.width()), box.height()) << "wrapped lines are cut off";
                } else {
                    EXPECT_LE(metrics.horizontalAdvance(label->text()), box.width()) << "text is cut off";
                }
            } else if (auto* check = qobject_cast<QAbstractButton*>(control);
                       check && (qobject_cast<QCheckBox*>(check) || qobject_cast<QRadioButton*>(check))) {
                const int indicator = control->style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, control)
                                      + control->style()->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, control);
                EXPECT_LE(indicator + metrics.horizontalAdvance(check->text()), box.width()) << "text is cut off";
            } else if (auto* button = qobject_cast<QPushButton*>(control)) {
                const int icon = button->icon().isNull() ? 0 : button->iconSize().width() + 4;
                EXPECT_LE(icon + metrics.horizontalAdvance(button->text()) + 8, box.width()) << "caption is cut off";
            }
        }
    }

    // Labels in one row must not run into each other.
    void expectInOrder(std::initializer_list<QWidget*> row, int rightEdge)
    {
        QWidget* previous = nullptr;
        for (QWidget* control : row) {
            if (previous) {
                EXPECT_LE(previous->geometry().right(), control->x()) << previous->objectName().toStdString();
            }
            previous = control;
        }
        EXPECT_LE(previous->geometry().right(), rightEdge) << previous->objectName().toStdString();
    }

    void keepPicture(const std::string& screen)
    {
        const char* folder = std::getenv("QUORVEL_ARTEFACTS");
        if (!folder)
            return;
        QDir().mkpath(QString::fromLocal8Bit(folder));
        form->grab().save(QString::fromLocal8Bit(folder) + QStringLiteral("/screen-%1-%2.png")
                                                               .arg(QString::fromLatin1(GetParam()),
                                                                    QString::fromStdString(screen)));
    }

private:
    QTranslator m_translator;
};

TEST_P(InLanguage, everyScreenShowsEveryTextWhole)
{
    expectEveryTextFits("1-title");
    click(form->controls().HlpBtn);
    expectEveryTextFits("2-help");
    click(form->controls().ClsHlp);
    goToNameScreen();
    type("maximilian wolf\r"); // fifteen characters, the longest name
    ASSERT_EQ(form->currentScreen(), Screen::Subjects);
    type("");
    expectEveryTextFits("4-subjects");
    click(form->controls().CheckBox1);
    click(form->controls().SubBtn);
    expectEveryTextFits("5-range");
    click(form->controls().RadioButton5);
    click(form->controls().ONum);
    type("20");
    click(form->controls().NumBtn);
    expectEveryTextFits("6-time");
    click(form->controls().CheckBox10);
    click(form->controls().TimeBtn);
    for (int i = 0; i < 9; ++i)
        type("99999\r"); // wrong: the widest counts and the lowest grade
    type(QString::number(expectedAnswer()) + "\r");
    type("88888");
    expectEveryTextFits("7-quiz");
    expectInOrder({form->controls().Crt, form->controls().Wrn}, form->controls().ExtBtn->x());
    expectInOrder({form->controls().Scr, form->controls().Grd}, form->width());
    press(Qt::Key_Escape);
    expectEveryTextFits("8-results");
    expectInOrder({form->controls().CorAns, form->controls().WrnAns}, form->width());
    expectInOrder({form->controls().ScrAns, form->controls().GrdAns}, form->width());
    EXPECT_LE(form->controls().ResName->geometry().bottom(), form->controls().ResBtn->y()) << "the grade message runs into the buttons";
    press(Qt::Key_Return);
    expectEveryTextFits("9-closing");
    EXPECT_LE(form->controls().Label7->geometry().bottom(), form->controls().BitBtn3->y()) << "the closing text runs into its button";
}

TEST_P(InLanguage, theNameScreenShowsItsTextsWhole)
{
    goToNameScreen();
    type("maximilian wolf");
    expectEveryTextFits("3-name");
}

INSTANTIATE_TEST_SUITE_P(Languages, InLanguage, ::testing::Values("en", "de", "fr", "es"),
                         [](const auto& info) { return std::string(info.param); });

} // namespace
