/*
 * Turns stored invoices into the data the slip screen opens with. Both entry points read through
 * LeNotasCobranca and drop an invoice that cobradaNotaF finds on a live slip; they differ in where
 * the bank account comes from and in the mode they set. BoletoDaNotaF does not test the net value,
 * while BoletosDasNotasF does.
 */
#include "invoices/rules/cobrancanotaf.h"

#include "core/services/boletos.h"
#include "platform/ui/prompt.h"

namespace lavrix::invoices {

namespace {

// A live slip charges the invoice: told, and the invoice is left out.
bool cobradaNotaF(const QString& numero)
{
    int boleto = 0;
    if (!core::NFAssociadaBoleto(numero, &boleto, false)) return false;
    ui::warning(QStringLiteral("Nota Fiscal já está associada ao boleto de ID ( ") + QString::number(boleto) +
                QStringLiteral(" ) "));
    return true;
}

} // namespace

std::optional<BoletoNotaF> BoletoDaNotaF(db::Database& db, const QString& numero)
{
    const QList<NotaCobranca> notas = LeNotasCobranca(db, {numero});
    if (notas.isEmpty() || cobradaNotaF(notas.first().numero)) return std::nullopt;
    BoletoNotaF b;
    b.nota = notas.first();
    b.conta = ContaBancariaNotaF(db, b.nota.unidade);
    b.modo = kModoBoletoNotaF;
    b.valor = b.nota.valorLiquido.rounded(2);
    return b;
}

QList<BoletoNotaF> BoletosDasNotasF(db::Database& db, const QStringList& numeros, const QString& conta)
{
    QList<BoletoNotaF> saida;
    for (const NotaCobranca& n : LeNotasCobranca(db, numeros)) {
        // The value is tested first, so an invoice of net value 0 is skipped silently, without a
        // slip lookup or a warning.
        if (n.valorLiquido <= Currency() || cobradaNotaF(n.numero)) continue;
        BoletoNotaF b;
        b.nota = n;
        b.conta = conta;
        b.modo = kModoBoletosNotaF;
        b.valor = n.valorLiquido.rounded(2);
        saida << b;
    }
    return saida;
}

} // namespace lavrix::invoices
