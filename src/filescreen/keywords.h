#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

#include <variant>
#include <vector>

// The keywords of the two searches. "," separates alternatives, any one of which
// may match; "&" separates the parts of one alternative, which must all occur.
// Keywords are compared without regard to case and width, so the full-width "，"
// and "＆" separate too. Blanks are ordinary characters of a keyword.

// The text as the comparison sees it: full-width ASCII (and the ideographic space)
// as half-width, half-width katakana as full-width (a voiced or semi-voiced mark
// joined to the kana before it), letters in lower case.
QString foldedText(QStringView text);

// The same into a buffer of at least text.size() characters; returns the length.
qsizetype foldInto(QStringView text, char16_t *out);

// The keyword table: alternative a, part m, each part already folded. An empty
// part occurs in every text.
struct Keywords {
    std::vector<QStringList> kwtab;
};

// The keywords of a text, or the message that refuses it: at most 9 "," and, in
// each alternative, at most 9 "&". Pieces are taken as they stand between the
// separators, empty ones included.
std::variant<Keywords, QString> parseKeywords(const QString &text);

// Whether every part of some alternative occurs in the file name.
bool nameMatches(const Keywords &keywords, const QString &name);
