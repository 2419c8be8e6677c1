#include "timesheets/data/conferenciaanalitica.h"

#include "platform/db/query.h"
#include "platform/db/sqlcondition.h"
#include "platform/text/texthelpers.h"

#include <QDateTime>

namespace lavrix::timesheets {

using ::lavrix::text::s;

std::vector<LinhaConferencia> LeConferenciaAnalitica(db::Database& db, const FiltroConferencia& f)
{
    db::SqlCondition filtro = db::SqlCondition::halfOpen(s("F.Data"), QDateTime(f.inicio, QTime(0, 0)),
                                                         QDateTime(f.fim.addDays(1), QTime(0, 0)));
    if (!f.advogado.isEmpty())
        filtro &= f.advogadoExato ? db::SqlCondition::equals(s("F.Advogado"), f.advogado)
                                  : db::SqlCondition::startsWith(s("F.Advogado"), f.advogado);
    if (!f.cliente.isEmpty()) filtro &= db::SqlCondition::equals(s("F.Cliente"), f.cliente);
    const QString sql = s(
        "SELECT F.Numero, F.Data, F.Advogado, A.Nome AS NomeAdvogado, F.Cliente, C.Nome AS NomeCliente, C.Ing, "
        "M.Simbolo, M.Descricao AS DescricaoMoeda, K.Tipo AS TipoContrato, P.Codigo AS CodigoPR, "
        "P.Descricao AS DescricaoConta, F.Tempo, F.TempoSimplificado, F.ValorT, F.Tipo, "
        "T.Descricao AS Atividade, T.DescricaoIng AS AtividadeIng, F.Obs, "
        "CASE WHEN EXISTS (SELECT 1 FROM Rirod_Ft_Contrato R WHERE R.Contrato = K.Numero AND R.Advogado = A.GrupoAdv "
        "AND R.Tipo_Servico IS NULL) THEN 1 ELSE 0 END AS TaxaGrupo, "
        "CASE WHEN EXISTS (SELECT 1 FROM Rirod_Ft_Contrato R WHERE R.Contrato = K.Numero AND R.Advogado = A.GrupoAdv "
        "AND R.Tipo_Servico = F.Tipo AND R.Valor > 0) THEN 1 ELSE 0 END AS TaxaAtividade "
        "FROM Rirod_FichaT F "
        "JOIN Rirod_ProjetoConta P ON P.Cliente = F.Cliente AND P.Codigo = F.PRConta "
        "JOIN Rirod_Contratos K ON K.Numero = P.Contrato "
        "JOIN Rirod_CliFor C ON C.Codigo = F.Cliente "
        "JOIN Rirod_Moeda M ON M.Simbolo = C.Moeda "
        "LEFT JOIN Rirod_Advogado A ON A.Codigo = F.Advogado "
        "LEFT JOIN Rirod_Codigo T ON T.Codigo = F.Tipo "
        "WHERE ") + filtro.text() + s(" ORDER BY F.Advogado, F.Cliente, K.Tipo, P.Codigo, F.Data, F.Numero");
    db::Query q = db.select(sql, filtro.params());
    std::vector<LinhaConferencia> linhas;
    while (q.next()) {
        LinhaConferencia l;
        l.numero = q.toInt(s("Numero"));
        l.data = q.date(s("Data"));
        l.advogado = q.text(s("Advogado"));
        l.nomeAdvogado = q.text(s("NomeAdvogado"));
        l.cliente = q.text(s("Cliente"));
        l.nomeCliente = q.text(s("NomeCliente"));
        l.simboloMoeda = q.text(s("Simbolo"));
        l.descricaoMoeda = q.text(s("DescricaoMoeda"));
        l.tipoContrato = q.text(s("TipoContrato"));
        l.conta = q.text(s("CodigoPR"));
        l.descricaoConta = q.text(s("DescricaoConta"));
        l.tempo = q.text(s("Tempo"));
        l.tempoSimplificado = q.text(s("TempoSimplificado"));
        l.valorT = q.money(s("ValorT"));
        l.tipo = q.text(s("Tipo"));
        l.atividade = q.text(q.toInt(s("Ing")) == 1 ? s("AtividadeIng") : s("Atividade"));
        l.obs = q.text(s("Obs"));
        l.taxaGrupo = q.toInt(s("TaxaGrupo")) == 1;
        l.taxaAtividade = q.toInt(s("TaxaAtividade")) == 1;
        linhas.push_back(std::move(l));
    }
    return linhas;
}

} // namespace lavrix::timesheets
