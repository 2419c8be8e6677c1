/*
 * Holds the rules of the bank statement, from the screen's defaults and the choice of output to
 * the balances. ValidaFiltrosExtrato comes first, because it turns the typed dates into the ones
 * CalculaSaldoAnterior compares. That opening balance then seeds AtualizaSaldoExtrato, which
 * carries it through the rows in list order.
 */
#include "finance_reports/rules/extratobancario.h"

#include "finance_reports/data/extratobancario.h"

namespace lavrix::finance_reports {

ConfiguracaoTelaBan configuracaoTelaBan(const QString& instalacao, bool todasUnidades, const QString& unidadeUsuario)
{
    ConfiguracaoTelaBan c;
    c.mostraTipoDespesa = instalacao == QLatin1String("Merrow");
    if (instalacao == QLatin1String("Marvik")) {
        c.unidadeSdAnt = true;
    } else {
        // A user who may not see every unit stays on the own unit.
        c.unidadeLivre = todasUnidades;
        c.unidadeInicial = unidadeUsuario.trimmed();
    }
    c.arredonda = instalacao != QLatin1String("Dravik");
    c.caixaPossivel = instalacao == QLatin1String("QuillonSP") || instalacao == QLatin1String("QuillonBH");
    return c;
}

QDate dataDoTextoExtrato(const QString& texto)
{
    const QString t = texto.trimmed();
    if (t.isEmpty()) return {};
    // Text that does not fit the format, or a day that does not exist such as 31/02/2024, gives an
    // invalid date, the same result as empty text.
    return QDate::fromString(t, QStringLiteral("dd/MM/yyyy"));
}

QString ValidaFiltrosExtrato(FiltroExtrato& f, const ContasPermitidas& contas)
{
    if (f.conta().isEmpty()) return QStringLiteral("Preenchimento do banco Obrigatório");
    const QString recusa = recusaConta(f.conta(), contas);
    if (!recusa.isEmpty()) return recusa;
    // The dates are set only once the account is accepted. An unreadable start stays invalid,
    // while an unreadable end becomes a far date that leaves the period open.
    f.dataInicial = dataDoTextoExtrato(f.DataI);
    const QDate fim = dataDoTextoExtrato(f.DataF);
    f.dataFinal = fim.isValid() ? fim : QDate(2300, 12, 31);
    return {};
}

AcaoExtrato acaoPreviewExtrato(const FiltroExtrato& f)
{
    // Grouping by client wins over modo and cbExcel, so the order of these tests matters.
    if (f.chbAgrupaCli) return AcaoExtrato::Agrupado;
    if (f.modo != 1) return AcaoExtrato::Nenhuma;
    return f.cbExcel ? AcaoExtrato::Excel : AcaoExtrato::Padrao;
}

AcaoExtrato acaoImprimeExtrato(const FiltroExtrato& f)
{
    if (f.chbAgrupaCli) return AcaoExtrato::Agrupado;
    if (f.chbListaCli) return AcaoExtrato::PorCliente;
    return f.modo == 1 ? AcaoExtrato::Padrao : AcaoExtrato::Nenhuma;
}

bool ehTransferenciaExtrato(const QString& tipolan) { return tipolan.trimmed().compare(QLatin1String("TRANSF"), Qt::CaseInsensitive) == 0; }

bool ehCreditoExtrato(const LinhaExtrato& l, const QString& conta)
{
    if (l.Tipo != QLatin1String("P")) return true;
    // A "P" transfer is a debit for the account in Portador and a credit for the other one: with
    // Portador 001, the statement of 002 shows it as a credit.
    return ehTransferenciaExtrato(l.Tipolan) && l.Portador.trimmed() != conta.trimmed();
}

Currency CalculaSaldoAnterior(db::Database& db, const FiltroExtrato& f)
{
    if (!f.temInicio()) return {};
    const SaldoInicialBanco s = LeSaldoInicialBanco(db, f.conta());
    // The stored balance must be dated strictly before the start; one dated on the start day
    // itself is not used and the sum begins at zero.
    const bool usaGuardado = s.data.isValid() && s.data < f.dataInicial;
    const auto soma = [&](SomaSaldoAnterior k) {
        const Currency v = LeSomaAnterior(db, MontaSQLSomaAnterior(f, k, s.data));
        // Each sum is rounded on its own before it enters the balance, so fractions of a cent do
        // not add up across the three.
        return f.cbArredonda ? v.rounded(2) : v;
    };
    Currency saldo = usaGuardado ? s.valor : Currency();
    saldo += soma(SomaSaldoAnterior::Creditos);
    saldo -= soma(SomaSaldoAnterior::Debitos);
    saldo += soma(SomaSaldoAnterior::TransferenciasRecebidas);
    return saldo;
}

void AtualizaSaldoExtrato(QList<LinhaExtrato>& linhas, Currency saldoAnterior, const QString& conta)
{
    Currency saldo = saldoAnterior;
    for (LinhaExtrato& l : linhas) {
        l.credito = ehCreditoExtrato(l, conta);
        // The credit column is rounded, the debit as stored.
        l.Credito = l.credito ? l.Valor.rounded(2) : Currency();
        l.Debito = l.credito ? Currency() : l.Valor;
        // The balance brought forward is rounded but the new amount is not. From 10.00, a credit
        // of 0.004 shows 10.004, and a second one starts again from 10.00 and shows 10.004 too.
        saldo = saldo.rounded(2) + (l.credito ? l.Valor : -l.Valor);
        l.Saldo = saldo;
    }
}

} // namespace lavrix::finance_reports
