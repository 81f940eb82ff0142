// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The window in each language: every caption, label and button text of the nine screens
// has the room it needs, and nothing runs past the window or into its neighbour. The
// screens are kept as pictures (QUORVEL_ARTEFACTS) for a person to look at. A translator
// checks a draft without building: QUORVEL_TRANSLATIONS names a folder of .qm files
// (lrelease quorvel_xx.ts -qm FOLDER/quorvel_xx.qm) that stand in for the built-in ones.

#include "core/Writing.h"
#include "form/HelpText.h"
#include "core/MessageBoxTexts.h"
#include "game/Messages.h"
#include "game/Scoring.h"
#include "game/Totals.h"
#include "platform/Translation.h"
#include "results/GradeMessages.h"
#include "support/Faces.h"
#include "support/FormFixture.h"
#include "ui/Controls.h"

#include <algorithm>

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLibraryInfo>
#include <QMenu>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QGlyphRun>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextCursor>
#include <QImage>
#include <QPushButton>
#include <QRawFont>
#include <QTextLayout>
#include <QRadioButton>
#include <QStyle>
#include <QTranslator>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <memory>
#include <optional>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

namespace {

// English, the languages the build carries (the build's language list, handed in as
// "de,fr,..."), and any draft in QUORVEL_TRANSLATIONS that is not among them yet.
std::vector<std::string> languagesToCheck()
{
    std::vector<std::string> languages{"en"};
    std::istringstream built(QUORVEL_LANGUAGE_LIST);
    for (std::string language; std::getline(built, language, ',');)
        languages.push_back(language);
    if (const char* drafts = std::getenv("QUORVEL_TRANSLATIONS")) {
        std::error_code error;
        for (const auto& entry : std::filesystem::directory_iterator(drafts, error)) {
            const std::string file = entry.path().filename().string();
            const std::string prefix = "quorvel_", suffix = ".qm";
            if (file.size() <= prefix.size() + suffix.size() || !file.starts_with(prefix) || !file.ends_with(suffix))
                continue;
            const std::string language = file.substr(prefix.size(), file.size() - prefix.size() - suffix.size());
            if (std::ranges::find(languages, language) == languages.end())
                languages.push_back(language);
        }
    }
    return languages;
}

class InLanguage : public FormFixture, public ::testing::WithParamInterface<std::string> {
public:
    void SetUp() override
    {
        const QString language = QString::fromStdString(GetParam());
        SKIP_WITHOUT_THE_WINDOWS_FACES();
        if (const auto script = scriptOf(GetParam()); script && !anyFaceHas(*script))
            GTEST_SKIP() << "no font with " << script->name << " (the package recommends " << script->package << ")";
        if (language != QLatin1String("en")) {
            const QString drafts = qEnvironmentVariable("QUORVEL_TRANSLATIONS");
            const QString folder = drafts.isEmpty() ? QStringLiteral(":/quorvel/translations") : drafts;
            ASSERT_TRUE(m_translator.load(folder + QStringLiteral("/quorvel_") + language));
            QCoreApplication::installTranslator(&m_translator);
            platform::setCurrentLanguage(GetParam());
        }
        FormFixture::SetUp();
    }
    void TearDown() override
    {
        FormFixture::TearDown();
        QCoreApplication::removeTranslator(&m_translator);
        platform::setCurrentLanguage({});
    }

