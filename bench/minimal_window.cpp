// SPDX-FileCopyrightText: 2026 Velirad developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The least Qt program that loads the same parts of Qt as Velirad: one window
// with a menu bar and one line edit. The start-up benchmark's baseline.
#include <QApplication>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QMainWindow window;
    window.menuBar()->addAction(QStringLiteral("О программе"));
    window.setCentralWidget(new QLineEdit(QStringLiteral("2000")));
    window.show();
    return application.exec();
}
