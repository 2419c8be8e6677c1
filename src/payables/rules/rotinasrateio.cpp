#include "payables/rules/rotinasrateio.h"

#include "payables/data/rateioscusteio.h"

#include "core/audit/audit.h"
#include "core/datamodule/tdatam_ger.h"
#include "core/session.h"
#include "platform/db/dberror.h"
#include "platform/text/texthelpers.h"
#include "platform/ui/prompt.h"

namespace lavrix::payables {

using ::lavrix::text::s;

QString perguntaFichasTodos()
{
    return s("Atenção! Se houver vinculação de fichas tempo com estes rateios (rateio por horas ou valores de fichas "
             "tempo), os vínculos serão desfeitos.\r\rConfirma exclusão?");
}

QString perguntaFichasLinha()
{
    return s("Atenção! Se houver vinculação de ficha tempo com esse rateio (rateio por horas ou valores de fichas "
             "tempo), o vínculo será desfeito.\r\rConfirma exclusão?");
}

void ApagaDadosLinhaRateio(db::Database& db, const OrigemRateio& origem, const LinhaRateioCusteio& linha,
                           const QString& usuario, const QDateTime& agora)
{
    ApagaDebitesLinha(db, origem.modo, linha.id);
    if (!origem.pagamento()) LiberaFichasRateio(db, origem.id, linha.setor, usuario, agora);
    const QString arquivo = origem.arquivoAuditoria();
    const QString par1 = QString::number(origem.id);
    for (const char* operacao : {"DelDebite", "Delete"})
        core::GravaSegNaConexao(db, usuario, arquivo, s(operacao), par1, origem.textoConta, linha.setor,
                                Currency(linha.id));
}

ResultadoApagaTodos ApagaTodosRateios(db::Database& db, const OrigemRateio& origem, bool pergunta, bool perguntaFichas)
{
    if (pergunta && !ui::confirm(s(MsgConfirmaApagarTodos), {}, ui::PromptKind::Warning))
        return ResultadoApagaTodos::Desistiu;
    const QString usuario = core::session().userCode;
    const QString par1 = QString::number(origem.id);
    if (OrigemTemDebiteFaturado(db, origem.modo, origem.id)) {
        if (pergunta) ui::warning(s(MsgDebitesFaturados));
        core::GravaSegNaConexao(db, usuario, s("TRatCPR"), s("ErroDebFat"), par1, origem.textoConta, {});
        return ResultadoApagaTodos::DebiteFaturado;
    }
    if (!origem.pagamento() && perguntaFichas && !ui::confirm(perguntaFichasTodos(), {}, ui::PromptKind::Warning))
        return ResultadoApagaTodos::Desistiu;

    const QString arquivo = origem.arquivoAuditoria();
    db::Transaction t(db);
    ApagaDebitesOrigem(db, origem.modo, origem.id);
    if (!origem.pagamento()) LiberaFichasRateio(db, origem.id, std::nullopt, usuario, QDateTime::currentDateTime());
    core::GravaSegNaConexao(db, usuario, arquivo, s("DelAllDeb"), par1, origem.textoConta, {});
    try {
        ApagaLinhasOrigem(db, origem.modo, origem.id);
    } catch (const db::DbError&) {
        t.rollback();
        ui::error(s(MsgErroApagar));
        return ResultadoApagaTodos::Erro;
    }
    core::GravaSegNaConexao(db, usuario, arquivo, s("DelAll"), par1, origem.textoConta, {});
    t.commit();
    return ResultadoApagaTodos::Apagado;
}

ResultadoApagaTodos ApagaTodosRateios(db::Database& db, int modo, int id, bool pergunta)
{
    const std::optional<OrigemRateio> origem = LeOrigemRateio(db, modo, id);
    return origem ? ApagaTodosRateios(db, *origem, pergunta) : ResultadoApagaTodos::Desistiu;
}

void PropagaRateio(db::Database& db, int cprIdent, bool comissoes, bool baixas, bool soSetorValor)
{
    if (!comissoes && !baixas) return;
    db::Transaction t(db);
    if (comissoes) PropagaRateioComissoes(db, cprIdent, soSetorValor);
    if (baixas) PropagaRateioBaixas(db, cprIdent);
    t.commit();
}

void RecalculaRateio(db::Database& db, int origem, int tabela, Currency novoValor)
{
    const int modo = core::datamGer().LeParametroInteiro(s("TruncRetencoesImpostos"));
    db::Transaction t(db);
    RecalculaLinhas(db, origem, tabela, novoValor, modo);
    t.commit();
}

} // namespace lavrix::payables
