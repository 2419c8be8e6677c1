/*
 * Holds the SQL of the vehicle workshop, in two forms. Some functions only return query text,
 * which the screens complete with their own conditions or parameters; the others run a statement
 * and copy the row into a plain structure. Where a structure has an existe flag, it stays false
 * and the other fields keep their defaults when no row is found, so callers test it first. The
 * only write is the status change of a budget, which is conditional on the status the caller last
 * saw.
 */
#include "workshop/data/oficinadados.h"

#include "platform/db/query.h"
#include "platform/text/texthelpers.h"

namespace lavrix::workshop {

using ::lavrix::text::s;

// The table name comes from the enum and never from outside text, which is why it can be put into
// the SQL directly. A value other than Montadoras or Modelos falls to the service types, so a new
// enum value needs its own branch here.
QList<CodigoNome> LeLista(db::Database& db, ListaOficina lista)
{
    const QString tabela = lista == ListaOficina::Montadoras ? s("rirod_veiculo_montadora")
                           : lista == ListaOficina::Modelos  ? s("rirod_veiculo_modelo")
                                                             : s("rirod_veiculo_tipo_servico");
    QList<CodigoNome> out;
    // The code breaks ties, so two entries with the same name keep a fixed order between calls.
    db::Query q = db.select(s("SELECT codigo, nome FROM %1 ORDER BY nome, codigo").arg(tabela));
    while (q.next()) out.append({q.toInt(s("codigo")), q.text(s("nome"))});
    return out;
}

QString SqlMontadoras() { return s("SELECT codigo, nome FROM rirod_veiculo_montadora WHERE 1 = 1"); }

// The maker's name comes from a subquery instead of a join: a model without a matching maker still
// appears, and the outer WHERE sees only the columns of the model table, so an added condition on
// nome is not ambiguous.
QString SqlModelos()
{
    return s("SELECT m.codigo, m.nome, m.codigo_montadora, (SELECT a.nome FROM rirod_veiculo_montadora a "
             "WHERE a.codigo = m.codigo_montadora) AS nome_montadora FROM rirod_veiculo_modelo m WHERE 1 = 1");
}

QString SqlVeiculos()
{
    return s("SELECT (SELECT c.Nome FROM Rirod_CliFor c WHERE c.Codigo = v.cliente) AS nome_cliente, v.placa, "
             "v.codigo_modelo, (SELECT m.nome FROM rirod_veiculo_modelo m WHERE m.codigo = v.codigo_modelo) AS "
             "nome_modelo, v.ano, v.cor, v.chassis, v.cliente FROM rirod_veiculo v WHERE 1 = 1");
}

QString SqlTiposServico() { return s("SELECT codigo, nome FROM rirod_veiculo_tipo_servico WHERE 1 = 1"); }

QString SqlOrcamentos()
{
    // The totals come from the items (the screen computes the discounted ones).
    return s("SELECT o.numero, o.status, o.placa, (SELECT c.Nome FROM rirod_veiculo v JOIN Rirod_CliFor c ON "
             "c.Codigo = v.cliente WHERE v.placa = o.placa) AS nome_cliente, o.dt_validade, o.dt_prevista, "
             "o.observacao, o.tipo_desconto, o.desconto, (SELECT COUNT(*) FROM rirod_veiculo_orcamento_item i WHERE "
             "i.numero = o.numero) AS qtd_itens, (SELECT SUM(i.qtd * i.valor_unit) FROM rirod_veiculo_orcamento_item "
             "i WHERE i.numero = o.numero) AS soma_itens FROM rirod_veiculo_orcamento o WHERE 1 = 1");
}

QString SqlItensOrcamento()
{
    return s("SELECT i.id, i.numero, i.codigo_tipo_servico, (SELECT t.nome FROM rirod_veiculo_tipo_servico t WHERE "
             "t.codigo = i.codigo_tipo_servico) AS nome_servico, i.qtd, i.valor_unit FROM "
             "rirod_veiculo_orcamento_item i WHERE i.numero = :numero ORDER BY i.id");
}

// Begins with AND, to follow a WHERE that already has a condition. param is given without its
// colon: "placa" and "cli" produce "AND placa IN (... LIKE fold(:cli))". No wildcard is added, so
// a search for part of the text needs the % signs in the bound value. The comparison is with the
// vehicle's cliente column, which holds the client's code, not the name.
QString CondicaoPlacasDoCliente(const QString& colunaPlaca, const QString& param)
{
    return s("AND %1 IN (SELECT v.placa FROM rirod_veiculo v WHERE fold(v.cliente) LIKE fold(:%2))").arg(colunaPlaca, param);
}

VeiculoOrcamento LeVeiculoOrcamento(db::Database& db, const QString& placa)
{
    VeiculoOrcamento v;
    // The LEFT JOINs keep a vehicle whose model or client row is missing. The model's name needs
    // its alias, or it would clash with the client's Nome.
    db::Query q = db.select(s("SELECT v.placa, v.cliente, v.cor, v.ano, m.nome AS modelo, c.Nome, c.Endereco, "
                              "c.Bairro, c.Cidade, c.Fone1, c.Fone2 FROM rirod_veiculo v LEFT JOIN "
                              "rirod_veiculo_modelo m ON m.codigo = v.codigo_modelo LEFT JOIN Rirod_CliFor c ON "
                              "c.Codigo = v.cliente WHERE v.placa = :p"),
                            {{s("p"), placa}});
    if (!q.next()) return v;
    v.existe = true;
    v.placa = q.text(s("placa"));
    v.cliente = q.text(s("cliente"));
    v.nomeCliente = q.text(s("Nome"));
    // The separators are fixed, so an empty district still leaves its place: "Rua A - " followed
    // by " - Santos".
    v.endereco = q.text(s("Endereco")) + s(" - ") + q.text(s("Bairro")) + s(" - ") + q.text(s("Cidade"));
    v.fone1 = q.text(s("Fone1"));
    v.fone2 = q.text(s("Fone2"));
    v.cor = q.text(s("cor"));
    v.ano = q.value(s("ano"));
    v.modelo = q.text(s("modelo"));
    return v;
}

OrcamentoLido LeOrcamento(db::Database& db, int numero)
{
    OrcamentoLido o;
    db::Query q = db.select(s("SELECT numero, placa, status, tipo_desconto, desconto FROM rirod_veiculo_orcamento "
                              "WHERE numero = :n"),
                            {{s("n"), numero}});
    if (!q.next()) return o;
    o.existe = true;
    o.numero = q.toInt(s("numero"));
    o.placa = q.text(s("placa"));
    o.status = q.text(s("status")).trimmed();
    o.tipoDesconto = q.toInt(s("tipo_desconto"));
    o.desconto = q.money(s("desconto"));
    // Runs only for a budget that exists. The LEFT JOIN keeps an item whose service type is gone,
    // so its amount still enters the totals; the order by id keeps the items in a fixed sequence.
    db::Query i = db.select(s("SELECT t.nome, i.qtd, i.valor_unit FROM rirod_veiculo_orcamento_item i LEFT JOIN "
                              "rirod_veiculo_tipo_servico t ON t.codigo = i.codigo_tipo_servico WHERE i.numero = :n "
                              "ORDER BY i.id"),
                            {{s("n"), numero}});
    while (i.next()) o.itens.append({i.text(s("nome")), i.money(s("qtd")), i.money(s("valor_unit"))});
    return o;
}

ClienteFaturaOficina LeClienteFaturaOficina(db::Database& db, const QString& cliente)
{
    ClienteFaturaOficina c;
    db::Query q = db.select(s("SELECT CAST(DiaFat AS VARCHAR(10)) AS diafat, Desconto, Ing FROM Rirod_CliFor "
                              "WHERE Codigo = :c"),
                            {{s("c"), cliente}});
    if (!q.next()) return c;
    c.existe = true;
    c.diaFat = q.text(s("diafat")).trimmed();
    c.desconto = q.money(s("Desconto"));
    c.ing = q.toInt(s("Ing")) != 0;
    return c;
}

// Reads the first row of the settings table. There is no existe flag here: without a row the three
// texts are simply empty, and the caller has to check them.
ParametrosFaturaOficina LeParametrosFaturaOficina(db::Database& db)
{
    ParametrosFaturaOficina p;
    db::Query q = db.select(s("SELECT Centro, LanVenda, lanvendaExt FROM Rirod_Default_"));
    if (!q.next()) return p;
    p.centro = q.text(s("Centro")).trimmed();
    p.lanVenda = q.text(s("LanVenda")).trimmed();
    p.lanVendaExt = q.text(s("lanvendaExt")).trimmed();
    return p;
}

// Test and write are one statement, so no other session can slip in between. If two sessions both
// read "Pedido" and try to set "Fatura", the first changes one row and gets true; the second
// matches none and gets false.
bool MudaStatusOrcamento(db::Database& db, int numero, const QString& esperado, const QString& novo)
{
    return db.exec(s("UPDATE rirod_veiculo_orcamento SET status = :novo WHERE numero = :n AND status = :esperado"),
                   {{s("novo"), novo}, {s("n"), numero}, {s("esperado"), esperado}})
           == 1;
}

} // namespace lavrix::workshop
