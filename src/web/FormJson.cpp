// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Json.h"
#include "PageJson.h"
#include "core/ApplicationTitle.h"
#include "core/ResultsFileName.h"
#include "core/Writing.h"
#include "form/Controls.h"
#include "form/Presentation.h"
#include "form/Screens.h"

#include <cstdio>

namespace {

// Describes the whole form as one JSON object, from which the page builds its window and controls.
// formJson writes the window, the screens, the controls, the tab order and the start caption in
// turn, and the helpers above it each append one value or one key with its value to the same
// JsonWriter. Controls are referred to by number throughout, so the default buttons, the tab order
// and the starting focus can be matched with the "id" of a control. Translatable texts and the
// writing direction both come from the one translator passed in.
const char* kindName(ControlKind kind)
{
    switch (kind) {
    case ControlKind::Label: return "label";
    case ControlKind::Button: return "button";
    case ControlKind::BitButton: return "bitbutton";
    case ControlKind::CheckBox: return "checkbox";
    case ControlKind::RadioButton: return "radio";
    case ControlKind::Edit: return "edit";
    case ControlKind::Memo: return "memo";
    case ControlKind::Image: return "image";
    case ControlKind::StatusLine: return "statusline";
    case ControlKind::Alarm: return "alarm";
    }
    return "";
}

const char* glyphName(Glyph glyph)
{
    switch (glyph) {
    case Glyph::Ok: return "ok";
    case Glyph::Cancel: return "cancel";
    // Leaves the switch for the shared return, so a control without a glyph still sends a text and
    // not null.
    case Glyph::None: break;
    }
    return "";
}

void colour(JsonWriter& json, const look::Colour& c)
{
    // Exactly filled: the hash sign, two hex digits for each of three components and the
    // terminating zero make 8. Red 255, green 128 and blue 0 give #ff8000. A component above 255
    // would need a third digit, and snprintf would cut the end off.
    char hex[8];
    std::snprintf(hex, sizeof hex, "#%02x%02x%02x", c.red, c.green, c.blue);
    json.text(hex);
}

// Serves the window's font and each control's, so a key added here appears in both.
void font(JsonWriter& json, const look::FontLook& look)
{
    json.open('{');
    json.key("face");
    json.text(look.face);
    json.key("pixels");
    json.number(look.pixels);
    json.key("bold");
    json.boolean(look.bold);
    json.key("colour");
    colour(json, look.colour);
    json.close('}');
}

// The key is written even when there is no text, with null as its value, so the page can tell a
// missing text from an empty one. The translator is asked only when a text is present.
void optionalText(JsonWriter& json, const char* name, const std::optional<Translatable>& text,
                  const Translator& translate)
{
    json.key(name);
    if (text)
        json.text(translate(*text));
    else
        json.null();
}

void optionalColour(JsonWriter& json, const char* name, const std::optional<look::Colour>& c)
{
    json.key(name);
    if (c)
        colour(json, *c);
    else
        json.null();
}

// Every key is written for every kind of control, whether or not it matters to that kind, so the
// page finds the same set of keys in each object.
void control(JsonWriter& json, const ControlDescription& c, const Translator& translate)
{
    json.open('{');
    json.key("id");
    json.number(static_cast<long long>(c.id));
    json.key("name");
    json.text(c.name);
    json.key("kind");
    json.text(kindName(c.kind));
    json.key("bounds");
    json.open('[');
    const bool rightToLeft = writingOf(translate).rightToLeft;
    // The box depends on the writing direction: placedBox gets the flag, and the page receives its
    // result and not the description's own numbers.
    const Bounds box = placedBox(c, rightToLeft);
    // The array has no keys, so x, y, width, height is a fixed order that the reader relies on.
    for (const int value : {box.x, box.y, box.width, box.height}) {
        json.element();
        json.number(value);
    }
    json.close(']');
    json.key("font");
    font(json, c.font);
    optionalColour(json, "captionColour", captionColour(c));
    optionalColour(json, "background", backgroundColour(c));
    json.key("mirrored");
    // The kind is tested first, so drawnMirrored is asked about images only and every other
    // control reports false.
    json.boolean(c.kind == ControlKind::Image && drawnMirrored(c.id, rightToLeft));
    json.key("screen");
    // The value is a word or a number: "every", "none" or the number of the one screen. Each case
    // has to write exactly one value, since a key without one would break the JSON.
    switch (c.shown.on) {
    case Shown::On::EveryScreen: json.text("every"); break;
    case Shown::On::NoScreen: json.text("none"); break;
    case Shown::On::OneScreen: json.number(static_cast<long long>(c.shown.screen)); break;
    }
    json.key("showsAtStart");
    json.boolean(showsAtStart(c));
    json.key("text");
    json.text(startTextOf(c, translate));
    optionalText(json, "hint", c.hint, translate);
    optionalText(json, "accessibleName", c.accessibleName, translate);
    optionalText(json, "accessibleDescription", c.accessibleDescription, translate);
    json.key("tab");
    json.number(c.tab);
    json.key("centred");
    // Only centring is passed on; any other alignment comes out as false.
    json.boolean(c.align == Align::Centre);
    json.key("wordWrap");
    json.boolean(c.wordWrap);
    json.key("heldFullWidth");
    json.boolean(c.heldFullWidth);
    json.key("bottomLimit");
    json.number(c.bottomLimit);
    json.key("shrinksToWindow");
    json.boolean(c.shrinksToWindow);
    json.key("glyph");
    json.text(glyphName(c.glyph));
    json.key("enabled");
    json.boolean(c.enabled);
    json.key("maxLength");
    json.number(c.maxLength);
    json.close('}');
}

} // namespace

