// SPDX-FileCopyrightText: 2026 Velirad developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/field/field_accessible.h"

#include "ui/field/field.h"

#include <QCoreApplication>

#include <mutex>

namespace {

// Hands Qt a FieldAccessible for a widget of class Field and null for anything else, which leaves
// the object to Qt's other factories. The factory is registered as the application starts. The
// objects it makes answer from the live field, which supplies its accessible name and the place of
// its characters.
QAccessibleInterface* fieldInterface(const QString& className, QObject* object)
{
    if (className == QLatin1String("Field") && object && object->isWidgetType())
        return new FieldAccessible(static_cast<Field*>(object));
    return nullptr;
}

} // namespace

void installFieldAccessibility()
{
    // The flag holds the factory to one registration, however often this is called besides the
    // startup run.
    static std::once_flag installed;
    std::call_once(installed, [] { QAccessible::installFactory(fieldInterface); });
}

// Qt asks the factory about every field from the application's start on.
Q_COREAPP_STARTUP_FUNCTION(installFieldAccessibility)

FieldAccessible::FieldAccessible(Field* field)
    : LineTextAccessible(field)
{
}

QList<QPair<QAccessibleInterface*, QAccessible::Relation>> FieldAccessible::relations(QAccessible::Relation match) const
{
    auto related = TextAccessible::relations(match);
    if (!control()->accessibleName().isEmpty())
        related.removeIf([](const auto& relation) { return relation.second == QAccessible::Label; });
    return related;
}

QRect FieldAccessible::localCharacterRect(int offset) const { return control()->characterRect(offset); }
int FieldAccessible::positionAt(QPoint point) const { return control()->positionAt(point); }
