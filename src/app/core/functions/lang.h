#pragma once

#include <QLocale>
#include <QString>

// The language of requests, "en" or "ar": the stored choice when there is one; otherwise "en"
// when the platform's locale name contains "en", else "ar", and that choice is stored.
QString getLang(const QString& platformLocaleName = QLocale::system().name());