    // A language whose script the usual faces lack is measured in a face that has it, as the
    // player sees it; without one the test cannot measure it.
    // Qt knows no Ethiopic writing system: such a script is looked for by one of its letters.
    struct Script {
        QFontDatabase::WritingSystem system;
        const char* name;
        const char* package;
        char32_t letter = 0;
    };
    static std::optional<Script> scriptOf(const std::string& language)
    {
        static const std::map<std::string, Script> scripts = {
            {"zh_CN", {QFontDatabase::SimplifiedChinese, "Chinese characters", "fonts-wqy-microhei"}},
            {"ja", {QFontDatabase::Japanese, "Japanese characters", "fonts-wqy-microhei"}},
            {"ko", {QFontDatabase::Korean, "Hangul", "fonts-nanum"}},
            {"hi", {QFontDatabase::Devanagari, "Devanagari", "fonts-noto-ui-core"}},
            {"mr", {QFontDatabase::Devanagari, "Devanagari", "fonts-noto-ui-core"}},
            {"bn", {QFontDatabase::Bengali, "Bengali", "fonts-noto-ui-core"}},
            {"ar", {QFontDatabase::Arabic, "Arabic", "fonts-noto-ui-core"}},
            {"fa", {QFontDatabase::Arabic, "Arabic", "fonts-noto-ui-core"}},
            {"ur", {QFontDatabase::Arabic, "Arabic", "fonts-noto-ui-core"}},
            {"he", {QFontDatabase::Hebrew, "Hebrew", "fonts-freefont-ttf"}},
            {"th", {QFontDatabase::Thai, "Thai", "fonts-noto-ui-core"}},
            {"ta", {QFontDatabase::Tamil, "Tamil", "fonts-noto-ui-core"}},
            {"am", {QFontDatabase::Any, "Ethiopic", "fonts-sil-abyssinica", U'\u12A0'}},
        };
        const auto found = scripts.find(language);
        return found == scripts.end() ? std::nullopt : std::optional<Script>(found->second);
    }
    static bool anyFaceHas(const Script& script)
    {
        if (!script.letter)
            return !QFontDatabase::families(script.system).isEmpty();
        const QStringList families = QFontDatabase::families();
        return std::any_of(families.begin(), families.end(), [&](const QString& family) {
            return QFontMetrics(QFont(family)).inFontUcs4(script.letter);
        });
    }

    // Where a control is in reading order: mirrored back in a window written right to left,
    // so that one set of checks reads "before" and "after" in either direction.
    QRect logical(const QWidget* control) const
    {
        const QRect g = control->geometry();
        if (!form->isRightToLeft())
            return g;
        return {form->width() - g.x() - g.width(), g.y(), g.width(), g.height()};
    }

    // Every text of the screen now showing, against the room it has.
    void expectEveryTextFits(const std::string& screen)
    {
        QApplication::processEvents();
        keepPicture(screen);
        for (QWidget* control : form->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
            if (control->isHidden() || control == form->controls().NStatusLine1 || control == form->controls().NoBtn)
                continue; // the send button lies hidden behind Exit on purpose
            SCOPED_TRACE(screen + " " + control->objectName().toStdString());
            const QRect box = logical(control);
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
                // The accents of capitals and marks stacked above letters, on the first line, stay
                // inside the label.
                const QString firstLine = label->text().section(QLatin1Char('\n'), 0, 0);
                EXPECT_GE(label->contentsRect().top() + metrics.ascent() - inkAboveAscent(firstLine, label->font()), 0)
                    << "the tops of the letters are cut off";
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
                EXPECT_LE(logical(previous).right(), logical(control).x()) << previous->objectName().toStdString();
            }
            previous = control;
        }
        EXPECT_LE(logical(previous).right(), rightEdge) << previous->objectName().toStdString();
    }

