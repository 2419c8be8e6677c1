/*
 * Checks the file, returns at once if the check fails, and otherwise hands each title to the
 * status write, sorting it by the returned count into the updated tally or the list of unmatched
 * lines that feed the closing message.
 */
#include "case_intake/rules/importacaostatustitulo.h"

#include "case_intake/data/statustitulodados.h"

#include <QStringList>

namespace lavrix::case_intake {

QString MensagemImportacaoStatus(int importados, const QList<int>& semTitulo)
{
    QString m = QString::fromUtf8("Arquivo importado com sucesso. ") + QString::number(importados)
              + QString::fromUtf8(" registros importado(s).");
    if (!semTitulo.isEmpty()) {
        QStringList n;
        for (int l : semTitulo) n << QString::number(l);
        m += QString::fromUtf8(" Linhas sem título correspondente: ") + n.join(QStringLiteral(", ")) + QLatin1Char('.');
    }
    return m;
}

ResultadoImportacaoStatus ImportaStatusTitulos(db::Database& db, const QString& caminho, const core::Andamento& andamento)
{
    ResultadoImportacaoStatus r;
    r.verificacao = VerificaArquivo(caminho);
    if (!r.verificacao.ok) return r;
    const auto& titulos = r.verificacao.titulos;
    const qint64 total = qint64(titulos.size());
    andamento.informa(0, total);
    qint64 feitos = 0;
    for (const TTitulo& t : titulos) {
        // A line counts once, however many rows its write reports.
        if (GravaStatusTitulo(db, t) > 0)
            ++r.importados;
        else
            r.semTitulo << t.linha;
        andamento.informa(++feitos, total);
    }
    r.mensagem = MensagemImportacaoStatus(r.importados, r.semTitulo);
    return r;
}

} // namespace lavrix::case_intake
