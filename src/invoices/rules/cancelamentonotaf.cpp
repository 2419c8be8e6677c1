/*
 * Cancels an invoice after a chain of guards, along with the slips that charge cancelled invoices.
 * CancelaNotaF is the entry: it reads and asks first, then opens a transaction and calls
 * CancelarNota before CancelaBoletoNFCanceladas, because the second picks slips by the Status the
 * first has just written. Both helpers work on the connection they are given and open no
 * transaction themselves.
 */
#include "invoices/rules/cancelamentonotaf.h"

#include "core/access/access.h"
#include "core/access/accesscodes.h"
#include "core/audit/audit.h"
#include "core/services/boletos.h"
#include "invoices/data/consultasnfse.h"
#include "platform/db/query.h"
#include "platform/money/currency.h"
#include "platform/ui/prompt.h"

namespace lavrix::invoices {

// The row counts of both updates are added, so an invoice without linked receivables still answers
// true once its Status is written. A number that matches neither table gives 0 and false.
bool CancelarNota(db::Database& db, const QString& numero)
{
    const db::Params p = {{QStringLiteral("n"), numero.trimmed()}};
    int mudou = db.exec(QStringLiteral("UPDATE Rirod_ContaPR SET NumNf = NULL WHERE NumNf = :n"), p);
    mudou += db.exec(QStringLiteral("UPDATE Rirod_NotaF SET Status = 3 WHERE Numero = :n"), p);
    return mudou > 0;
}

int CancelaBoletoNFCanceladas(db::Database& db)
{
    if (!core::service<core::ServicoBoletos>()) return 0;
    QList<int> boletos;
    {
        // The codes are gathered before the first cancellation, so the query is over when the slip
        // service starts to work on the same connection. DISTINCT matters because a slip may
        // charge several invoices: slip 7 tied to invoices 10 and 11, both of Status 3, comes
        // once. A null situacao counts as 0, hence as not cancelled.
        auto q = db.select(QStringLiteral("SELECT DISTINCT b.codigo_boleto FROM Rirod_Boleto b "
                                          "JOIN Rirod_Boleto_Assoc a ON a.codigo_boleto = b.codigo_boleto "
                                          "JOIN Rirod_NotaF n ON n.Numero = a.codigo_nf "
                                          "WHERE COALESCE(b.situacao, 0) <> 2 AND n.Status IN (2, 3) "
                                          "ORDER BY b.codigo_boleto"));
        while (q.next()) boletos << q.toInt(QStringLiteral("codigo_boleto"));
    }
    int canceladas = 0;
    for (int b : boletos)
        if (core::CancelarBoleto(db, b)) ++canceladas;
    return canceladas;
}

ResultadoCancelamentoNotaF CancelaNotaF(db::Database& db, const QString& numero, const QString& usuario)
{
    const QString n = numero.trimmed();
    if (n.isEmpty()) return ResultadoCancelamentoNotaF::Parou;
    if (!core::acessoPermitido(QString::fromLatin1(core::access::NotaFCancelar))) return ResultadoCancelamentoNotaF::Parou;
    if (NFPossuiBoletoPago(db, {n})) {
        ui::warning(QStringLiteral("Esta NF está associada em um boleto QUITADO !\rNão é possível realizar o cancelamento !"));
        return ResultadoCancelamentoNotaF::Parou;
    }
    if (SituacaoLoteNota(db, n).situacao.trimmed() == QLatin1String("4")) {
        ui::warning(QStringLiteral("Esta NF não foi processada na prefeitura ainda !\rNão é possível realizar o cancelamento !"));
        return ResultadoCancelamentoNotaF::Parou;
    }
    QString dup, cliente;
    Currency valor;
    {
        auto q = db.select(QStringLiteral("SELECT rps_CodVerificacao, Numero_NFSE, Dup, Cliente, Valor FROM Rirod_NotaF "
                                          "WHERE Numero = :n"),
                           {{QStringLiteral("n"), n}});
        if (!q.next()) return ResultadoCancelamentoNotaF::Parou;
        // Both fields must be filled for the note to count as issued; with either one blank the
        // local cancellation goes on. This path writes nothing and leaves the work to the caller
        // through ViaNFSe.
        if (!q.text(QStringLiteral("rps_CodVerificacao")).trimmed().isEmpty() &&
            !q.text(QStringLiteral("Numero_NFSE")).trimmed().isEmpty())
            return ui::confirm(QStringLiteral("Essa NF já foi transmitida para a prefeitura, deseja realmente cancelar?"))
                       ? ResultadoCancelamentoNotaF::ViaNFSe
                       : ResultadoCancelamentoNotaF::Parou;
        dup = q.text(QStringLiteral("Dup"));
        cliente = q.text(QStringLiteral("Cliente"));
        valor = q.money(QStringLiteral("Valor"));
    }
    if (!ui::confirm(QStringLiteral("Cancelar esta NF?"))) return ResultadoCancelamentoNotaF::Parou;
    // The invoice, its receivables, the slips it frees and the audit row
    // change together or not at all.
    db::Transaction t(db);
    if (!CancelarNota(db, n)) return ResultadoCancelamentoNotaF::Parou;
    CancelaBoletoNFCanceladas(db);
    core::GravaSegNaConexao(db, usuario, QStringLiteral("TNF"), QStringLiteral("Cancela"), n, dup, cliente, valor);
    t.commit();
    return ResultadoCancelamentoNotaF::Cancelada;
}

} // namespace lavrix::invoices
