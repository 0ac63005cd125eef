// SPDX-FileCopyrightText: 2026 Velirad developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/speed_announcement.h"

#include "calc/handlers/gears.h"
#include "ui/field/field.h"
#include "ui/utf8_text.h"
#include "window_rules/window_layout.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QWidget>

#include <mutex>
#include <utility>

namespace {

// The notice is a notification to screen readers, named by the speeds.
class NoticeAccessible final : public QAccessibleWidget {
public:
    explicit NoticeAccessible(QWidget* notice) : QAccessibleWidget(notice, QAccessible::Notification) {}
};

QAccessibleInterface* noticeInterface(const QString& className, QObject* object)
{
    if (className == QLatin1String("QWidget") && object && object->objectName() == QLatin1String(SpeedAnnouncement::noticeName))
        return new NoticeAccessible(static_cast<QWidget*>(object));
    return nullptr;
}

} // namespace

SpeedAnnouncement::SpeedAnnouncement(QWidget& form)
    : notice_(new QWidget(&form))
{
    static std::once_flag installed;
    std::call_once(installed, [] { QAccessible::installFactory(noticeInterface); });
    for (const auto& gear : velirad::gears) speeds_ << form.findChild<Field*>(fromUtf8(gear.speedField));
    notice_->setObjectName(QLatin1String(noticeName));
    notice_->setGeometry(0, 0, 1, 1);
    notice_->setFocusPolicy(Qt::NoFocus);
    notice_->setAttribute(Qt::WA_TransparentForMouseEvents);
    notice_->hide();
    pause_.setSingleShot(true);
    pause_.setInterval(pauseMilliseconds);
    connect(&pause_, &QTimer::timeout, this, &SpeedAnnouncement::tell);
    if (auto* button = form.findChild<QAbstractButton*>(QStringLiteral("Button1"))) {
        // Its pass runs first, from the layout's own connection.
        connect(button, &QAbstractButton::clicked, this, [this] {
            asked_ = true;
            if (!pause_.isActive()) pause_.start();
        });
    }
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
    const bool all = std::exchange(asked_, false);
    QStringList changed;
    for (qsizetype i = 0; i < speeds_.size() && i < before_.size(); ++i) {
        if (!speeds_[i] || (!all && speeds_[i]->text() == before_[i])) continue;
        changed << fromUtf8(velirad::layout::spokenName(velirad::gears[static_cast<std::size_t>(i)].speedField)) + u' '
                + speeds_[i]->text();
    }
    if (changed.isEmpty()) return;
    // A change of the name is told: a reader that keeps names (Orca 48
    // does) would otherwise say the first speeds again.
    const QString speeds = changed.join(QStringLiteral(", "));
    if (notice_->accessibleName() != speeds) notice_->setAccessibleName(speeds);
    // Once shown, the notice stays, and is told as shown again: hiding it
    // in between would be a change more for a reader to ask about.
    if (notice_->isVisible()) {
        QAccessibleEvent shown(notice_, QAccessible::ObjectShow);
        QAccessible::updateAccessibility(&shown);
    } else {
        notice_->show();
    }
}
