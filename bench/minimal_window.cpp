// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The yardstick for start-up time and memory: the smallest Qt Widgets program that
// opens one window. With --label the window also shows one line of text, so that it pays
// for the font set-up as every program with text does. With --title-faces it shows four
// lines instead, one in each free face the game's title screen is drawn in: what those
// faces cost, and so how close the game could come to the one label.
#include <QApplication>
#include <QLabel>
#include <QWidget>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Minimal Qt window"));
    window.resize(474, 161);
    const QStringList arguments = QApplication::arguments();
    if (arguments.contains(QStringLiteral("--label")))
        (new QLabel(QStringLiteral("Velquist Presents:"), &window))->move(10, 10);
    if (arguments.contains(QStringLiteral("--title-faces"))) {
        const struct {
            const char* face;
            bool bold;
        } faces[] = {{"FreeSans", false}, {"FreeSans", true}, {"Z003", false}, {"Comic Neue", false}};
        int top = 10;
        for (const auto& each : faces) {
            auto* label = new QLabel(QStringLiteral("Velquist Presents:"), &window);
            QFont font(QString::fromLatin1(each.face));
            font.setPixelSize(14);
            font.setBold(each.bold);
            label->setFont(font);
            label->move(10, top);
            top += 30;
        }
    }
    window.show();
    return QApplication::exec();
}
