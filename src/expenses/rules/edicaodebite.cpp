/*
 * Decides whether an expense may be opened for editing and, if not, with what message.
 * VerificaInicioEdicaoDebite asks for the access right, then whether the record tab is enabled,
 * then ChecaBloqueioEdicao; the first refusal ends it. The blocking rules are rows of a table that
 * pair a status with a payment mark and choose the wording.
 */
#include "expenses/rules/edicaodebite.h"

namespace lavrix::expenses {

namespace {

const QChar kAspas = QLatin1Char('"');

enum class FormaBloqueio { SemPagamento, A, B, C };

struct LinhaBloqueioEdicao {
    int status;       // -1: any
    QString debPago;  // "" empty mark, "S" or "N"
    FormaBloqueio forma;
    const char* lead;
};

// Lists only what is blocked: a pair without a row, such as status 0 with "N", may be edited. The
// first row catches an empty payment mark in any status.
const QList<LinhaBloqueioEdicao>& tabelaBloqueioEdicao()
{
    static const char* const pago = "Atenção! O debite pago não pode ser alterado,";
    static const char* const naoPago = "Atenção! O debite não pode ser alterado,";
    static const QList<LinhaBloqueioEdicao> t = {
        {-1, QString(), FormaBloqueio::SemPagamento, nullptr},
        {0, QStringLiteral("S"), FormaBloqueio::A, pago},
        {2, QStringLiteral("S"), FormaBloqueio::B, pago},
        {1, QStringLiteral("N"), FormaBloqueio::B, naoPago},
        {1, QStringLiteral("S"), FormaBloqueio::C, nullptr},
        {4, QStringLiteral("N"), FormaBloqueio::B, naoPago},
        {4, QStringLiteral("S"), FormaBloqueio::B, pago},
    };
    return t;
}

QString mensagemBloqueioEdicao(const LinhaBloqueioEdicao& l, const QString& legenda)
{
    const QString lead = l.lead ? QString::fromUtf8(l.lead) : QString();
    switch (l.forma) {
    case FormaBloqueio::SemPagamento:
        return QStringLiteral("Atenção! Para este Debite não foi informado o Status de pagamento, verifique.");
    case FormaBloqueio::A:
        return lead + kAspas + QStringLiteral("Status: ") + legenda + kAspas + QStringLiteral(", verifique.");
    case FormaBloqueio::B:
        return lead + kAspas + QStringLiteral("Status") + kAspas + QStringLiteral(": ") + legenda + kAspas +
               QStringLiteral(", verifique.");
    case FormaBloqueio::C:
        return QStringLiteral("Atenção! O debite não pode ser alterado, ") + kAspas + QStringLiteral("Status") + kAspas +
               QStringLiteral(": ") + legenda + QStringLiteral(", verifique.");
    }
    return {};
}

} // namespace

std::optional<QString> ChecaBloqueioEdicao(bool bloqueiaEdicao, const QString& debPago, int status,
                                           const QString& legendaStatus)
{
    if (!bloqueiaEdicao) return std::nullopt;
    // Normalised to the form the table uses, so " s " counts as "S".
    const QString pago = debPago.trimmed().toUpper();
    for (const LinhaBloqueioEdicao& l : tabelaBloqueioEdicao()) {
        if (l.status != -1 && l.status != status) continue;
        // Qt treats a null and an empty string as equal here, which lets the QString() of the
        // first row match an empty mark.
        if (l.debPago != pago) continue;
        return mensagemBloqueioEdicao(l, legendaStatus);
    }
    return std::nullopt;
}

InicioEdicaoDebite VerificaInicioEdicaoDebite(const PedidoInicioEdicao& p)
{
    // When no acessoAlterar function is given, the access question is skipped.
    if (p.acessoAlterar && !p.acessoAlterar()) return {DesfechoInicioEdicao::SemAcesso, {}};
    AbaRegistroDebite a = p.registro;
    // The flag is cleared on a copy, so the tab is judged as not yet in editing and the caller's
    // request stays unchanged.
    a.editando = false;
    if (!AbaRegistroHabilitada(a)) return {DesfechoInicioEdicao::RecusaSilenciosa, {}};
    if (const std::optional<QString> m = ChecaBloqueioEdicao(p.bloqueiaEdicao, a.debPago, a.status, p.legendaStatus))
        return {DesfechoInicioEdicao::Bloqueada, *m};
    return {};
}

} // namespace lavrix::expenses
