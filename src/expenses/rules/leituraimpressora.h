#pragma once
// The per-account page counter file a Kyocera printer exports (comma-
// separated, no quoting): the header skipped, the summary lines ignored,
// the pages added up per account in order of first appearance.
#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace lavrix::expenses {

// One account's total: its code (the client's short code), the pages and
// the name of the last line read for it.
struct TotalImpressao {
    int codigo = 0;
    int paginas = 0;
    QString nome;
};

struct LeituraImpressora {
    std::vector<TotalImpressao> contas;
    // The line (counted from 1, header and ignored lines included) whose
    // account code or page count is not a whole number; the reading stops there.
    std::optional<int> linhaInvalida;
    // The line whose pages take its account's total beyond what a count
    // holds; the reading stops there too.
    std::optional<int> linhaForaDoLimite;
};

// The file's lines, read as UTF-8, or as Windows-1252 when that fails.
QStringList LinhasArquivoImpressora(QByteArrayView conteudo);

LeituraImpressora LeArquivoKyocera(const QStringList& linhas);

// "Arquivo fora do padrão (código/quantidade incompatíveis): Linha " + the line + ".".
QString MensagemLinhaInvalidaImpressora(int linha);
// "Arquivo fora do padrão (total de páginas fora do limite): Linha " + the line + ".".
QString MensagemLinhaForaDoLimiteImpressora(int linha);

} // namespace lavrix::expenses
