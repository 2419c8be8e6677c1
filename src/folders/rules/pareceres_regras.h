#pragma once
// The decisions of the folder's opinions.
#include <QChar>
#include <QString>
#include <optional>

namespace lavrix::folders {

// Checks a batch insert of opinions: by article ('A', the range starts at
// the number in the article text) or by paragraph ('P', it starts at the
// paragraph number and needs the article). The message to show, or none.
std::optional<QString> ValidaLoteParecer(QChar tipo, const QString& faixaFinal, const QString& artigo, int paragrafo);

} // namespace lavrix::folders
