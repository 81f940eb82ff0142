// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Json.h"
#include "PageJson.h"
#include "core/Overloaded.h"

namespace {

// Turns the effects of one event into the JSON text that the page reads. effectsJson opens the
// outer object and its array, then hands each effect to write, which adds one object through the
// same JsonWriter. That shared writer holds the growing text, so the order of calls is the order
// of the output: a key comes directly before its value, element before each array item, and each
// open needs its close. The effects keep the order they have in the vector.
long long idOf(ControlId control)
{
    return static_cast<long long>(control);
}

// These words are part of the format the page reads. An enumerator added to MessageKind needs its
// own case, or it falls through to the last return.
const char* boxKind(MessageKind kind)
{
    switch (kind) {
    case MessageKind::Error: return "error";
    case MessageKind::Information: return "information";
    case MessageKind::Custom: return "custom";
    }
    // Reached only by a value that no case names. It has to be a real string, because
    // JsonWriter::text takes a std::string_view, which must not be built from a null pointer.
    return "";
}

// Which keys follow "t" depends on the effect's type. std::visit needs a callable for every
// alternative of the variant, so a type added to Effect stops this from compiling until it has a
// lambda here.
void write(JsonWriter& json, const Effect& effect)
{
    json.open('{');
    // Each branch below calls this first, directly or through withControl, so "t" is the first key
    // of the object and tells the reader which others to expect.
    const auto type = [&json](const char* name) {
        json.key("t");
        json.text(name);
    };
    // For effects aimed at one control; the branch adds its own keys afterwards. A Width effect of
    // 120 for control 5 comes out as {"t":"width","c":5,"width":120}.
    const auto withControl = [&](const char* name, ControlId control) {
        type(name);
        json.key("c");
        json.number(idOf(control));
    };
    std::visit(Overloaded{
                   [&](const effect::Show& e) { withControl("show", e.control); },
                   [&](const effect::Hide& e) { withControl("hide", e.control); },
                   [&](const effect::WindowCaption& e) {
                       type("title");
                       json.key("text");
                       json.text(e.caption);
                   },
                   [&](const effect::Caption& e) {
                       withControl("caption", e.control);
                       json.key("text");
                       json.text(e.caption);
                   },
                   [&](const effect::Width& e) {
                       withControl("width", e.control);
                       json.key("width");
                       json.number(e.width);
                   },
                   [&](const effect::Check& e) {
                       withControl("check", e.control);
                       json.key("on");
                       json.boolean(e.checked);
                   },
                   [&](const effect::Enable& e) {
                       withControl("enable", e.control);
                       json.key("on");
                       json.boolean(e.enabled);
                   },
                   [&](const effect::EditText& e) {
                       withControl("edit", e.control);
                       json.key("text");
                       json.text(e.text);
                   },
                   [&](const effect::ComposedText& e) {
                       type("composed");
                       json.key("on");
                       json.boolean(e.accepted);
                       // Carries true or false, not a numeral, in spite of the key's name.
                       json.key("number");
                       json.boolean(e.number);
                   },
                   [&](const effect::Box& e) {
                       type("box");
                       json.key("kind");
                       json.text(boxKind(e.kind));
                       json.key("caption");
                       json.text(e.caption);
                       json.key("text");
                       json.text(e.text);
                       json.key("button");
                       json.text(e.button);
                   },
                   [&](const effect::Sound& e) {
                       type("sound");
                       json.key("kind");
                       // Only Exclamation becomes "wrong"; any other BeepKind, including one added
                       // later, comes out as "right".
                       json.text(e.kind == BeepKind::Exclamation ? "wrong" : "right");
                   },
                   [&](const effect::Announce& e) {
                       type("announce");
                       json.key("text");
                       json.text(e.text);
                   },
                   [&](const effect::ArmAlarm& e) {
                       type("arm");
                       json.key("second");
                       // The same secondOfDay conversion arms the watch in PageSink::apply, so the
                       // page and the watch work from the same figure.
                       json.number(secondOfDay(e.deadline));
                   },
                   [&](const effect::StopAlarm&) { type("stop"); },
                   [&](const effect::WriteResults& e) {
                       type("results");
                       json.key("bytes");
                       // Uses bytes and not text, because the file's content need not be UTF-8.
                       // Byte 233 travels as the one character U+00E9, and whoever saves the file
                       // must turn each character back into one byte; encoding it as UTF-8 would
                       // give two, 195 and 169.
                       json.bytes(newResultsFileBytes(e.entries));
                   },
                   [&](const effect::Print& e) {
                       type("print");
                       json.key("blankPages");
                       json.number(kBlankPagesBeforeReport);
                       json.key("points");
                       json.number(kReportFontSize);
                       json.key("dotsPerInch");
                       json.number(kReportDotsPerInch);
                       json.key("items");
                       json.open('[');
                       for (const TPrintItem& item : e.items) {
                           json.element();
                           // An item is an array without keys, so the order X, Y, Text, FromRight
                           // is itself the format: [100,200,"Name",false]. A reordered or inserted
                           // value shifts the meaning of those after it.
                           json.open('[');
                           json.element();
                           json.number(item.X);
                           // number appends bare digits, so without this call 100 and 200 would
                           // run together as 100200.
                           json.element();
                           json.number(item.Y);
                           json.element();
                           json.text(item.Text);
                           json.element();
                           json.boolean(item.FromRight);
                           json.close(']');
                       }
                       json.close(']');
                   },
                   [&](const effect::EndProgram& e) {
                       type("end");
                       json.key("code");
                       json.number(e.exitCode);
                   },
               },
               effect);
    json.close('}');
}

} // namespace

// An empty list is valid input: nothingTaken in WebGame.cpp passes one with taken false, and the
// page then gets an empty array.
std::string effectsJson(const std::vector<Effect>& effects, bool taken)
{
    JsonWriter json;
    json.open('{');
    json.key("taken");
    json.boolean(taken);
    json.key("effects");
    json.open('[');
    for (const Effect& effect : effects) {
        json.element();
        write(json, effect);
    }
    json.close(']');
    json.close('}');
    // str refers to the writer's own buffer; returning by value copies the text out before the
    // local writer is destroyed.
    return json.str();
}
