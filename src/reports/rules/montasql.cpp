/*
 * Decides how the typed criteria are to be read and passes them on to the statement builders.
 * MontaSQLRelatorio takes the folder security and the engine from the session and picks the view
 * or the table form, while the two functions under it receive both as arguments. The detail pages
 * share one helper that combines the folders' direct filter with the page's own section.
 */
#include "reports/rules/montasql.h"

#include "core/session.h"
#include "reports/data/instrucoesgerador.h"

namespace lavrix::reports {

std::optional<QDate> dataCriterio(const QString& texto)
{
    const QString t = texto.trimmed();
    // An untouched date mask, "  /  /    ", trims to "/  /" and counts as no date. So does an
    // impossible day such as 31/02/2024, refused below.
    if (t.isEmpty() || t == QLatin1String("/  /")) return std::nullopt;
    const QDate d = QDate::fromString(t, QStringLiteral("dd/MM/yyyy"));
    if (!d.isValid()) return std::nullopt;
    return d;
}

QDate dataCorrecaoRelatorio(const CriteriosRelatorio& c) { return dataCriterio(c.dataCorrecao).value_or(QDate()); }

// One positive bound is enough: 0 to 500 applies, 0 to 0 does not.
bool faixaValorAplica(Currency ini, Currency fim) { return ini > Currency() || fim > Currency(); }

CriterioTipoProcesso criterioTipoProcesso(const CriteriosRelatorio& c, bool view)
{
    const bool consulta = !c.tipoProcesso.trimmed().isEmpty();
    if (view) {
        // When both a typed type and the multiple selection are present, the view form follows the
        // typed one and the table form the selection.
        if (consulta) return CriterioTipoProcesso::Consulta;
        return c.multiTipoP ? CriterioTipoProcesso::MultiSelecao : CriterioTipoProcesso::Nenhum;
    }
    if (c.multiTipoP) return CriterioTipoProcesso::MultiSelecao;
    return consulta ? CriterioTipoProcesso::Consulta : CriterioTipoProcesso::Nenhum;
}

LadoRelacionamento ladoRelacionamento(int operador, const QString& texto)
{
    // Operator 0 is a real choice; only a negative index means none. The text is not trimmed, so a
    // single space counts as typed.
    const bool escolhido = operador >= 0, digitado = !texto.isEmpty();
    if (escolhido && digitado) return LadoRelacionamento::Dado;
    if (!escolhido && !digitado) return LadoRelacionamento::Ausente;
    return LadoRelacionamento::Incompleto;
}

SQLRelatorio MontaSQLView(const CriteriosRelatorio& c, const ContextoSegurancaPastas& seguranca, db::Engine motor)
{
    return instrucoesGerador(c, seguranca, true, motor);
}

SQLRelatorio MontaSQL(const CriteriosRelatorio& c, const ContextoSegurancaPastas& seguranca, db::Engine motor)
{
    return instrucoesGerador(c, seguranca, false, motor);
}

SQLRelatorio MontaSQLRelatorio(const CriteriosRelatorio& c)
{
    const ContextoSegurancaPastas s = contextoSegurancaDaSessao();
    const db::Engine motor = core::database().engine();
    return c.usaView ? MontaSQLView(c, s, motor) : MontaSQL(c, s, motor);
}

namespace {
CondicaoPagina paginaDoGerador(const CriteriosRelatorio& c, const SecaoCriterios& secao, VisaoRelatorio visao)
{
    const ExpressaoFiltroPastaGerador d = diretoPastaGerador(c);
    // An error in the folders' filter becomes the page's error, with an empty condition. Callers
    // must look at the error first, as an empty condition alone does not tell failure from no
    // filter.
    if (!d.erro.isEmpty()) return {{}, d.erro};
    return condicaoPaginaGerador(secao, visao, d.condicao);
}
} // namespace

CondicaoPagina MontaSQLViewMov(const CriteriosRelatorio& c) { return paginaDoGerador(c, c.movimentacoesFiltro, VisaoRelatorio::Movimentacoes); }
CondicaoPagina MontaSQLViewObj(const CriteriosRelatorio& c) { return paginaDoGerador(c, c.objetos, VisaoRelatorio::Objetos); }
CondicaoPagina MontaSQLViewDist(const CriteriosRelatorio& c) { return paginaDoGerador(c, c.distribuicoes, VisaoRelatorio::Distribuicoes); }
CondicaoPagina MontaSQLViewLitis(const CriteriosRelatorio& c) { return paginaDoGerador(c, c.litis, VisaoRelatorio::Litisconsortes); }
CondicaoPagina MontaSQLViewNaocli(const CriteriosRelatorio& c) { return paginaDoGerador(c, c.naoClientes, VisaoRelatorio::NaoClientes); }

} // namespace lavrix::reports
