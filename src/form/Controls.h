// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Look.h"
#include "Screens.h"
#include "core/Translate.h"

#include <array>
#include <cstddef>
#include <optional>
#include <span>

// Every control and component of the window, in the order the window lays them on top of
// each other: later ones lie above earlier ones, so the question comes first, then the two
// pictures, the labels, the windowed controls, and the components.
enum class ControlId : std::size_t {
    Prob, Image1, Image2,
    Label1, Label2, OmbLine, Label3, Label4, Label5, Subject, Number, Time,
    Label6, Crt, Wrn, Scr, Grd, CorAns, WrnAns, ScrAns, GrdAns, ResName, Label7,
    Start, HlpBtn, Quit, Memo1, ClsHlp,
    CheckBox1, CheckBox2, CheckBox3, CheckBox4, SubBtn,
    RadioButton1, RadioButton2, RadioButton6, RadioButton3, RadioButton4, RadioButton5, ONum, NumBtn,
    CheckBox5, CheckBox6, CheckBox7, CheckBox8, CheckBox9, CheckBox10, TimeBtn,
    NoBtn, ExtBtn, PrtBtn, ResBtn, BitBtn3,
    NStatusLine1, Alarm1,
};
inline constexpr std::size_t kControlCount = static_cast<std::size_t>(ControlId::Alarm1) + 1;

enum class ControlKind {
    Label,
    Button,      // a push button, its caption in the system's button-text colour
    BitButton,   // a push button with a stock glyph, its caption in its font colour
    CheckBox,
    RadioButton,
    Edit,        // one line of typed text
    Memo,        // many lines of text, read-only here
    Image,
    StatusLine,  // the hint of the control under the pointer and the clock
    Alarm,       // no place on screen: the answer's deadline
};

// The stock glyph of a bitmap button: a check mark for the OK kind, a cross for Cancel.
enum class Glyph { None, Ok, Cancel };

// A rectangle of the window in its own pixels.
struct Bounds {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    bool operator==(const Bounds&) const = default;
    bool contains(const Bounds& inner) const
    {
        return inner.x >= x && inner.y >= y && inner.x + inner.width <= x + width
               && inner.y + inner.height <= y + height;
    }
};

// What a control shows before any handler has written to it.
enum class StartText {
    Caption,  // its caption, in the player's language
    OwnName,  // its own name (a label a handler fills before it ever shows)
    Empty,    // nothing (an echo of what is typed)
    HelpText, // the instructions (the help screen's field)
};

enum class Align { Left, Centre };

// Which screen shows a control: one of the nine, every one, or none (a component without a
// place on the screen).
struct Shown {
    enum class On { OneScreen, EveryScreen, NoScreen } on = On::OneScreen;
    Screen screen = Screen::Title;
};

struct ControlDescription {
    ControlId id;
    const char* name;
    ControlKind kind;
    Bounds bounds;
    look::FontLook font;
    Shown shown;
    StartText startText = StartText::Caption;
    Translatable caption{};
    std::optional<Translatable> hint{};           // on the status line; the accessible description
    std::optional<Translatable> accessibleName{}; // where the caption does not name it
    std::optional<Translatable> accessibleDescription{}; // where there is no hint to describe it
    int tab = 0;                                  // its place in the Tab order; 0 takes no part
    Align align = Align::Left;
    bool wordWrap = false;
    bool heldFullWidth = false; // a label that keeps the window's width whatever its text
    // A word-wrapping label that needs more lines than its box holds grows upwards from this
    // y (the controls below it) instead of running into them; 0: it grows downwards.
    int bottomLimit = 0;
    // A label whose text would run past the window's edge is drawn smaller until it fits.
    bool shrinksToWindow = false;
    Glyph glyph = Glyph::None;
    bool enabled = true;
    int maxLength = 0;          // of an edit field; 0 is no limit
};

// The whole table, in ControlId order.
std::span<const ControlDescription> formControls();
const ControlDescription& controlDescription(ControlId id);

// Whether the window shows the control when it opens on the title screen.
bool showsAtStart(const ControlDescription& control);
// The controls a screen shows besides those of every screen, in the window's order.
std::span<const ControlId> screenControls(Screen screen);
// Whether the screen shows the control, as one of its own or as one of every screen.
bool shownOn(ControlId id, Screen screen);
// The controls that take part in the Tab order, in that order.
std::span<const ControlId> tabOrder();
// The push buttons: a button or a bitmap button.
bool isPushButton(ControlId id);

// The window itself.
struct WindowDescription {
    const char* name;
    int width;
    int height;
    look::Colour colour;
    look::FontLook font; // the window's own font, which the help text and the send button use too
    Translatable hint;   // over the window itself and over controls without a hint of their own
    const char* cornerPicture; // the picture in the top left corner; its mirror in the top right
    look::Colour statusLineForeColour; // the status line's inner frame
    // What a window that stays open after the game says then (a page in a browser), and where
    // the game itself cannot start.
    Translatable ended;
    Translatable cannotStart;
    // What a page opened from a folder says, where the browser runs no game from one, and
    // what it says where the browser runs no scripts at all.
    Translatable needsServing;
    Translatable needsScripts;
    // What the page says of the game where a browser installs it as an application.
    Translatable description;
};
const WindowDescription& windowDescription();

// A box of the window as a language written right to left places it: as far from the right
// edge as the form puts it from the left. Applied twice it gives the box back.
Bounds mirrored(const Bounds& box);

// The grade message's label on the results screen takes the window's width less a border.
inline constexpr int kGradeMessageWidth = 473;
