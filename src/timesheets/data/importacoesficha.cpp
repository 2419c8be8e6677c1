#include "timesheets/data/importacoesficha.h"

#include "core/audit/audit.h"
#include "platform/db/bulkinsert.h"
#include "platform/db/query.h"

namespace lavrix::timesheets {

namespace {

QVariant textoOuNuloImportacao(const QString& s) { return s.isEmpty() ? QVariant() : QVariant(s); }

} // namespace

int InsereDebiteImportado(db::Database& db, const DebiteImportado& d)
{
    return db
        .scalar(QStringLiteral("INSERT INTO Rirod_Debite (Advogado, Cliente, TipoDeb, Setor, Usuario, Pasta, Unidade, PRConta, "
                               "Fatura, Obs, Hist, Data, Valor_Adv, ValorT, Quantidade, Status, Mov, Tipo, ValorUnitario_Adv, "
                               "ValorUnitarioCliente, DebPago) VALUES (:advogado, :cliente, :tipodeb, :setor, :usuario, :pasta, "
                               ":unidade, :prconta, :fatura, :obs, :hist, :data, :valoradv, :valort, :quantidade, :status, :mov, "
                               ":tipo, :unitadv, :unitcli, :debpago) RETURNING Numero"),
                {{QStringLiteral("advogado"), d.advogado},
                 {QStringLiteral("cliente"), d.cliente},
                 {QStringLiteral("tipodeb"), textoOuNuloImportacao(d.tipoDeb)},
                 {QStringLiteral("setor"), textoOuNuloImportacao(d.setor)},
                 {QStringLiteral("usuario"), d.usuario},
                 {QStringLiteral("pasta"), textoOuNuloImportacao(d.pasta)},
                 {QStringLiteral("unidade"), textoOuNuloImportacao(d.unidade)},
                 {QStringLiteral("prconta"), textoOuNuloImportacao(d.prConta)},
                 {QStringLiteral("fatura"), d.fatura},
                 {QStringLiteral("obs"), d.obs},
                 {QStringLiteral("hist"), d.hist},
                 {QStringLiteral("data"), d.data},
                 {QStringLiteral("valoradv"), QVariant::fromValue(d.valorAdv)},
                 {QStringLiteral("valort"), QVariant::fromValue(d.valorT)},
                 {QStringLiteral("quantidade"), QVariant::fromValue(d.quantidade)},
                 {QStringLiteral("status"), d.status},
                 {QStringLiteral("mov"), d.mov == 0 ? QVariant() : QVariant(d.mov)},
                 {QStringLiteral("tipo"), d.tipo},
                 {QStringLiteral("unitadv"), QVariant::fromValue(d.valorUnitarioAdv)},
                 {QStringLiteral("unitcli"), QVariant::fromValue(d.valorUnitarioCliente)},
                 {QStringLiteral("debpago"), d.debPago}})
        .toInt();
}

QList<int> InsereDebitesEmLote(db::Database& db, const QList<DebiteImportado>& debites)
{
    QList<int> numeros;
    numeros.reserve(debites.size());
    const QString t = QStringLiteral("TEXT"), n = QStringLiteral("NUMERIC"), i = QStringLiteral("INTEGER");
    db::BulkInsert b(db, QStringLiteral("Rirod_Debite"),
                     {{QStringLiteral("Advogado"), t}, {QStringLiteral("Cliente"), t}, {QStringLiteral("TipoDeb"), t},
                      {QStringLiteral("Setor"), t}, {QStringLiteral("Usuario"), t}, {QStringLiteral("Pasta"), t},
                      {QStringLiteral("Unidade"), t}, {QStringLiteral("PRConta"), t}, {QStringLiteral("Fatura"), t},
                      {QStringLiteral("Obs"), t}, {QStringLiteral("Hist"), t}, {QStringLiteral("Data"), QStringLiteral("TIMESTAMP")},
                      {QStringLiteral("Valor_Adv"), n}, {QStringLiteral("ValorT"), n}, {QStringLiteral("Quantidade"), n},
                      {QStringLiteral("Status"), i}, {QStringLiteral("Mov"), i}, {QStringLiteral("Tipo"), t},
                      {QStringLiteral("ValorUnitario_Adv"), n}, {QStringLiteral("ValorUnitarioCliente"), n},
                      {QStringLiteral("DebPago"), t}},
                     2000);
    b.returnKeys(QStringLiteral("Numero"));
    for (const DebiteImportado& d : debites)
        b.add({d.advogado, d.cliente, textoOuNuloImportacao(d.tipoDeb), textoOuNuloImportacao(d.setor), d.usuario,
               textoOuNuloImportacao(d.pasta), textoOuNuloImportacao(d.unidade), textoOuNuloImportacao(d.prConta), d.fatura,
               d.obs, d.hist, d.data, QVariant::fromValue(d.valorAdv), QVariant::fromValue(d.valorT),
               QVariant::fromValue(d.quantidade), d.status, d.mov == 0 ? QVariant() : QVariant(d.mov), d.tipo,
               QVariant::fromValue(d.valorUnitarioAdv), QVariant::fromValue(d.valorUnitarioCliente), d.debPago});
    b.finish();
    for (const QVariant& k : b.keys()) numeros << k.toInt();
    return numeros;
}

std::vector<LinhaImportada> ListaImportadas(db::Database& db, TabelaImportada tabela, const QString& marca)
{
    const bool fichas = tabela == TabelaImportada::Fichas;
    const QString sql =
        fichas ? QStringLiteral("SELECT F.Numero, F.Cliente, C.Razao AS NomeCliente, F.PRConta, F.Advogado, A.Razao AS NomeAdvogado, "
                                "F.Data, F.Tempo, F.TempoSimplificado, F.Tipo, T.Descricao AS DescricaoTipo, F.ValorT, F.Fatura, "
                                "F.Setor, F.Usuario, F.Unidade FROM Rirod_FichaT F "
                                "LEFT JOIN Rirod_CliFor C ON C.Codigo = F.Cliente "
                                "LEFT JOIN Rirod_Advogado A ON A.Codigo = F.Advogado "
                                "LEFT JOIN Rirod_Codigo T ON T.Codigo = F.Tipo "
                                "WHERE F.Fatura = :marca AND F.Status = 0 ORDER BY F.Numero")
               : QStringLiteral("SELECT F.Numero, F.Cliente, C.Razao AS NomeCliente, F.PRConta, F.Advogado, A.Razao AS NomeAdvogado, "
                                "F.Data, '' AS Tempo, '' AS TempoSimplificado, F.TipoDeb AS Tipo, '' AS DescricaoTipo, F.ValorT, "
                                "F.Fatura, F.Setor, F.Usuario, F.Unidade FROM Rirod_Debite F "
                                "LEFT JOIN Rirod_CliFor C ON C.Codigo = F.Cliente "
                                "LEFT JOIN Rirod_Advogado A ON A.Codigo = F.Advogado "
                                "WHERE F.Fatura = :marca AND F.Status = 0 ORDER BY F.Numero");
    db::Query q = db.select(sql, {{QStringLiteral("marca"), marca}});
    std::vector<LinhaImportada> linhas;
    while (q.next()) {
        LinhaImportada l;
        l.numero = q.toInt(QStringLiteral("Numero"));
        l.cliente = q.text(QStringLiteral("Cliente"));
        l.nomeCliente = q.text(QStringLiteral("NomeCliente"));
        l.prConta = q.text(QStringLiteral("PRConta"));
        l.advogado = q.text(QStringLiteral("Advogado"));
        l.nomeAdvogado = q.text(QStringLiteral("NomeAdvogado"));
        l.data = q.dateTime(QStringLiteral("Data"));
        l.tempo = q.text(QStringLiteral("Tempo"));
        l.tempoSimplificado = q.text(QStringLiteral("TempoSimplificado"));
        l.tipo = q.text(QStringLiteral("Tipo"));
        l.descricaoTipo = q.text(QStringLiteral("DescricaoTipo"));
        l.valorT = q.money(QStringLiteral("ValorT"));
        l.fatura = q.text(QStringLiteral("Fatura"));
        l.setor = q.text(QStringLiteral("Setor"));
        l.usuario = q.text(QStringLiteral("Usuario"));
        l.unidade = q.text(QStringLiteral("Unidade"));
        linhas.push_back(l);
    }
    return linhas;
}

bool ApagaDebiteImportado(db::Database& db, int numero, const QString& usuario)
{
    db::Transaction t(db);
    const int apagadas = db.exec(QStringLiteral("DELETE FROM Rirod_Debite WHERE Numero = :n"), {{QStringLiteral("n"), numero}});
    if (apagadas == 0) {
        t.rollback();
        return false;
    }
    core::GravaSegNaConexao(db, usuario, QStringLiteral("TDebite"), QStringLiteral("Apagar"),
                            QString::number(numero), QString(), QString(), Currency());
    t.commit();
    return true;
}

QString SetorPadrao(db::Database& db) { return db.scalar(QStringLiteral("SELECT Centro FROM Rirod_Default_")).toString(); }

std::vector<OpcaoCodigo> OpcoesImportacao(db::Database& db, ListaImportacao lista)
{
    const QString sql = lista == ListaImportacao::Advogados ? QStringLiteral("SELECT Codigo, Razao FROM Rirod_Advogado ORDER BY Razao, Codigo")
                        : lista == ListaImportacao::Setores ? QStringLiteral("SELECT Codigo, Descricao FROM Rirod_Setor ORDER BY Codigo")
                                                            : QStringLiteral("SELECT Codigo, Descricao FROM Rirod_Codigo ORDER BY Descricao, Codigo");
    db::Query q = db.select(sql);
    std::vector<OpcaoCodigo> opcoes;
    while (q.next()) opcoes.push_back({q.value(0).toString(), q.value(1).toString()});
    return opcoes;
}

} // namespace lavrix::timesheets
