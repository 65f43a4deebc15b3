#pragma once

#include <QByteArray>
#include <QString>

// A file's text as the search reads it: decoded from code page 932 as decodeCp932
// decodes it, and folded as foldedText folds that, both made in one pass over the
// bytes. Blocks of ASCII bytes, the bulk of a program, are lowered as they are
// widened; the other runs are decoded and then folded.
struct DecodedAndFolded {
    QString text;
    QString folded;
};

DecodedAndFolded decodeAndFold(const QByteArray &bytes);
