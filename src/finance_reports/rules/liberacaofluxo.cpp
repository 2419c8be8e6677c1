/*
 * Releases payables for payment, reopens them, and computes the values their grids show. Both runs
 * check access and input first and return a refusal with recusado set; then they go through the
 * ids one by one, reading the payable's keys, writing the change and its audit row, and
 * committing. A payable that doesn't qualify is skipped without a message, so gravados may be
 * lower than the number of ids.
 */
#include "finance_reports/rules/liberacaofluxo.h"

#include "core/access/access.h"
#include "core/access/accesscodes.h"
#include "core/audit/audit.h"
#include "finance_reports/rules/detalhefluxo.h"
#include "payables/rules/liberacaocpr.h"

#include <exception>

namespace lavrix::finance_reports {

namespace {

bool podeLiberarFluxo() { return core::acessoPermitido(QString::fromLatin1(core::access::LiberaPagamentoFluxo), false); }

ResultadoLiberacaoFluxo recusaLiberacao(const QString& erro)
{
    ResultadoLiberacaoFluxo r;
    r.erro = erro;
    r.recusado = true;
    return r;
}

QString mensagemFalhaLiberacao(const std::exception& e) { return QString::fromUtf8(e.what()); }

} // namespace

// The cheap checks come first: an empty code or a group such as "1." is refused without touching
// the database. The user's allowed accounts are asked last, for a registered code only.
QString ValidaBancoLiberacao(db::Database& db, const QString& banco, const ContasPermitidas& contas)
{
    const QString codigo = banco.trimmed();
    if (codigo.isEmpty()) return QString::fromUtf8(MsgNenhumBanco);
    if (codigo.endsWith(QLatin1Char('.'))) return QString::fromUtf8(MsgGrupoBanco);
    if (!BancoCadastradoLiberacao(db, codigo)) return QString::fromUtf8(MsgBancoNaoCadastrado);
    return recusaConta(codigo, contas);
}

ResultadoLiberacaoFluxo LiberaContasFluxo(db::Database& db, const ContextoLiberacao& ctx, const QString& banco,
                                          const QList<int>& ids)
{
    if (!podeLiberarFluxo()) return recusaLiberacao(QStringLiteral("Nível de segurança insuficiente para acesso a esta função."));
    if (const QString m = ValidaBancoLiberacao(db, banco, ctx.contas); !m.isEmpty()) return recusaLiberacao(m);
    if (ids.isEmpty()) return recusaLiberacao(QString::fromUtf8(MsgNenhumaContaSelecionada));
    ResultadoLiberacaoFluxo r;
    const QString conta = banco.trimmed();
    for (int id : ids) {
        try {
            // Opened inside the loop so that each payable stands alone: if the third of five
            // fails, the first two stay committed and the last two aren't tried.
            db::Transaction t(db);
            const ChavesCprLiberacao c = LeChavesCprLiberacao(db, id, ctx.unidade);
            // The status is read again here, not taken from the screen. An id listed twice is
            // therefore released once: the second pass finds status 2 and skips it.
            if (!c.achado || c.Status >= 2) continue;
            const QString autoriz = ctx.autorizacao ? ctx.autorizacao() : payables::GeraNumeroAutorizacao();
            // No row written means no audit row and no count, though the authorization code has
            // already been drawn.
            if (GravaLiberacaoCpr(db, id, ctx.unidade, conta, autoriz) == 0) continue;
            core::GravaSegNaConexao(db, ctx.usuario, QStringLiteral("TCpr"), QStringLiteral("Alterar"), c.Tipodoc, c.Numdoc,
                                    c.Cliente, c.Valor);
            t.commit();
            ++r.gravados;
        } catch (const std::exception& e) {
            // recusado stays false here, which tells a run stopped halfway from one refused at the
            // start; gravados still holds what was committed before.
            r.erro = mensagemFalhaLiberacao(e);
            break;
        }
    }
    return r;
}

ResultadoLiberacaoFluxo CancelaLiberacaoFluxo(db::Database& db, const ContextoLiberacao& ctx, const QList<int>& ids,
                                              const QString& motivo)
{
    if (!podeLiberarFluxo()) return recusaLiberacao(QStringLiteral("Nível de segurança insuficiente para acesso a esta função."));
    if (ids.isEmpty()) return recusaLiberacao(QString::fromUtf8(MsgNenhumaContaSelecionada));
    ResultadoLiberacaoFluxo r;
    const QDateTime momento = ctx.momento.isValid() ? ctx.momento : QDateTime::currentDateTime();
    // Built once before the loop, so every payable of the run carries the same moment and reason.
    const QString linha = LinhaReaberturaFluxo(momento, ctx.usuario, motivo);
    for (int id : ids) {
        try {
            db::Transaction t(db);
            const ChavesCprLiberacao c = LeChavesCprLiberacao(db, id, ctx.unidade);
            if (!c.achado || (c.Status != 0 && c.Status != 2)) continue;
            // Only 0 and 2 get this far, so the last argument is true just for a released payable,
            // whose status has to go back; at 0 only the line is added.
            if (GravaReaberturaCpr(db, id, ctx.unidade, linha, c.Status != 0) == 0) continue;
            core::GravaSegNaConexao(db, ctx.usuario, QStringLiteral("TCpr"), QStringLiteral("Alterar"), c.Tipodoc, c.Numdoc,
                                    c.Cliente, c.Valor);
            t.commit();
            ++r.gravados;
        } catch (const std::exception& e) {
            r.erro = mensagemFalhaLiberacao(e);
            break;
        }
    }
    return r;
}

QString LinhaReaberturaFluxo(const QDateTime& momento, const QString& usuario, const QString& motivo)
{
    // Starts with a line break so that it stands on its own line after earlier text. The reason
    // "duplicada" adds a second line, "***duplicada***"; an empty one adds nothing.
    QString l = QStringLiteral("\r\n- Reaberto para o Departamento em  ") + momento.toString(QStringLiteral("dd/MM/yyyy hh:mm:ss")) +
                QStringLiteral(" por ") + usuario;
    if (!motivo.isEmpty()) l += QStringLiteral("\r\n***") + motivo + QStringLiteral("***");
    return l;
}

Currency VatualLiberacao(const CprLiberacao& c)
{
    // Fills only the three amounts Vatual is given to work with, so the grid shares the cash flow
    // detail's formula instead of keeping its own.
    DetalheCprFluxo d;
    d.Valor = c.Valor;
    d.Valor_pg = c.Valor_pg;
    d.Desconto = c.Desconto;
    return Vatual(d);
}

QString CliFOrLiberacao(const CprLiberacao& c)
{
    // Tested before Razao, so a transfer shows the fixed text even when a name is filled in; case
    // and outer blanks don't matter.
    if (c.Tipolan.trimmed().compare(QLatin1String("TRANSF"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("Transferencia de numerario");
    return c.Razao.isEmpty() ? QStringLiteral("Nao Encontrado") : c.Razao;
}

std::optional<QString> BancoDaLinhaLiberacao(const CprLiberacao& c)
{
    // An account of blanks alone counts as none, and status 2 or above also gives nullopt.
    if (c.Portador.trimmed().isEmpty() || c.Status >= 2) return std::nullopt;
    return c.Portador.trimmed();
}

} // namespace lavrix::finance_reports
