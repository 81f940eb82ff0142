// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/Feedback.h"

#include <QPointer>
#include <QWidget>

#include <string>

namespace platform {

// Modal message boxes with a single OK button, captioned `button` (empty: the platform's own
// word for it). Texts are UTF-8.
// The call returns once the box is closed, however it was closed; there is no result.
class MessageBoxes {
public:
    virtual ~MessageBoxes() = default;
    virtual void ShowMessageBox(MessageKind kind, const std::string& caption, const std::string& text,
                                const std::string& button = {}) = 0;
};

// Real boxes, modal over the given window (or application-modal with none, or once the
// window is gone).
class DialogMessageBoxes final : public MessageBoxes {
public:
    explicit DialogMessageBoxes(QWidget* parent = nullptr) : m_parent(parent) {}
    DialogMessageBoxes(const DialogMessageBoxes&) = delete;
    DialogMessageBoxes& operator=(const DialogMessageBoxes&) = delete;
    void setParent(QWidget* parent) { m_parent = parent; }
    void ShowMessageBox(MessageKind kind, const std::string& caption, const std::string& text,
                        const std::string& button = {}) override;

private:
    QPointer<QWidget> m_parent;
};

} // namespace platform
