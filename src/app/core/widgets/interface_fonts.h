#pragma once

#include <QColor>
#include <QIcon>
#include <QString>

namespace pos {

// Makes the bundled fonts known. The regular and bold faces and the icons are registered with the
// font database at once; any other face when bundledWeight first chooses it, and every one still
// waiting once the first window has painted. Later calls do nothing.
void prepareInterfaceFonts();

// Registers every bundled face now; later calls do nothing.
void loadInterfaceFonts();

// The family `label` draws in.
QString labelFontFamily();

// A Material icon by its name ("search", "list", "visibility"), drawn in one colour, once for
// each name, colour and size.
QIcon materialIcon(const QString& name, const QColor& color, int size = 24);

} // namespace pos
