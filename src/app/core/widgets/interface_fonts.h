#pragma once

#include <QColor>
#include <QIcon>
#include <QString>

namespace pos {

// Registers the bundled fonts with the font database; later calls do nothing.
void loadInterfaceFonts();

// The family `label` draws in.
QString labelFontFamily();

// A Material icon by its name ("search", "list", "visibility"), drawn in one colour.
QIcon materialIcon(const QString& name, const QColor& color, int size = 24);

} // namespace pos
