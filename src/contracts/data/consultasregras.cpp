#include "contracts/data/consultasregras.h"

#include "core/routines/leiturasdaexecucao.h"
#include "platform/db/query.h"
#include "platform/text/texthelpers.h"

namespace lavrix::contracts::dados {

using ::lavrix::text::s;

QStringList contratosMaster(db::Database& db, const QString& cliente)
{
    QStringList l;
    db::Query q = db.select(s("SELECT Numero FROM Rirod_Contratos WHERE Cliente = :cli AND Status = 1 "
                              "AND Tipo_Cli = 'Cliente' AND Master = 1 ORDER BY Numero"),
                            {{s("cli"), cliente}});
    while (q.next()) l << q.text(s("Numero"));
    return l;
}

QString contratoDaPasta(db::Database& db, const QString& pasta)
{
    return core::lidoNaExecucao(db, "ContratoDaPasta", pasta, [&] {
        return db.scalar(s("SELECT Contrato FROM Rirod_Pastas WHERE Codigo_comp = :p"), {{s("p"), pasta}}).toString();
    });
}

bool contratoVigenteDoCliente(db::Database& db, const QString& numero, const QString& cliente)
{
    return core::lidoNaExecucao(db, "ContratoVigenteDoCliente", numero + QChar(1) + cliente, [&] {
        return db
            .scalar(s("SELECT COUNT(*) FROM Rirod_Contratos WHERE Numero = :n AND Cliente = :cli AND Status = 1 "
                      "AND Tipo_Cli = 'Cliente'"),
                    {{s("n"), numero}, {s("cli"), cliente}})
            .toInt() > 0;
    });
}

QString contratoDaConta(db::Database& db, const QString& cliente, const QString& conta, bool daConta)
{
    const db::Params p{{s("cli"), cliente}, {s("conta"), conta}};
    if (daConta)
        return db.scalar(s("SELECT contrato FROM Rirod_ProjetoConta WHERE Cliente = :cli AND Codigo = :conta "
                           "ORDER BY contrato LIMIT 1"),
                         p)
            .toString();
    return db
        .scalar(s("SELECT Numero FROM Rirod_Contratos WHERE Cliente = :cli AND Status = 1 AND PRConta = :conta "
                  "ORDER BY Numero LIMIT 1"),
                p)
        .toString();
}

double carenciaSetor(db::Database& db, const QString& contrato, const QString& setor)
{
    return db
        .scalar(s("SELECT CarenciaH FROM Rirod_ContSetorCar WHERE Contrato = :c AND Setor_Custo = :s "
                  "ORDER BY Num_id LIMIT 1"),
                {{s("c"), contrato}, {s("s"), setor}})
        .toDouble();
}

std::optional<JanelaCarencia> janelaCarencia(db::Database& db, const QString& contrato, const QDate& data)
{
    db::Query q = db.select(s("SELECT Horas, DataI, DataF FROM Rirod_Carencia_Flex WHERE Numero_Contrato = :c "
                              "AND DataI <= :d AND DataF >= :d ORDER BY DataI, Ident LIMIT 1"),
                            {{s("c"), contrato}, {s("d"), data}});
    if (!q.next()) return std::nullopt;
    return JanelaCarencia{q.toDouble(s("Horas")), q.date(s("DataI")), q.date(s("DataF"))};
}

std::optional<Currency> precoServicoContrato(db::Database& db, const QString& contrato, const QString& servico,
                                             double quantidade)
{
    db::Query q = db.select(s("SELECT Valor FROM Rirod_TipoS_Contrato WHERE Contrato = :c AND Codigo = :s "
                              "AND QuantI <= :q AND QuantF >= :q ORDER BY QuantI, Id LIMIT 1"),
                            {{s("c"), contrato}, {s("s"), servico}, {s("q"), quantidade}});
    if (!q.next()) return std::nullopt;
    return q.money(s("Valor"));
}

Currency precoServicoLista(db::Database& db, const QString& servico)
{
    db::Query q = db.select(s("SELECT Valor FROM Rirod_Codigo WHERE Codigo = :s"), {{s("s"), servico}});
    return q.next() ? q.money(s("Valor")) : Currency{};
}

std::optional<DespesaAutorizada> despesaAutorizada(db::Database& db, const QString& contrato, const QString& tipo)
{
    db::Query q = db.select(s("SELECT DCT_Id, Aut_desp, Desp_Tipo, Valor, Quantidade, ValorCliente FROM Rirod_Desp_Contrato "
                              "WHERE Contrato = :c AND Codigo = :t ORDER BY DCT_Id LIMIT 1"),
                            {{s("c"), contrato}, {s("t"), tipo}});
    if (!q.next()) return std::nullopt;
    return DespesaAutorizada{q.toInt(s("DCT_Id")), q.text(s("Aut_desp")).trimmed(), q.toInt(s("Desp_Tipo")),
                             q.money(s("Valor")),  q.toDouble(s("Quantidade")),       q.money(s("ValorCliente"))};
}

std::optional<Currency> valorDespesaLocal(db::Database& db, int idDespesa, const QString& uf,
                                          const std::optional<int>& cidade)
{
    // The city's row comes before the row of the whole state.
    db::Query q = db.select(
        s("SELECT Valor FROM Rirod_Desp_Contrato_Cidade WHERE DCC_DCT_Id = :id AND "
          "((UF = :uf AND DCC_CPT_Id IS NULL) OR DCC_CPT_Id = :cidade) "
          "ORDER BY CASE WHEN DCC_CPT_Id IS NULL THEN 1 ELSE 0 END, DCC_Id LIMIT 1"),
        {{s("id"), idDespesa}, {s("uf"), uf},
         {s("cidade"), cidade ? QVariant(*cidade) : QVariant(QMetaType(QMetaType::Int))}});
    if (!q.next()) return std::nullopt;
    return q.money(s("Valor"));
}

TotalDespesas despesasPeriodo(db::Database& db, const QString& cliente, const QString& advogado, const QString& tipo,
                              const QDate& de, const QDate& ate, const std::optional<int>& exceto)
{
    db::Params p{{s("cli"), cliente}, {s("adv"), advogado}, {s("tipo"), tipo},
                 {s("de"), de.startOfDay()}, {s("ate"), ate.startOfDay()}};
    QString sql = s("SELECT COALESCE(SUM(ValorT), 0) AS total, COUNT(*) AS n FROM Rirod_Debite WHERE Cliente = :cli "
                    "AND Advogado = :adv AND TipoDeb = :tipo AND Status IN (0, 2) AND Data >= :de AND Data < :ate");
    if (exceto) {
        sql += s(" AND Numero <> :exceto");
        p.insert(s("exceto"), *exceto);
    }
    db::Query q = db.select(sql, p);
    q.next();
    return TotalDespesas{q.money(s("total")), q.toInt(s("n"))};
}

} // namespace lavrix::contracts::dados
