/*
 * Deletes an invoice and undoes its links to receivables. ApagaNotaF holds the guards and the
 * question and changes nothing itself; once the user agrees it calls ExcluiNotaF, which does the
 * work in its own transaction and checks none of those guards. ValidaClienteItens stands apart and
 * just builds a warning text for its caller.
 */
#include "invoices/rules/exclusaonotaf.h"

#include "core/access/access.h"
#include "core/access/accesscodes.h"
#include "core/audit/audit.h"
#include "core/services/boletos.h"
#include "invoices/data/consultasnfse.h"
#include "platform/db/query.h"
#include "platform/money/currency.h"
#include "platform/text/texthelpers.h"
#include "platform/ui/prompt.h"

namespace lavrix::invoices {

// The query yields a row as soon as one item points to a receivable of a different client, and a
// valid scalar means such a row exists. A receivable with a null client compares as '' and so
// counts as another client's, unless the client passed is blank too. Items without a receivable
// drop out in the join.
std::optional<QString> ValidaClienteItens(db::Database& db, const QString& numero, const QString& cliente)
{
    const bool outros = db.scalar(QStringLiteral("SELECT 1 FROM Rirod_NotaFDet d JOIN Rirod_ContaPR c ON c.Cpr_Ident = d.Cpr_Ident "
                                                 "WHERE d.Numero = :n AND COALESCE(c.Cliente, '') <> :c"),
                                  {{QStringLiteral("n"), numero.trimmed()}, {QStringLiteral("c"), cliente.trimmed()}})
                            .isValid();
    if (!outros) return std::nullopt;
    return QStringLiteral("ALERTA! A nota nº ") + numero.trimmed() +
           QStringLiteral(" possui itens de outros clientes. Favor verificar.");
}

bool ApagaNotaF(db::Database& db, const QString& numero, const QString& usuario)
{
    const QString n = numero.trimmed();
    if (n.isEmpty()) return false;
    bool aprovada = false;
    {
        auto q = db.select(QStringLiteral("SELECT rps_CodVerificacao, Numero_NFSE FROM Rirod_NotaF WHERE Numero = :n"),
                           {{QStringLiteral("n"), n}});
        if (!q.next()) return false;
        // The verification code and the NFS-e number must both be filled for the note to count as
        // approved. The answer is kept in a flag so that the query is closed before a message is
        // shown.
        aprovada = !q.text(QStringLiteral("rps_CodVerificacao")).trimmed().isEmpty() &&
                   !q.text(QStringLiteral("Numero_NFSE")).trimmed().isEmpty();
    }
    if (aprovada) {
        ui::warning(QStringLiteral("Nota Fiscal já está aprovada na Prefeitura, não é possível excluir !"));
        return false;
    }
    if (NFPossuiBoletoPago(db, {n})) {
        ui::warning(QStringLiteral("Esta NF está associada em um boleto QUITADO !\rNão é possível realizar a exclusão !"));
        return false;
    }
    if (!core::acessoPermitido(QString::fromLatin1(core::access::NotaFApagar))) {
        ui::warning(QStringLiteral("Notaf não pode ser apagado pois ja pode haver lançamentos para o mesmo no sistema. "
                                   "Somente o Admnistratdor do Sistema pode realizar esta operação embora não seja "
                                   "recomendado que se apague um Fornecedor"));
        return false;
    }
    int boleto = 0;
    if (core::NFAssociadaBoleto(n, &boleto, false)) {
        ui::warning(QStringLiteral("NF está associada a um boleto bancário com ID ( ") + QString::number(boleto) +
                    QStringLiteral(" ) \rFavor cancelar o boleto primeiro."));
        return false;
    }
    if (!ui::confirm(QStringLiteral("Deseja Apagar a NF ") + n + QStringLiteral(" ? "))) return false;
    ExcluiNotaF(db, n, usuario);
    return true;
}

void ExcluiNotaF(db::Database& db, const QString& numero, const QString& usuario)
{
    using ::lavrix::text::texto;
    const QString n = numero.trimmed();
    db::Transaction t(db);
    bool existe = false;
    QString dup, cliente;
    Currency valor;
    {
        // The values for the audit row are read before anything is deleted. When the invoice row
        // is missing, the cleanup below still runs for leftover items and receivables, but no
        // audit row is written.
        auto q = db.select(QStringLiteral("SELECT Dup, Cliente, Valor FROM Rirod_NotaF WHERE Numero = :n"),
                           {{QStringLiteral("n"), n}});
        existe = q.next();
        if (existe) {
            dup = texto(q.value(QStringLiteral("Dup")));
            cliente = texto(q.value(QStringLiteral("Cliente")));
            valor = Currency::fromVariant(q.value(QStringLiteral("Valor")));
        }
    }
    const db::Params p = {{QStringLiteral("n"), n}};
    // This must come before the items are deleted, since the subquery finds the receivables
    // through those items.
    db.exec(QStringLiteral("UPDATE Rirod_ContaPR SET NumNf = NULL WHERE Cpr_Ident IN "
                           "(SELECT Cpr_Ident FROM Rirod_NotaFDet WHERE Numero = :n AND Cpr_Ident IS NOT NULL)"),
            p);
    // Catches receivables that carry the invoice number without being named by one of its items.
    db.exec(QStringLiteral("UPDATE Rirod_ContaPR SET NumNf = NULL WHERE NumNf = :n"), p);
    db.exec(QStringLiteral("DELETE FROM Rirod_NotaFDet WHERE Numero = :n"), p);
    if (existe)
        core::GravaSegNaConexao(db, usuario, QStringLiteral("TNF"), QStringLiteral("Apagar"), n, dup, cliente, valor);
    db.exec(QStringLiteral("DELETE FROM Rirod_NotaF WHERE Numero = :n"), p);
    t.commit();
}

} // namespace lavrix::invoices
