// SPDX-FileCopyrightText: 2026 Velirad developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/speed_announcement.h"

#include "calc/handlers/gears.h"
#include "ui/field/field.h"
#include "ui/utf8_text.h"
#include "window_rules/window_layout.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QWidget>

#include <mutex>

namespace {

// Qt offers an object to this factory by class name; only a plain QWidget bearing the notice's
// name gets the Notification role, and null leaves the others to Qt's usual lookup.
QAccessibleInterface* noticeInterface(const QString& className, QObject* object)
{
    if (className == QLatin1String("QWidget") && object && object->objectName() == QLatin1String(SpeedAnnouncement::noticeName))
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Notification);
    return nullptr;
}

} // namespace

SpeedAnnouncement::SpeedAnnouncement(QWidget& form)
    : notice_(new QWidget(&form))
{
    static std::once_flag installed;
    std::call_once(installed, [] { QAccessible::installFactory(noticeInterface); });
    // Kept in the order of gears, null where no field is found, so that one index means the same
    // gear in speeds_, before_ and gears.
    for (const auto& gear : velirad::gears) speeds_ << form.findChild<Field*>(fromUtf8(gear.speedField));
    notice_->setObjectName(QLatin1String(noticeName));
    notice_->setGeometry(0, 0, 1, 1);
    notice_->setFocusPolicy(Qt::NoFocus);
    notice_->setAttribute(Qt::WA_TransparentForMouseEvents);
    notice_->hide();
    pause_.setSingleShot(true);
    pause_.setInterval(pauseMilliseconds);
    connect(&pause_, &QTimer::timeout, this, &SpeedAnnouncement::tell);
}

// Takes the snapshot only for an outermost pass with no pause running, so quick edits are compared
// with the speeds before the first: 4.73 to 5.10 and back within the pause tells nothing.
void SpeedAnnouncement::passStarting()
{
    // A pass writes the speeds, whose change runs a pass inside it.
    if (depth_++ > 0 || pause_.isActive()) return;
    before_.clear();
    for (const Field* speed : std::as_const(speeds_)) before_ << (speed ? speed->text() : QString());
}

void SpeedAnnouncement::passRan()
{
    // Starting a running timer begins its 700 ms again. Only the outermost pass gets here with
    // zero, so each passStarting needs its passRan.
    if (--depth_ == 0) pause_.start();
}

void SpeedAnnouncement::tell()
{
    QStringList changed;
    for (qsizetype i = 0; i < speeds_.size() && i < before_.size(); ++i) {
        if (!speeds_[i] || speeds_[i]->text() == before_[i]) continue;
        changed << fromUtf8(velirad::layout::spokenName(velirad::gears[static_cast<std::size_t>(i)].speedField)) + u' '
                + speeds_[i]->text();
    }
    if (changed.isEmpty()) return;
    // The notice may still be visible from the last time; hiding it makes show() a real
    // appearance, by then under the new name.
    notice_->hide();
    notice_->setAccessibleName(changed.join(QStringLiteral(", ")));
    notice_->show();
}
