/*
 * Works out the stored totals of an expense, words its history lines and captions, and decides
 * whether it may be deleted or cancelled. The functions keep no state and write nothing: the
 * caller passes in the stored values and saves what comes back. Each refusal check returns an enum
 * value that a matching function turns into the text for the user, so the decision can be used
 * without its wording.
 */
#include "expenses/rules/debite.h"

#include "core/money/moneycommon.h"

namespace lavrix::expenses {

TotaisDebite CalculaTotaisDebite(Currency quantidade, Currency unitarioAdv, Currency unitarioCliente)
{
    TotaisDebite t;
    // Both totals are built on the replaced quantity, so it must be stored along with them or the
    // product no longer agrees. Quantity 0 with unit values 2,00 and 3,00 gives 1, 2,00 and 3,00.
    t.quantidade = quantidade.isZero() ? Currency(1) : quantidade;
    t.valorAdv = t.quantidade * unitarioAdv;
    t.valorT = t.quantidade * unitarioCliente;
    return t;
}

namespace {

QString textoEventoDebite(EventoHistorico evento)
{
    switch (evento) {
    case EventoHistorico::Inserido: return QStringLiteral("Debite inserido em ");
    case EventoHistorico::Bloqueado: return QStringLiteral("Debite bloqueado em ");
    case EventoHistorico::Desbloqueado: return QStringLiteral("Debite desbloqueado em ");
    case EventoHistorico::Revisado: return QStringLiteral("Debite Revisado em ");
    case EventoHistorico::RevisaoCancelada: return QStringLiteral("Revisão cancelada em ");
    }
    // Reached only by a value outside the enum. With no default label, a compiler that warns about
    // switches can point at a new event that has no text.
    return {};
}

} // namespace

QString LinhaHistoricoDebite(EventoHistorico evento, const QDateTime& momento, const QString& login)
{
    return textoEventoDebite(evento) + core::money::dataHoraTexto(momento) + QStringLiteral(" por ") + login;
}

QString AcrescentaHistoricoDebite(const QString& historico, EventoHistorico evento, const QDateTime& momento,
                                  const QString& login)
{
    const QString linha = LinhaHistoricoDebite(evento, momento, login);
    if (historico.isEmpty()) return linha;
    // The separator is a lone carriage return, without a line feed; code that splits the history
    // into lines has to split on that.
    return historico + QChar(u'\r') + linha;
}

QString LegendaTipoDebite(const QString& tipo, bool layoutIntegracao)
{
    // Asked before the layout, so an advance keeps its caption on the integration layout too. Any
    // other type, even an empty one, gets the expense caption.
    if (tipo.trimmed() == QStringLiteral("A")) return QStringLiteral("Adiantamento");
    return layoutIntegracao ? QStringLiteral("Despesa") : QStringLiteral("Debite");
}

QString LegendaStatusDebite(const QList<core::StatusDebite>& tabela, int status)
{
    // The table holds its codes as text, so the comparison is textual: status 1 matches "1" but
    // not "01". A status without a row gives an empty caption.
    const QString codigo = QString::number(status);
    for (const core::StatusDebite& s : tabela)
        if (s.codigo == codigo) return s.descricao;
    return {};
}

RecusaExclusaoDebite VerificaExclusaoDebite(const DebiteExclusao& d, bool usaRateioUCusteio)
{
    // The order of the screen's checks: the apportionment, the statuses, and
    // the payment last (after the confirmation).
    if (usaRateioUCusteio && d.geradoPorRateio) return RecusaExclusaoDebite::Rateio;
    // The order decides which message the user sees: a paid expense in status 1 answers
    // EmCobranca, not Pago.
    if (d.status == 1) return RecusaExclusaoDebite::EmCobranca;
    if (d.status == 2) return RecusaExclusaoDebite::Bloqueado;
    if (d.debPago.trimmed() == QStringLiteral("S")) return RecusaExclusaoDebite::Pago;
    return RecusaExclusaoDebite::Nenhuma;
}

QString MensagemRecusaExclusaoDebite(RecusaExclusaoDebite recusa)
{
    switch (recusa) {
    case RecusaExclusaoDebite::Nenhuma: return {};
    case RecusaExclusaoDebite::Pago: return QStringLiteral("Debites pagos não podem ser removidos.");
    case RecusaExclusaoDebite::EmCobranca: return QStringLiteral("Debite \"Em Cobrança\" não pode ser excluído!");
    case RecusaExclusaoDebite::Bloqueado: return QStringLiteral("Debite \"Bloqueado\" não pode ser excluído!");
    case RecusaExclusaoDebite::Rateio:
        return QStringLiteral("Esse debite foi gerado a partir de um rateio de CPR, portanto, não pode ser excluído.");
    }
    return {};
}

RecusaCancelamentoDebite VerificaCancelamentoDebite(const QString& debPago, int status)
{
    // Payment is asked first here, unlike in the deletion check: a paid expense in status 1
    // answers Pago.
    if (debPago.trimmed() == QLatin1String("S")) return RecusaCancelamentoDebite::Pago;
    if (status == 1) return RecusaCancelamentoDebite::EmCobranca;
    if (status == 3) return RecusaCancelamentoDebite::JaCancelado;
    return RecusaCancelamentoDebite::Nenhuma;
}

QString MensagemRecusaCancelamentoDebite(RecusaCancelamentoDebite recusa)
{
    switch (recusa) {
    case RecusaCancelamentoDebite::Nenhuma: return {};
    case RecusaCancelamentoDebite::Pago:
        return QStringLiteral("Este debite já foi pago, não será possível fazer o cancelamento !");
    case RecusaCancelamentoDebite::EmCobranca:
        return QStringLiteral("Este debite está com o status \"Em Cobrança\", não será possível fazer o cancelamento !");
    case RecusaCancelamentoDebite::JaCancelado: return QStringLiteral("Debite já está cancelado !");
    }
    return {};
}

QString HistoricoCancelamentoDebite(const QString& historico, const QString& login, const QDateTime& momento)
{
    return historico + QLatin1Char('\r') + QStringLiteral("Debite cancelado pelo usuário : ") + login + QStringLiteral(" em ")
           + momento.toString(QStringLiteral("dd/MM/yyyy hh:mm:ss"));
}

bool ListadoAguardandoDocumento(int status) { return status == 0 || status == 4; }

int StatusAguardandoDocumento(int status, std::optional<bool> aguardando)
{
    if (!aguardando) return status;
    // "Sim" gives 4 whatever the status was, whereas "Não" only undoes a 4: status 1 becomes 4
    // with the first and stays 1 with the second.
    if (*aguardando) return 4;
    return status == 4 ? 0 : status;
}

} // namespace lavrix::expenses
