// SPDX-FileCopyrightText: 2026 Velirad developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/message_box_reporter.h"

#include <QApplication>
#include <QMessageBox>

// Turns a fault report into a blocking message box, under a title fixed at construction.
MessageBoxReporter::MessageBoxReporter(QString title)
    : title_(std::move(title))
{
}

void MessageBoxReporter::report(const std::string& text)
{
    QMessageBox box(QMessageBox::Critical, title_, QString::fromStdString(text), QMessageBox::Ok,
                    QApplication::activeWindow());
    box.setWindowModality(Qt::ApplicationModal);
    // This runs an event loop of its own: report returns only once the box is closed, while timers
    // and other events are still delivered.
    box.exec();
}
