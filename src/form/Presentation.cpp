// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Presentation.h"

#include "HelpText.h"

// Answers how a control looks from its description: the text it starts with, its colours, its box
// and whether a picture is mirrored. Nothing is kept between calls but the two settings objects at
// the end.
Text startTextOf(const ControlDescription& control, const Translator& translate)
{
    switch (control.startText) {
    case StartText::Caption:
        return translate(control.caption);
    case StartText::OwnName:
        return control.name;
    case StartText::Empty:
        return {};
    case StartText::HelpText:
        return helpText(translate);
    }
    return {};
}

std::optional<look::Colour> captionColour(const ControlDescription& control)
{
    if (control.kind == ControlKind::Button)
        return std::nullopt;
    return control.font.colour;
}

std::optional<look::Colour> backgroundColour(const ControlDescription& control)
{
    if (control.kind == ControlKind::Memo || control.kind == ControlKind::StatusLine)
        return windowDescription().colour;
    return std::nullopt;
}

Bounds placedBox(const ControlDescription& control, bool rightToLeft)
{
    return rightToLeft ? mirrored(control.bounds) : control.bounds;
}

bool drawnMirrored(ControlId picture, bool rightToLeft)
{
    // One of the two pictures is mirrored in either direction: Image2 in a window written left to
    // right, Image1 in one written right to left. Any other control gives false.
    return picture == (rightToLeft ? ControlId::Image1 : ControlId::Image2);
}

const StatusLineSettings& statusLineSettings()
{
    // Built on the first call and shared by later ones, so the returned reference stays valid. The
    // values stand in the order of the struct's fields.
    static const StatusLineSettings settings{false, windowDescription().statusLineForeColour,
                                             windowDescription().colour};
    return settings;
}

const AlarmSettings& alarmSettings()
{
    static constexpr AlarmSettings settings{};
    return settings;
}
