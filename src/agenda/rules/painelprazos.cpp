#include "agenda/rules/painelprazos.h"

#include "core/routines/flagprazo.h"
#include "platform/db/dialect.h"
#include "platform/text/texthelpers.h"

namespace lavrix::agenda {

namespace {

using ::lavrix::text::s;

void junta(db::Params& params, const db::SqlCondition& c, const char* prefixo)
{
    const db::Params p = c.params(s(prefixo));
    for (auto it = p.begin(); it != p.end(); ++it) params.insert(it.key(), it.value());
}

const char* const kColunasLista =
    "SELECT AG.*, COALESCE(M.Descricao, '') AS Descr_Mov, COALESCE(SP.Descricao, '') AS Descr_SubStatusPrazo";
const char* const kJuncoesLista =
    " LEFT JOIN Rirod_CodMov M ON M.Codigo = AG.CodMov"
    " LEFT JOIN Rirod_Agenda_SubStatusPrazo SP ON SP.Codigo = AG.SubStatus_Prazo";

} // namespace

ConsultaPainel ConsultaPrazosPainel(const db::Dialect& dialect, const QString& advogado, EscolhaPainel escolha,
                                    const QDateTime& agora, const db::SqlCondition& regraCliente)
{
    // The moment the warning starts, to the second (a deadline later today
    // without warning days is listed only once its time has passed).
    const QString avisado = dialect.engine() == db::Engine::SQLite
                                ? s("datetime(AG.Data_Prazo, '-' || COALESCE(AG.Aviso_dias, 0) || ' days')")
                                : s("(AG.Data_Prazo - COALESCE(AG.Aviso_dias, 0) * INTERVAL '1 day')");
    ConsultaPainel c;
    c.sql = s(kColunasLista) +
            s(", A.Codigo, A.Nome AS Advogado_Ext, A.Razao, A.Hora, A.Setor, A.Carencia, A.Correspondente, "
              "A.DiaPgDiligencia, A.GrupoAdv, COALESCE(G.Descricao, '') AS Grupo, B.Codigo AS Advogado_Or_Cod, "
              "B.Nome AS Advogado_Or_Ext, "
              "CASE AG.Status WHEN 0 THEN 'Ativo' WHEN 1 THEN 'Inativo' WHEN 2 THEN 'A Confirmar' END AS Status_Ext "
              "FROM VW_Rirod_Agenda_Proc AG"
              " LEFT JOIN Rirod_Advogado A ON A.Codigo = AG.Advogado"
              " LEFT JOIN Rirod_GrupoAdvogado G ON G.Codigo = A.GrupoAdv"
              " LEFT JOIN Rirod_Advogado B ON B.Codigo = AG.Advogado_or") +
            s(kJuncoesLista) +
            s(" WHERE ((:ss = 0 AND (AG.Advogado = :adv OR AG.Advogado_or = :adv))"
              " OR AG.Ident IN (SELECT CP.Ident_Agenda FROM Rirod_Copia_Prazo CP WHERE CP.Advogado = :adv)"
              " OR (:ss = 1 AND AG.Advogado = :adv) OR (:ss = 2 AND AG.Advogado_or = :adv))"
              " AND AG.Status <> 1"
              " AND (") +
            avisado + s(" <= :agora OR AG.Data_Prazo <= :agora)");
    c.params = {{s("ss"), int(escolha)}, {s("adv"), advogado}, {s("agora"), agora}};
    if (!regraCliente.isEmpty()) {
        c.sql += s(" AND (AG.Cliente IS NULL OR (") + regraCliente.text(s("cli")) + s("))");
        junta(c.params, regraCliente, "cli");
    }
    c.sql += s(" ORDER BY AG.Data_Prazo DESC");
    return c;
}

ConsultaPainel ConsultaRetornosPainel(const QString& advogado, const db::SqlCondition& seguranca)
{
    ConsultaPainel c;
    c.sql = s(kColunasLista) + s(" FROM VW_Rirod_Agenda_Proc AG") + s(kJuncoesLista) +
            s(" WHERE AG.Advogado_or = :adv AND AG.Status = 2");
    c.params = {{s("adv"), advogado}};
    if (!seguranca.isEmpty()) {
        c.sql += seguranca.andClause(s("seg"));
        junta(c.params, seguranca, "seg");
    }
    c.sql += s(" ORDER BY AG.Data_Prazo DESC");
    return c;
}

QString FlagPainel(int status, const QDateTime& dataPrazo, int avisoDias, const QDate& hoje)
{
    return core::FlagPrazo(status, dataPrazo.date(), avisoDias, hoje);
}

std::optional<int> MinutosRefresh(const QString& texto)
{
    bool ok = false;
    const int minutos = texto.trimmed().toInt(&ok);
    if (!ok || minutos < 0 || minutos > 99) return std::nullopt;
    return minutos;
}

} // namespace lavrix::agenda
