#include "folders/data/listaspesquisa.h"

#include "platform/db/sqlcondition.h"
#include "platform/text/texthelpers.h"

namespace lavrix::folders::dados {

using ::lavrix::text::s;

QString listaAdvogados() { return s("SELECT Codigo, Nome FROM Rirod_Advogado ORDER BY Nome"); }
QString listaStatusWorkflow()
{
    return s("SELECT PA_Workflowstatus, PA_Workflowstatus FROM Rirod_Pastas WHERE PA_Workflowstatus IS NOT NULL "
             "GROUP BY PA_Workflowstatus");
}
QString listaStatusCliente() { return s("SELECT Codigo, Codigo FROM Rirod_TipoDema ORDER BY Codigo"); }
QString listaGruposEconomicos() { return s("SELECT Codigo, Descricao FROM Rirod_GrupoCliente ORDER BY Descricao"); }
QString listaGruposFinanceiros() { return s("SELECT * FROM rirod_grupofinanceiro"); }
QString listaEmpreendimentos() { return s("SELECT * FROM rirod_empreendimento"); }
QString listaEsferasAtivas()
{
    return s("SELECT Descricao, Descricao FROM Rirod_Esfera WHERE COALESCE(Inativo, 0) = 0 ORDER BY Descricao");
}
QString listaFases() { return s("SELECT Codigo, Descricao FROM Rirod_FaseP WHERE Codigo NOT LIKE '%.' ORDER BY Descricao"); }
QString listaUnidades() { return s("SELECT Codigo, Descricao FROM Rirod_Unidade ORDER BY Descricao"); }
QString listaRitos() { return s("SELECT Codigo, Codigo FROM Rirod_Rito ORDER BY Codigo"); }
QString listaClassificacoes() { return s("SELECT CLP_ID, DESCRICAO FROM Rirod_Classificacao_Pasta ORDER BY DESCRICAO"); }
QString listaSubStatusWorkflow() { return s("SELECT * FROM Rirod_pastas_Workflow_subStatus"); }
QString listaPrioridades() { return s("SELECT * FROM Rirod_PrioridadeProc"); }
QString listaHierarquias() { return s("SELECT * FROM Rirod_Hierarquia"); }
QString listaPartesEnvolvidas()
{
    return s("SELECT OP.Codigo, OP.Descricao FROM Rirod_Outra_Parte OP WHERE OP.TipoOutraParte IN "
             "(SELECT T.Tipo FROM Rirod_Tipo_OutraParte T WHERE T.ParteEnvolvida = 1) ORDER BY OP.Descricao");
}
QString listaTiposProcesso() { return s("SELECT Codigo, Descricao FROM Rirod_TipoP ORDER BY Descricao"); }
QString listaTribunais() { return s("SELECT Codigo, Descricao FROM Rirod_Tribunais ORDER BY Descricao"); }
QString listaTribunaisSemGrupo()
{
    return s("SELECT Codigo, Descricao FROM Rirod_Tribunais WHERE Codigo NOT LIKE '%.' ORDER BY Descricao");
}
QString listaComarcas() { return s("SELECT Cidade, Cidade FROM Rirod_Capitais ORDER BY Cidade"); }
QString listaVaras() { return s("SELECT Codigo, Descricao FROM rirod_varas ORDER BY Descricao"); }
QString listaTiposVara() { return s("SELECT Codigo, Descricao FROM rirod_tipovara ORDER BY Descricao"); }
QString listaFormatos() { return s("SELECT codigo_formato, descricao_formato FROM Rirod_labels ORDER BY descricao_formato"); }

QString advogadosAtivos() { return s("SELECT Codigo FROM Rirod_Advogado WHERE Status = 'Ativo'"); }
QString unidadesAtivas() { return s("SELECT Codigo FROM Rirod_Unidade WHERE COALESCE(inativo, 0) = 0"); }

ConsultaLista pessoasEmprestimo(bool correspondentes, const std::optional<QStringList>& perfil)
{
    const QString condicao = correspondentes ? s("COALESCE(Correspondente, 0) = 0 AND COALESCE(Status, '') <> 'Bloqueado' "
                                                 "AND VisualizarAdvPasta = 1")
                                             : s("Status = 'Ativo' AND VisualizarAdvPasta = 1");
    ConsultaLista c{s("SELECT Nome FROM Rirod_Advogado WHERE ") + condicao, {}};
    if (perfil) {
        QVariantList v;
        for (const QString& codigo : *perfil) v << codigo;
        const db::SqlCondition em = db::SqlCondition::in(s("Codigo"), v);
        c.sql += s(" AND ") + em.text(s("adv"));
        c.params = em.params(s("adv"));
    }
    return c;
}

namespace {

// Division types linked to the court :t, or linked to no court.
QString ligadosAoTribunal(const QString& coluna)
{
    return s("(%1 IN (SELECT L.Cod_TipoVara FROM Rirod_Tribunais_TipoVara L WHERE L.Cod_Tribunal = :t) OR NOT EXISTS "
             "(SELECT 1 FROM Rirod_Tribunais_TipoVara L WHERE L.Cod_TipoVara = %1))")
        .arg(coluna);
}

} // namespace

ConsultaLista tiposVaraAtivos(const QString& tribunal)
{
    if (tribunal.isEmpty()) return {s("SELECT Codigo FROM rirod_tipovara WHERE COALESCE(Inativo, 0) = 0"), {}};
    return {s("SELECT T.Codigo FROM rirod_tipovara T WHERE COALESCE(T.Inativo, 0) = 0 AND ") + ligadosAoTribunal(s("T.Codigo")),
            {{s("t"), tribunal}}};
}

ConsultaLista varasDoTribunal(const QString& tribunal)
{
    return {s("SELECT V.Codigo FROM rirod_varas V WHERE COALESCE(V.Inativo, 0) = 0 AND ") + ligadosAoTribunal(s("V.Tipo")),
            {{s("t"), tribunal}}};
}

QString varasAtivasComTipo() { return s("SELECT Codigo, Tipo, Vara FROM rirod_varas WHERE COALESCE(Inativo, 0) = 0"); }

ConsultaLista limiteTribunal(const QString& tribunal)
{
    return {s("SELECT Limite FROM Rirod_Tribunais WHERE Codigo = :t"), {{s("t"), tribunal}}};
}

ConsultaLista tribunaisDoSetorUF(const QString& setor, const QString& uf)
{
    ConsultaLista c{s("SELECT T.Codigo FROM Rirod_Tribunais T WHERE T.Codigo NOT LIKE '%.'"), {}};
    if (!setor.isEmpty()) {
        c.sql += s(" AND (EXISTS (SELECT 1 FROM Rirod_Tribunais_Setor S WHERE S.Cod_Tribunal = T.Codigo "
                   "AND S.Cod_Setor = :s) OR NOT EXISTS (SELECT 1 FROM Rirod_Tribunais_Setor S "
                   "WHERE S.Cod_Tribunal = T.Codigo))");
        c.params.insert(s("s"), setor);
    }
    if (!uf.isEmpty()) {
        c.sql += s(" AND (EXISTS (SELECT 1 FROM Rirod_Tribunais_UF U WHERE U.Cod_Tribunal = T.Codigo "
                   "AND U.UF = :u) OR NOT EXISTS (SELECT 1 FROM Rirod_Tribunais_UF U "
                   "WHERE U.Cod_Tribunal = T.Codigo))");
        c.params.insert(s("u"), uf);
    }
    return c;
}

ConsultaLista cidadesDasUFs(const QStringList& ufs)
{
    QVariantList v;
    for (const QString& u : ufs) v << u;
    const db::SqlCondition c = db::SqlCondition::in(s("UF"), v);
    return {s("SELECT Cidade FROM Rirod_Capitais WHERE ") + c.text(), c.params()};
}

QString varaSeparada() { return s("SELECT vara_separada FROM Rirod_Default_"); }

} // namespace lavrix::folders::dados
