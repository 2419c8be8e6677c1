#include "expenses/rules/debite.h"

#include "core/money/moneycommon.h"

namespace lavrix::expenses {

TotaisDebite CalculaTotaisDebite(Currency quantidade, Currency unitarioAdv, Currency unitarioCliente)
{
    TotaisDebite t;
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
    return historico + QChar(u'\r') + linha;
}

QString LegendaTipoDebite(const QString& tipo, bool layoutIntegracao)
{
    if (tipo.trimmed() == QStringLiteral("A")) return QStringLiteral("Adiantamento");
    return layoutIntegracao ? QStringLiteral("Despesa") : QStringLiteral("Debite");
}

QString LegendaStatusDebite(const QList<core::StatusDebite>& tabela, int status)
{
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

} // namespace lavrix::expenses