// The texts are translated during this call, so a translation added afterwards does not reach a
// form already written. quorvel_start therefore relies on all quorvel_add_translation calls having
// come before it.
std::string formJson(const Translator& translate, const Text& startCaption)
{
    JsonWriter json;
    json.open('{');
    const WindowDescription& window = windowDescription();
    json.key("window");
    json.open('{');
    json.key("name");
    json.text(window.name);
    json.key("width");
    json.number(window.width);
    json.key("height");
    json.number(window.height);
    json.key("colour");
    colour(json, window.colour);
    json.key("font");
    font(json, window.font);
    json.key("hint");
    json.text(translate(window.hint));
    json.key("cornerPicture");
    json.text(window.cornerPicture);
    json.key("statusLineForeColour");
    // Taken from the status line's settings, although it travels inside the window object.
    colour(json, statusLineSettings().innerFrame);
    json.key("rightToLeft");
    json.boolean(writingOf(translate).rightToLeft);
    json.key("digits");
    json.open('[');
    for (const Text& digit : writingOf(translate).digits) {
        json.element();
        // Digits go out as texts, because a digit outside ASCII takes several bytes in UTF-8 and
        // is no JSON number.
        json.text(digit);
    }
    json.close(']');
    json.key("focusAtStart");
    json.number(static_cast<long long>(kFocusAtStart));
    json.key("applicationTitle");
    json.text(kApplicationTitle);
    json.key("resultsFile");
    json.text(std::string(kResultsFileName));
    json.key("endedText");
    json.text(translate(window.ended));
    json.key("cannotStartText");
    json.text(translate(window.cannotStart));
    json.key("needsServingText");
    json.text(translate(window.needsServing));
    json.key("needsScriptsText");
    json.text(translate(window.needsScripts));
    json.key("descriptionText");
    json.text(translate(window.description));
    json.close('}');

    json.key("screens");
    json.open('[');
    // The entries carry no number or name of their own, so a screen is known only by its place in
    // the array. Changing the order of kAllScreens changes what the page reads.
    for (const Screen screen : kAllScreens) {
        const ScreenDescription& s = screenDescription(screen);
        json.element();
        json.open('{');
        json.key("defaultButton");
        // Null stands for no such button. Zero could not, since 0 is itself a valid control number
        // to control() in WebGame.cpp. Both arms return void, which lets the conditional stand as
        // a statement.
        s.defaultButton ? json.number(static_cast<long long>(*s.defaultButton)) : json.null();
        json.key("cancelButton");
        s.cancelButton ? json.number(static_cast<long long>(*s.cancelButton)) : json.null();
        json.close('}');
    }
    json.close(']');

    json.key("controls");
    json.open('[');
    for (const ControlDescription& c : formControls()) {
        json.element();
        control(json, c, translate);
    }
    json.close(']');

    json.key("tabOrder");
    json.open('[');
    for (const ControlId id : tabOrder()) {
        json.element();
        json.number(static_cast<long long>(id));
    }
    json.close(']');

    json.key("caption");
    // Written as given, without the translator: quorvel_start passes the caption that the shell
    // already reports.
    json.text(startCaption);
    json.close('}');
    return json.str();
}
