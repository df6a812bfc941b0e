#pragma once

#include <QString>
#include <QStringList>

namespace pos::test {

// What poppler's tools read in a PDF file.
//
// pdftotext returns Arabic in presentation forms between direction marks: the marks
// (U+202A to U+202E) become blanks and the text is NFKC-normalised, so that the words compare
// with the ones the document was given.
QString pdfText(const QString& path);
// The text's blank-separated words.
QStringList pdfTokens(const QString& path);
// One line of pdfinfo's report by its key ("Pages", "Page size"), without the key.
QString pdfInfo(const QString& path, const QString& key);
// pdffonts' table rows: the font name, then its columns.
QStringList pdfFonts(const QString& path);
// The page rendered by pdftoppm at `dpi` as a greyscale PNG at `png`; false when it failed.
bool renderPdfPage(const QString& path, int dpi, const QString& png);

} // namespace pos::test
