#include "timesheets/data/servicosadvogado.h"

#include "platform/db/query.h"
#include "platform/db/sqlcondition.h"
#include "platform/text/texthelpers.h"

#include <QDateTime>

namespace lavrix::timesheets {

using ::lavrix::text::s;

std::vector<LinhaServico> LeServicosAdvogado(db::Database& db, const FiltroServicos& f)
{
    db::SqlCondition filtro = db::SqlCondition::equals(s("F.Advogado"), f.advogado)
                              && db::SqlCondition::halfOpen(s("F.Data"), QDateTime(f.inicio, QTime(0, 0)),
                                                            QDateTime(f.fim.addDays(1), QTime(0, 0)));
    if (!f.setor.isEmpty()) filtro &= db::SqlCondition::startsWith(s("P.Setor"), f.setor);
    const QString sql = s(
        "SELECT P.Cliente, C.Nome AS NomeCliente, P.Codigo_Comp, P.PRConta, PC.Descricao AS DescricaoConta, "
        "TP.Descricao AS TipoAcao, D.D_NumPrc, TR.Descricao AS Tribunal, V.Descricao AS Vara, D.D_Comarca, "
        "P.TipoDemanda, P.OutraParte, F.Data, F.TempoSimplificado, K.Descricao AS Atividade, F.Obs "
        "FROM Rirod_Pastas P "
        "JOIN Rirod_CliFor C ON C.Codigo = P.Cliente "
        "JOIN Rirod_FichaT F ON F.Pasta = P.Codigo_Comp "
        "LEFT JOIN Rirod_ProjetoConta PC ON PC.Cliente = P.Cliente AND PC.Codigo = P.PRConta "
        "LEFT JOIN Rirod_TipoP TP ON TP.Codigo = P.TipoP "
        "LEFT JOIN Rirod_Distribuicao D ON D.Codigo_Comp = P.Codigo_Comp AND D.D_Atual = 1 "
        "LEFT JOIN Rirod_Tribunais TR ON TR.Codigo = D.D_Tribunal "
        "LEFT JOIN rirod_varas V ON V.Codigo = D.D_Vara "
        "LEFT JOIN Rirod_Codigo K ON K.Codigo = F.Tipo "
        "WHERE ") + filtro.text() + s(" ORDER BY C.Nome, P.Cliente, P.OutraParte, P.Codigo_Comp, F.Data, F.Numero");
    db::Query q = db.select(sql, filtro.params());
    std::vector<LinhaServico> linhas;
    while (q.next()) {
        LinhaServico l;
        l.cliente = q.text(s("Cliente"));
        l.nomeCliente = q.text(s("NomeCliente"));
        l.pasta = q.text(s("Codigo_Comp"));
        l.conta = q.text(s("PRConta"));
        l.descricaoConta = q.text(s("DescricaoConta"));
        l.tipoAcao = q.text(s("TipoAcao"));
        l.processo = q.text(s("D_NumPrc"));
        l.tribunal = q.text(s("Tribunal"));
        l.vara = q.text(s("Vara"));
        l.comarca = q.text(s("D_Comarca"));
        l.demanda = q.text(s("TipoDemanda"));
        l.outraParte = q.text(s("OutraParte")).left(4000);
        l.data = q.date(s("Data"));
        l.tempo = q.text(s("TempoSimplificado"));
        l.atividade = q.text(s("Atividade"));
        l.obs = q.text(s("Obs"));
        linhas.push_back(std::move(l));
    }
    return linhas;
}

ListaCodigos ListaSetoresServicos(db::Database& db)
{
    ListaCodigos l;
    db::Query q = db.select(s("SELECT Codigo, Descricao FROM Rirod_Setor ORDER BY Descricao"));
    while (q.next()) l.append({q.text(s("Codigo")), q.text(s("Descricao"))});
    return l;
}

} // namespace lavrix::timesheets
