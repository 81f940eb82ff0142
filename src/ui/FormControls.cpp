// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The window's controls made from the form's description: each kind of control becomes the
// Qt widget that draws it, with the place, font, colours, caption, hint and Tab place the
// description gives.

#include "FormControls.h"

#include "Pictures.h"
#include "TForm1.h"
#include "form/Presentation.h"
#include "platform/Translation.h"

#include <QStyle>
#include <QFont>
#include <QGuiApplication>
#include <QPalette>
#include <QTextDocument>
#include <QTextOption>

namespace {

QColor colourOf(const look::Colour& colour)
{
    return QColor(colour.red, colour.green, colour.blue);
}

QRect rectOf(const Bounds& bounds)
{
    return QRect(bounds.x, bounds.y, bounds.width, bounds.height);
}

// A text of the window in the player's language.
QString translated(const Translatable& text)
{
    return QString::fromStdString(platform::translateText(text));
}

// The font, and the colour its caption is drawn in where the form gives one: without one a
// standard push button keeps the palette's button-text colour.
void applyFont(QWidget* control, const look::FontLook& look, std::optional<look::Colour> caption)
{
    control->setFont(fontOf(look));
    if (!caption)
        return;
    // A disabled control keeps the palette's greyed colour.
    QPalette palette = control->palette();
    for (const auto group : {QPalette::Active, QPalette::Inactive}) {
        for (const auto role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
            palette.setColor(group, role, colourOf(*caption));
    }
    control->setPalette(palette);
}

void applyFont(QWidget* control, const ControlDescription& described)
{
    applyFont(control, described.font, captionColour(described));
}

// A text control lays out its empty text as it is made, in the application's face, before
// it takes the form's: made in its own face, it loads no face the window does not show.
// (QGuiApplication's setter, not QApplication's: that one would also drop the platform's
// fonts for menus and tips and tell every widget the font had changed.)
template <typename Control>
Control* madeInFace(QWidget* form, const look::FontLook& look)
{
    const QFont applicationFont = QGuiApplication::font();
    QGuiApplication::setFont(fontOf(look));
    auto* control = new Control(form);
    QGuiApplication::setFont(applicationFont);
    return control;
}

TLabel* makeLabel(QWidget* form, const ControlDescription& control)
{
    auto* label = new TLabel(form);
    label->setGeometry(rectOf(control.bounds));
    applyFont(label, control);
    label->setAlignment((control.align == Align::Centre ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignTop);
    label->setWordWrap(control.wordWrap);
    label->setHeldFullWidth(control.heldFullWidth);
    label->setBottomLimit(control.bottomLimit);
    label->setShrinksToWindow(control.shrinksToWindow);
    label->setInitialCaption(startTextOf(control, platform::translateText));
    return label;
}

TMemo* makeMemo(QWidget* form, const ControlDescription& control)
{
    auto* memo = madeInFace<TMemo>(form, control.font);
    memo->setGeometry(rectOf(control.bounds));
    applyFont(memo, control);
    if (const auto background = backgroundColour(control)) {
        QPalette palette = memo->palette();
        palette.setColor(QPalette::Base, colourOf(*background));
        memo->setPalette(palette);
    }
    memo->setReadOnly(true);
    memo->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    memo->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    memo->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Written right to left, each line of the help is a right-to-left paragraph, and starts at
    // the right edge: the plain-text field takes its alignment as it is, never mirrored.
    QTextOption paragraphs = memo->document()->defaultTextOption();
    paragraphs.setTextDirection(form->layoutDirection());
    paragraphs.setAlignment(QStyle::visualAlignment(form->layoutDirection(), Qt::AlignLeft));
    memo->document()->setDefaultTextOption(paragraphs);
    memo->setPlainText(QString::fromStdString(startTextOf(control, platform::translateText)));
    memo->moveCursor(QTextCursor::Start);
    return memo;
}

QWidget* makeWindowed(QWidget* form, const ControlDescription& control)
{
    switch (control.kind) {
    case ControlKind::Button: {
        auto* button = new TButton(form);
        applyFont(button, control);
        button->setText(translated(control.caption));
        return button;
    }
    case ControlKind::BitButton: {
        auto* button = new TBitBtn(control.glyph == Glyph::Cancel ? TBitBtn::Kind::Cancel : TBitBtn::Kind::Ok, form);
        applyFont(button, control);
        button->setText(translated(control.caption));
        return button;
    }
    case ControlKind::CheckBox: {
        auto* box = new TCheckBox(form);
        applyFont(box, control);
        box->setText(translated(control.caption));
        return box;
    }
    case ControlKind::RadioButton: {
        auto* button = new TRadioButton(form);
        applyFont(button, control);
        button->setText(translated(control.caption));
        return button;
    }
    case ControlKind::Edit: {
        auto* edit = madeInFace<TEdit>(form, control.font);
        applyFont(edit, control);
        if (control.maxLength > 0)
            edit->setMaxLength(control.maxLength);
        return edit;
    }
    case ControlKind::Image: {
        auto* image = new TImage(form);
        image->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        return image;
    }
    case ControlKind::Label:
    case ControlKind::Memo:
    case ControlKind::StatusLine:
    case ControlKind::Alarm:
        break;
    }
    return nullptr;
}

} // namespace

QFont fontOf(const look::FontLook& look)
{
    QFont font;
    font.setFamilies(platform::faceFamilies(look.face));
    font.setPixelSize(look.pixels);
    font.setBold(look.bold);
    return font;
}

QWidget* TForm1::createControl(const ControlDescription& described)
{
    ControlDescription control = described;
    control.bounds = placedBox(described, m_writing.rightToLeft);
    QWidget* made = nullptr;
    switch (control.kind) {
    case ControlKind::Label:
        made = makeLabel(this, control);
        break;
    case ControlKind::Memo:
        made = makeMemo(this, control);
        break;
    case ControlKind::StatusLine: {
        auto* line = new TNStatusLine(this, m_services.clock, m_services.makeTicker);
        const StatusLineSettings& settings = statusLineSettings();
        line->setShowDate(settings.showDate);
        line->setiForeColor(colourOf(settings.innerFrame));
        line->setColor(colourOf(settings.colour));
        applyFont(line, control);
        line->setDigits(m_writing);
        made = line;
        break;
    }
    case ControlKind::Alarm: {
        Alarm1 = new TAlarm(this, m_services.clock, m_services.makeTicker);
        Alarm1->setObjectName(QString::fromLatin1(control.name));
        const AlarmSettings& settings = alarmSettings();
        Alarm1->setEnabled(settings.enabled);
        Alarm1->setHour(settings.hour);
        Alarm1->setMinute(settings.minute);
        Alarm1->setSecond(settings.second);
        Alarm1->AmPm = settings.pm ? TAmPm::pm : TAmPm::am;
        return nullptr;
    }
    default:
        made = makeWindowed(this, control);
        made->setGeometry(rectOf(control.bounds));
        break;
    }
    made->setObjectName(QString::fromLatin1(control.name));
    made->setEnabled(control.enabled);
    // The hint shows on the status line and is the control's accessible description.
    if (control.hint) {
        made->setStatusTip(translated(*control.hint));
        made->setAccessibleDescription(translated(*control.hint));
    }
    if (control.accessibleName)
        made->setAccessibleName(translated(*control.accessibleName));
    if (control.accessibleDescription)
        made->setAccessibleDescription(translated(*control.accessibleDescription));
    return made;
}

namespace {

// The screen a control is made with: its own, or the title screen for those that every
// screen shows and for the components, which are there from the start.
Screen screenMadeWith(const ControlDescription& control)
{
    return control.shown.on == Shown::On::OneScreen ? control.shown.screen : Screen::Title;
}

} // namespace

void TForm1::createStartControls()
{
    createScreenControls(Screen::Title);
    // The title screen shows with the window.
    for (const ControlDescription& control : formControls()) {
        if (QWidget* made = madeWidget(control.id); made && showsAtStart(control))
            made->show();
    }
}

void TForm1::createScreenControls(Screen screen)
{
    const auto at = static_cast<std::size_t>(screen);
    if (m_screenMade[at])
        return;
    m_screenMade[at] = true;
    for (const ControlDescription& control : formControls()) {
        if (screenMadeWith(control) != screen)
            continue;
        QWidget* widget = createControl(control);
        m_widgets[static_cast<std::size_t>(control.id)] = widget;
        if (widget)
            fitIn(control.id, widget);
    }
    for (const ControlId control : ::screenControls(screen))
        m_screenWidgets[at].push_back(madeWidget(control));
    // A default button draws the platform's default frame.
    if (const auto defaultButton = screenDescription(screen).defaultButton)
        static_cast<QPushButton*>(madeWidget(*defaultButton))->setDefault(true);
    chainTabOrder();
    bindNames([this](ControlId id) { return madeWidget(id); });
}

void TForm1::createEveryControl()
{
    for (const Screen screen : kAllScreens)
        createScreenControls(screen);
}

QWidget* TForm1::widget(ControlId control)
{
    if (QWidget* made = madeWidget(control))
        return made;
    createScreenControls(screenMadeWith(controlDescription(control)));
    return madeWidget(control);
}

const FormControls& TForm1::controls() const
{
    // Making the controls not yet needed changes nothing anybody sees: they are made hidden.
    const_cast<TForm1*>(this)->createEveryControl();
    return *this;
}

const std::vector<QWidget*>& TForm1::screenControls(Screen screen) const
{
    const_cast<TForm1*>(this)->createScreenControls(screen);
    return m_screenWidgets.at(static_cast<std::size_t>(screen));
}

void TForm1::fitIn(ControlId id, QWidget* made)
{
    // Made hidden: its screen shows it when the game says so. (A child made after its window
    // is shown stays hidden anyway; one made before would show with it.)
    made->hide();
    // Later controls of the form lie above earlier ones, whenever each was made.
    for (std::size_t above = static_cast<std::size_t>(id) + 1; above < m_widgets.size(); ++above) {
        if (m_widgets[above]) {
            made->stackUnder(m_widgets[above]);
            break;
        }
    }
    // Keys are routed in one place, whichever control holds the focus.
    made->installEventFilter(this);
    for (QWidget* part : made->findChildren<QWidget*>())
        part->installEventFilter(this);
    bindEvents(id, made);
}

void TForm1::chainTabOrder()
{
    QWidget* previous = nullptr;
    for (const ControlId control : tabOrder()) {
        QWidget* next = madeWidget(control);
        if (!next)
            continue;
        if (previous)
            QWidget::setTabOrder(previous, next);
        previous = next;
    }
}

void TForm1::showPicturesForScreen()
{
    const CornerPictures pictures = cornerPictures(windowDescription().cornerPicture, devicePixelRatioF());
    for (TImage* image : {Image1, Image2}) {
        const bool mirrored = drawnMirrored(*controlOf(image), m_writing.rightToLeft);
        image->setPixmap(mirrored ? pictures.right : pictures.left);
    }
}

void FormControls::bindNames(const std::function<QWidget*(ControlId)>& widget)
{
    const auto as = [&widget]<class Control>(Control*& name, ControlId id) { name = static_cast<Control*>(widget(id)); };
    as(Image1, ControlId::Image1);
    as(Image2, ControlId::Image2);
    as(Label1, ControlId::Label1);
    as(Label2, ControlId::Label2);
    as(OmbLine, ControlId::OmbLine);
    as(Start, ControlId::Start);
    as(HlpBtn, ControlId::HlpBtn);
    as(Quit, ControlId::Quit);
    as(Memo1, ControlId::Memo1);
    as(ClsHlp, ControlId::ClsHlp);
    as(Label3, ControlId::Label3);
    as(Label4, ControlId::Label4);
    as(Label5, ControlId::Label5);
    as(Subject, ControlId::Subject);
    as(CheckBox1, ControlId::CheckBox1);
    as(CheckBox2, ControlId::CheckBox2);
    as(CheckBox3, ControlId::CheckBox3);
    as(CheckBox4, ControlId::CheckBox4);
    as(SubBtn, ControlId::SubBtn);
    as(Number, ControlId::Number);
    as(RadioButton1, ControlId::RadioButton1);
    as(RadioButton2, ControlId::RadioButton2);
    as(RadioButton6, ControlId::RadioButton6);
    as(RadioButton3, ControlId::RadioButton3);
    as(RadioButton4, ControlId::RadioButton4);
    as(RadioButton5, ControlId::RadioButton5);
    as(ONum, ControlId::ONum);
    as(NumBtn, ControlId::NumBtn);
    as(Time, ControlId::Time);
    as(CheckBox5, ControlId::CheckBox5);
    as(CheckBox6, ControlId::CheckBox6);
    as(CheckBox7, ControlId::CheckBox7);
    as(CheckBox8, ControlId::CheckBox8);
    as(CheckBox9, ControlId::CheckBox9);
    as(CheckBox10, ControlId::CheckBox10);
    as(TimeBtn, ControlId::TimeBtn);
    as(Prob, ControlId::Prob);
    as(Label6, ControlId::Label6);
    as(Crt, ControlId::Crt);
    as(Wrn, ControlId::Wrn);
    as(Scr, ControlId::Scr);
    as(Grd, ControlId::Grd);
    as(NoBtn, ControlId::NoBtn);
    as(ExtBtn, ControlId::ExtBtn);
    as(CorAns, ControlId::CorAns);
    as(WrnAns, ControlId::WrnAns);
    as(ScrAns, ControlId::ScrAns);
    as(GrdAns, ControlId::GrdAns);
    as(ResName, ControlId::ResName);
    as(PrtBtn, ControlId::PrtBtn);
    as(ResBtn, ControlId::ResBtn);
    as(Label7, ControlId::Label7);
    as(BitBtn3, ControlId::BitBtn3);
    as(NStatusLine1, ControlId::NStatusLine1);
}