    void keepPicture(const std::string& screen)
    {
        const char* folder = std::getenv("QUORVEL_ARTEFACTS");
        if (!folder)
            return;
        QDir().mkpath(QString::fromLocal8Bit(folder));
        form->grab().save(QString::fromLocal8Bit(folder) + QStringLiteral("/screen-%1-%2.png")
                                                               .arg(QString::fromStdString(GetParam()),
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
    expectInOrder({form->controls().Crt, form->controls().Wrn}, logical(form->controls().ExtBtn).x());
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

// Real names of fifteen characters that take the most room in their scripts, and names with
// marks stacked above their letters: what the grade message and the name screen must hold.
const std::vector<std::string> kWidestNames = {
    "Maximilian Wolf", "Mohammed Hamdan", "MAXIMILIAN WOLF", "Władysław Mądry", "Мария Шмыгалёва",
    "Nguyễn Thị Minh", "Ağaoğlu Şükrü", "عبد الرحمن محمد", "אברהם בן דוד לוי", "लक्ष्मीनारायण",
    "স্বর্ণলতা চৌধুরী", "สมศักดิ์ ศรีสุข", "ชนิดา น้ำใจดี", "欧阳娜娜", "たかはし さくらこ", "남궁 민수",
};

// The widest totals a game can show (a hundred answers, a score of 100 %, every grade) and
// every grade message with the longest name keep to their room on the quiz and results
// screens, whatever a game happens to reach.
TEST_P(InLanguage, theWidestTotalsAndEveryGradeMessageFit)
{
    const auto width = [](const QWidget* label, const Text& text) {
        return QFontMetrics(label->font()).horizontalAdvance(QString::fromStdString(text));
    };
    const FormControls& c = controls();
    for (const char* grade : {"N", "F ", "D-", "D ", "D+", "C-", "C ", "C+", "B-", "B ", "B+", "A-", "A ", "A+"}) {
        SCOPED_TRACE(grade);
        TSessionState widest{};
        widest.CorrectCount = 100;
        widest.WrongCount = 100;
        widest.Score = 100;
        widest.Grade = grade;
        const TotalsCaptions quiz = totalsCaptions(widest, totalsFormats(TotalsWording::Running), platform::translateText);
        EXPECT_LE(logical(c.Crt).x() + width(c.Crt, quiz.correct), logical(c.Wrn).x()) << quiz.correct;
        EXPECT_LE(logical(c.Wrn).x() + width(c.Wrn, quiz.wrong), logical(c.ExtBtn).x()) << quiz.wrong;
        EXPECT_LE(logical(c.Scr).x() + width(c.Scr, quiz.score), logical(c.Grd).x()) << quiz.score;
        EXPECT_LE(logical(c.Grd).x() + width(c.Grd, quiz.grade), form->width()) << quiz.grade;
        const TotalsCaptions results = totalsCaptions(widest, totalsFormats(TotalsWording::Final), platform::translateText);
        EXPECT_LE(logical(c.CorAns).x() + width(c.CorAns, results.correct), logical(c.WrnAns).x()) << results.correct;
        EXPECT_LE(logical(c.WrnAns).x() + width(c.WrnAns, results.wrong), form->width()) << results.wrong;
        EXPECT_LE(logical(c.ScrAns).x() + width(c.ScrAns, results.score), logical(c.GrdAns).x()) << results.score;
        EXPECT_LE(logical(c.GrdAns).x() + width(c.GrdAns, results.grade), form->width()) << results.grade;
        // Whole, between the totals and the buttons, with the widest names: two lines at most.
        for (const std::string& name : kWidestNames) {
            const auto message = gradeMessage(grade, isolatedIn(name, writingOf(platform::translateText)),
                                              platform::translateText);
            if (!message)
                continue;
            c.ResName->setLabelWidth(kGradeMessageWidth);
            c.ResName->setCaption(*message);
            EXPECT_LE(c.ResName->heightForWidth(c.ResName->width()), c.ResName->height()) << "cut off: " << *message;
            EXPECT_LE(c.ResName->geometry().bottom(), c.ResBtn->y()) << "runs into the buttons: " << *message;
            EXPECT_GT(c.ResName->y(), std::max(c.ScrAns->geometry().bottom(), c.GrdAns->geometry().bottom()))
                << "runs into the score: " << *message;
        }
    }
}

TEST_P(InLanguage, everyHintFitsTheStatusLine)
{
    const TNStatusLine* line = controls().NStatusLine1;
    const QFontMetrics metrics(line->MessagePanel->font());
    const int room = line->MessagePanel->contentsRect().width();
    std::vector<const QWidget*> withHints{form.get()};
    for (const QWidget* control : form->findChildren<QWidget*>())
        withHints.push_back(control);
    for (const QWidget* control : withHints) {
        if (!control->statusTip().isEmpty()) {
            EXPECT_LE(metrics.horizontalAdvance(control->statusTip()), room)
                << control->objectName().toStdString() << ": " << control->statusTip().toStdString();
        }
    }
}

TEST_P(InLanguage, theNameScreenShowsItsTextsWhole)
{
    goToNameScreen();
    type("maximilian wolf");
    expectEveryTextFits("3-name");
    // The widest names of each script, and names with stacked marks, stay in the window.
    for (const std::string& name : kWidestNames) {
        SCOPED_TRACE(name);
        for (int k = 0; k < 16; ++k)
            press(Qt::Key_Backspace);
        type(QString::fromStdString(name));
        expectEveryTextFits("3-name");
    }
}

// The help's lines start where the language's writing starts: at the right edge of the field
// in a language written right to left, at the left edge otherwise. Its shortest line shows it.
TEST_P(InLanguage, theHelpsLinesStartAtTheSideItsWritingStartsFrom)
{
    click(form->controls().HlpBtn);
    QPlainTextEdit* memo = form->controls().Memo1;
    QApplication::processEvents();
    const QImage drawn = memo->viewport()->grab().toImage();
    const QRgb base = memo->palette().color(QPalette::Base).rgb();
    // From the leftmost to the rightmost pixel drawn on a line of the field.
    const auto extentOf = [&](const QTextBlock& block) {
        const QRect line = memo->cursorRect(QTextCursor(block));
        int left = drawn.width(), right = -1;
        for (int y = std::max(line.top(), 0); y <= std::min(line.bottom(), drawn.height() - 1); ++y) {
            for (int x = 0; x < drawn.width(); ++x) {
                if (drawn.pixel(x, y) != base) {
                    left = std::min(left, x);
                    right = std::max(right, x);
                }
            }
        }
        return std::pair{left, right};
    };
    std::pair shortest{0, drawn.width()};
    for (QTextBlock block = memo->document()->begin(); block.isValid(); block = block.next()) {
        if (block.text().trimmed().isEmpty() || block.layout()->lineCount() != 1 ||
            memo->cursorRect(QTextCursor(block)).bottom() >= drawn.height())
            continue;
        const auto extent = extentOf(block);
        if (extent.second >= 0 && extent.second - extent.first < shortest.second - shortest.first)
            shortest = extent;
    }
    const auto [left, right] = shortest;
    ASSERT_LT(right - left, drawn.width() * 3 / 4) << "every line fills the field: no side to tell";
    if (form->isRightToLeft())
        EXPECT_GT(left, drawn.width() - right) << "a line starts at the left edge: " << left << ".." << right;
    else
        EXPECT_LT(left, drawn.width() - right) << "a line starts at the right edge: " << left << ".." << right;
}

// A language whose script has faces of its own is drawn in them, where they are installed:
// the faces its readers know (Korean in Nanum Gothic, not the Chinese face).
TEST_P(InLanguage, itsScriptIsDrawnInItsOwnFace)
{
    static const std::map<std::string, QString> own = {
        {"ko", QStringLiteral("NanumGothic")}, {"ja", QStringLiteral("IPAPGothic")},
        {"hi", QStringLiteral("Noto Sans Devanagari UI")}, {"bn", QStringLiteral("Noto Sans Bengali UI")},
        {"ar", QStringLiteral("Noto Sans Arabic UI")}, {"zh_CN", QStringLiteral("WenQuanYi Micro Hei")},
        {"mr", QStringLiteral("Noto Sans Devanagari UI")}, {"fa", QStringLiteral("Noto Sans Arabic UI")},
        {"ur", QStringLiteral("Noto Naskh Arabic UI")}, {"th", QStringLiteral("Noto Sans Thai UI")},
        {"ta", QStringLiteral("Noto Sans Tamil UI")}, {"am", QStringLiteral("Abyssinica SIL")},
    };
    const auto face = own.find(GetParam());
    if (face == own.end())
        GTEST_SKIP() << "drawn in the window's own faces";
    if (!QFontDatabase::hasFamily(face->second))
        GTEST_SKIP() << face->second.toStdString() << " is not installed";
    const QPushButton* start = form->controls().Start;
    QTextLayout layout(start->text(), start->font());
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    QStringList drawnIn;
    for (const QGlyphRun& run : layout.glyphRuns())
        drawnIn << run.rawFont().familyName();
    EXPECT_TRUE(drawnIn.contains(face->second)) << start->text().toStdString() << " is drawn in "
                                                << drawnIn.join(QStringLiteral(", ")).toStdString();
}

// A text that asks the player to click a box's button names it as the box shows it, and the
// box shows the word Qt's own dialogs use in the language, where Qt speaks it.
TEST_P(InLanguage, textsNameTheBoxButtonAsTheBoxShowsIt)
{
    const Text button = platform::translateText(messages::kBoxButton);
    QTranslator qt;
    if (GetParam() != "en" &&
        qt.load(QStringLiteral("qtbase_") + QString::fromStdString(GetParam()), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        const QString qtWord = qt.translate("QPlatformTheme", "OK");
        if (!qtWord.isEmpty()) {
            EXPECT_EQ(button, qtWord.toStdString()) << "Qt's own box button";
        }
    }
    EXPECT_NE(platform::translateText(messages::kReady).find(button), std::string::npos)
        << platform::translateText(messages::kReady);
    // The help's step that starts the quiz names the box that tells the session is about to
    // start; the help writes the names of buttons in capitals ("[ACEPTAR]"), as the English
    // writes "[OK]".
    const auto startsTheQuiz = std::find_if(helpLines().begin(), helpLines().end(), [](const Translatable& line) {
        return std::string_view(line.english).find("When you click [OK], the game") != std::string_view::npos;
    });
    ASSERT_NE(startsTheQuiz, helpLines().end());
    const QString line = QString::fromStdString(platform::translateText(*startsTheQuiz) +
                                                platform::translateText(*std::next(startsTheQuiz)));
    EXPECT_TRUE(line.toCaseFolded().contains(QString::fromStdString(button).toCaseFolded())) << line.toStdString();
}

// The number field's menu, Qt's own texts, is in the language too: Qt's translation where
// Qt has the language, the game's own where it does not (Hindi, Bengali, Indonesian, Swahili,
// Vietnamese and others); the menu the window makes shows it. A new language's draft brings
// its own (qt_xx.qm beside quorvel_xx.qm).
TEST_P(InLanguage, theNumberFieldsMenuIsInTheLanguage)
{
    if (GetParam() == "en")
        GTEST_SKIP() << "English is Qt's own";
    const QString language = QString::fromStdString(GetParam());
    const bool gameCarriesThem = QFile::exists(QStringLiteral(":/quorvel/qt/qt_%1.qm").arg(language));
    const bool qtHasThem = QFile::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) +
                                         QStringLiteral("/qtbase_%1.qm").arg(language));
    const QString drafts = qEnvironmentVariable("QUORVEL_TRANSLATIONS");
    const QString draft = drafts + QStringLiteral("/qt_%1.qm").arg(language);
    const bool draftCarriesThem = !drafts.isEmpty() && QFile::exists(draft);
    if (!gameCarriesThem && !qtHasThem && !draftCarriesThem) {
        const bool qtTranslationsInstalled =
            !QDir(QLibraryInfo::path(QLibraryInfo::TranslationsPath), QStringLiteral("qtbase_*.qm")).entryList().isEmpty();
        if (!qtTranslationsInstalled)
            GTEST_SKIP() << "Qt's translations (qt6-translations-l10n) are not installed";
        FAIL() << "neither Qt nor the game translates Qt's texts in " << GetParam();
    }
    QTranslator qt;
    ASSERT_TRUE(gameCarriesThem || qtHasThem ? platform::loadQtTexts(qt, QLocale(language)) : qt.load(draft));
    QCoreApplication::installTranslator(&qt);
    const std::unique_ptr<QMenu> menu(form->controls().ONum->createStandardContextMenu());
    QCoreApplication::removeTranslator(&qt);
    QStringList shown;
    for (const QAction* action : menu->actions()) {
        if (!action->isSeparator())
            shown << action->text().section(QLatin1Char('\t'), 0, 0);
    }
    ASSERT_EQ(shown.size(), 7) << shown.join(QLatin1Char('|')).toStdString();
    for (const char* english : {"&Undo", "&Redo", "Cu&t", "&Copy", "&Paste", "Delete", "Select All"})
        EXPECT_FALSE(shown.contains(QLatin1String(english))) << english << " stays English: " << shown.join(QLatin1Char('|')).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Languages, InLanguage,
                         ::testing::ValuesIn(languagesToCheck()),
                         [](const auto& info) { return info.param; });

} // namespace
