#include "expenses/rules/leituraimpressora.h"

#include "core/files/registrotransferencia.h"

namespace lavrix::expenses {

QStringList LinhasArquivoImpressora(QByteArrayView conteudo)
{
    QStringList linhas = core::DeUtf8OuWindows1252(conteudo).split(QLatin1Char('\n'));
    for (QString& l : linhas)
        if (l.endsWith(QLatin1Char('\r'))) l.chop(1);
    // The line break that ends the last line opens no line of its own.
    if (!linhas.isEmpty() && linhas.last().isEmpty()) linhas.removeLast();
    return linhas;
}

LeituraImpressora LeArquivoKyocera(const QStringList& linhas)
{
    static const QStringList ignoradas{QStringLiteral("Sem ID da conta"), QStringLiteral("Total,,"),
                                       QStringLiteral("Contador de tempo de vida útil")};
    LeituraImpressora r;
    for (int i = 1; i < linhas.size(); ++i) {
        const QString& linha = linhas.at(i);
        bool ignorar = false;
        for (const QString& t : ignoradas) ignorar = ignorar || linha.contains(t);
        if (ignorar) continue;
        const QStringList campos = linha.split(QLatin1Char(','));
        bool codigoOk = false;
        bool paginasOk = false;
        const int codigo = campos.value(1).trimmed().toInt(&codigoOk);
        const int paginas = campos.value(3).trimmed().toInt(&paginasOk);
        if (!codigoOk || !paginasOk) {
            r.linhaInvalida = i + 1;
            return r;
        }
        if (paginas < 1) continue;
        auto conta = std::find_if(r.contas.begin(), r.contas.end(), [codigo](const TotalImpressao& t) { return t.codigo == codigo; });
        if (conta == r.contas.end()) conta = r.contas.insert(r.contas.end(), TotalImpressao{codigo, 0, {}});
        conta->nome = campos.value(2);
        conta->paginas += paginas;
    }
    return r;
}

QString MensagemLinhaInvalidaImpressora(int linha)
{
    return QStringLiteral("Arquivo fora do padrão (código/quantidade incompatíveis): Linha ") + QString::number(linha) +
           QStringLiteral(".");
}

} // namespace lavrix::expenses
