/*
 * Decodes the exported file into lines, then adds up the pages per account in one pass. The first
 * bad line ends the pass and its number goes into one of the two optionals, from which the message
 * functions build their text. The totals gathered before that line stay in contas, so callers must
 * check both optionals before treating the result as complete.
 */
#include "expenses/rules/leituraimpressora.h"

#include "core/files/registrotransferencia.h"

#include <QHash>

namespace lavrix::expenses {

QStringList LinhasArquivoImpressora(QByteArrayView conteudo)
{
    QStringList linhas = core::DeUtf8OuWindows1252(conteudo).split(QLatin1Char('\n'));
    for (QString& l : linhas)
        if (l.endsWith(QLatin1Char('\r'))) l.chop(1);
    // The line break that ends the last line opens no line of its own.
    if (!linhas.isEmpty() && linhas.last().isEmpty()) linhas.removeLast();
    // Just one empty last line is dropped. Other blank lines stay in the list, and
    // LeArquivoKyocera reports them as invalid after the header.
    return linhas;
}

LeituraImpressora LeArquivoKyocera(const QStringList& linhas)
{
    static const QStringList ignoradas{QStringLiteral("Sem ID da conta"), QStringLiteral("Total,,"),
                                       QStringLiteral("Contador de tempo de vida útil")};
    LeituraImpressora r;
    QHash<int, size_t> posicoes; // account code -> its place in r.contas
    for (int i = 1; i < linhas.size(); ++i) {
        const QString& linha = linhas.at(i);
        bool ignorar = false;
        for (const QString& t : ignoradas) ignorar = ignorar || linha.contains(t);
        if (ignorar) continue;
        const QStringList campos = linha.split(QLatin1Char(','));
        bool codigoOk = false;
        bool paginasOk = false;
        // value() gives an empty string for a missing column, so a line with too few fields fails
        // the conversion and is reported as invalid instead of reading out of range.
        const int codigo = campos.value(1).trimmed().toInt(&codigoOk);
        const int paginas = campos.value(3).trimmed().toInt(&paginasOk);
        if (!codigoOk || !paginasOk) {
            r.linhaInvalida = i + 1;
            return r;
        }
        // Checked after the conversion, so an account whose lines all count zero pages gets no
        // entry.
        if (paginas < 1) continue;
        auto posicao = posicoes.constFind(codigo);
        if (posicao == posicoes.constEnd()) {
            // The map keeps indexes because push_back may move the elements; the size taken before
            // the push is the new entry's index.
            posicao = posicoes.insert(codigo, r.contas.size());
            r.contas.push_back(TotalImpressao{codigo, 0, {}});
        }
        TotalImpressao& conta = r.contas[*posicao];
        int total = 0;
        // The sum goes into a separate variable, so on overflow, such as 2147483647 + 1, the
        // account keeps its previous total.
        if (__builtin_add_overflow(conta.paginas, paginas, &total)) {
            r.linhaForaDoLimite = i + 1;
            return r;
        }
        conta.nome = campos.value(2);
        conta.paginas = total;
    }
    return r;
}

QString MensagemLinhaInvalidaImpressora(int linha)
{
    return QStringLiteral("Arquivo fora do padrão (código/quantidade incompatíveis): Linha ") + QString::number(linha) +
           QStringLiteral(".");
}

QString MensagemLinhaForaDoLimiteImpressora(int linha)
{
    return QStringLiteral("Arquivo fora do padrão (total de páginas fora do limite): Linha ") + QString::number(linha) +
           QStringLiteral(".");
}

} // namespace lavrix::expenses
