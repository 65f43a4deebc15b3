#pragma once

#include <QByteArray>
#include <QString>

#include <vector>

// A file's text as the search reads it: decoded from code page 932 as decodeCp932
// decodes it, and folded as foldedText folds that, both made in one pass over the
// bytes. Blocks of ASCII bytes, the bulk of a program, are lowered as they are
// widened; the other runs are decoded and then folded. The same pass notes where
// the text holds an upper-case "O", the letter that opens a program block.
struct DecodedAndFolded {
    QString text;
    QString folded;
    std::vector<qsizetype> placesOfO;
};

DecodedAndFolded decodeAndFold(const QByteArray &bytes);
