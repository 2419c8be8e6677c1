/*
 * Loads, inserts, updates and deletes the fixed-fee rows of a contract in Rirod_Fixo_Contrato. One
 * column list, one reader and one parameter builder are shared by the statements, so a new column
 * has to be added to those three, to the INSERT and UPDATE texts and to mesmosValores. Updates are
 * guarded: alteraFixo receives the record as the caller loaded it and writes the new one just when
 * the stored row still matches.
 */
#include "contracts/data/fixocontrato.h"

#include "platform/db/query.h"
#include "platform/text/texthelpers.h"

namespace lavrix::contracts {

using ::lavrix::text::s;

// Compares the columns of the table itself. The descriptions of Tipolan and Rateio are left out
// because leFixo does not fill them, so counting them would make an unchanged row look changed in
// alteraFixo.
bool FixoContrato::mesmosValores(const FixoContrato& o) const
{
    return id == o.id && contrato == o.contrato && parcelas == o.parcelas && valor == o.valor && inicio == o.inicio &&
           tipolan == o.tipolan && setor == o.setor && dataTipo == o.dataTipo && dataQuant == o.dataQuant &&
           dataCompet == o.dataCompet && inicioCompet == o.inicioCompet && eAMesma == o.eAMesma &&
           identRate == o.identRate && texto == o.texto && regraAtual == o.regraAtual;
}

namespace dados {

namespace {

// The "f." prefix obliges each query to alias the table as f, and keeps Ident_Rate and Texto
// distinct from columns of joined tables.
const char* const kColunasFixo =
    "f.FC_Id, f.Contrato, f.Parcelas, f.Valor, f.Inicio, f.Tipolan, f.Setor, f.Data_Tipo, f.Data_Quant, "
    "f.Data_Compet, f.Inicio_Compet, f.E_a_Mesma, f.Ident_Rate, f.Texto, f.Regra_Atual";

FixoContrato leFixo(const db::Query& q)
{
    FixoContrato f;
    f.id = q.toInt(s("FC_Id"));
    f.contrato = q.text(s("Contrato"));
    f.parcelas = q.toInt(s("Parcelas"));
    f.valor = q.money(s("Valor"));
    f.inicio = q.date(s("Inicio"));
    f.tipolan = q.text(s("Tipolan"));
    f.setor = q.text(s("Setor"));
    f.dataTipo = q.toInt(s("Data_Tipo"));
    f.dataQuant = q.toInt(s("Data_Quant"));
    f.dataCompet = q.toInt(s("Data_Compet"));
    f.inicioCompet = q.date(s("Inicio_Compet"));
    f.eAMesma = q.toInt(s("E_a_Mesma")) != 0;
    f.identRate = q.toInt(s("Ident_Rate"));
    f.texto = q.text(s("Texto"));
    f.regraAtual = q.toInt(s("Regra_Atual")) != 0;
    return f;
}

// Holds no id: the INSERT has no such placeholder, and alteraFixo adds it for its UPDATE.
db::Params valoresFixo(const FixoContrato& f)
{
    return {{s("contrato"), f.contrato},
            {s("parcelas"), f.parcelas},
            {s("valor"), f.valor.toVariant()},
            {s("inicio"), f.inicio},
            {s("tipolan"), f.tipolan},
            {s("setor"), f.setor},
            {s("dtipo"), f.dataTipo},
            {s("dquant"), f.dataQuant},
            {s("dcompet"), f.dataCompet},
            {s("icompet"), f.inicioCompet.isValid() ? QVariant(f.inicioCompet) : QVariant(QMetaType(QMetaType::QDate))},
            {s("mesma"), f.eAMesma ? 1 : 0},
            {s("rate"), f.identRate > 0 ? QVariant(f.identRate) : QVariant(QMetaType(QMetaType::Int))},
            {s("texto"), f.texto},
            {s("atual"), f.regraAtual ? 1 : 0}};
}

} // namespace

QList<FixoContrato> fixosContrato(db::Database& db, const QString& contrato, bool soRegraAtual)
{
    // The LEFT JOINs keep a fee whose Tipolan or Rateio has no match. Both lookup tables have a
    // Descricao, so each gets its own alias to be read by name.
    QString sql = s("SELECT ") + s(kColunasFixo) +
                  s(", t.Descricao AS DescTipolan, r.Descricao AS DescRateio FROM Rirod_Fixo_Contrato f "
                    "LEFT JOIN Rirod_Tipolan t ON t.Codigo = f.Tipolan "
                    "LEFT JOIN Rirod_Rateio r ON r.Ident_Rate = f.Ident_Rate WHERE f.Contrato = :c");
    if (soRegraAtual) sql += s(" AND f.Regra_Atual = 1");
    sql += s(" ORDER BY f.FC_Id");
    QList<FixoContrato> l;
    db::Query q = db.select(sql, {{s("c"), contrato}});
    while (q.next()) {
        FixoContrato f = leFixo(q);
        f.descricaoTipolan = q.text(s("DescTipolan"));
        f.descricaoRateio = q.text(s("DescRateio"));
        l << f;
    }
    return l;
}

int insereFixo(db::Database& db, const FixoContrato& f)
{
    return db
        .scalar(s("INSERT INTO Rirod_Fixo_Contrato (Contrato, Parcelas, Valor, Inicio, Tipolan, Setor, Data_Tipo, "
                  "Data_Quant, Data_Compet, Inicio_Compet, E_a_Mesma, Ident_Rate, Texto, Regra_Atual) VALUES "
                  "(:contrato, :parcelas, :valor, :inicio, :tipolan, :setor, :dtipo, :dquant, :dcompet, :icompet, "
                  ":mesma, :rate, :texto, :atual) RETURNING FC_Id"),
                valoresFixo(f))
        .toInt();
}

// Answers false, with nothing written, when the row is gone or no longer equals `antigo`. If the
// caller loaded a value of 100 and someone has since saved 120, the comparison fails and the 120
// stays. The caller should then reload before trying again.
bool alteraFixo(db::Database& db, const FixoContrato& antigo, const FixoContrato& novo)
{
    db::Transaction t(db);
    QString sql = s("SELECT ") + s(kColunasFixo) + s(" FROM Rirod_Fixo_Contrato f WHERE f.FC_Id = :id");
    // On PostgreSQL the row is locked from this read to the end of the transaction, so no other
    // session can change it between the comparison and the UPDATE.
    if (db.engine() == db::Engine::PostgreSQL) sql += s(" FOR UPDATE");
    db::Query q = db.select(sql, {{s("id"), antigo.id}});
    if (!q.next() || !leFixo(q).mesmosValores(antigo)) return false;
    db::Params p = valoresFixo(novo);
    // The key comes from `antigo`, the row that was read and compared; the id in `novo` is not
    // used.
    p.insert(s("id"), antigo.id);
    db.exec(s("UPDATE Rirod_Fixo_Contrato SET Contrato = :contrato, Parcelas = :parcelas, Valor = :valor, "
              "Inicio = :inicio, Tipolan = :tipolan, Setor = :setor, Data_Tipo = :dtipo, Data_Quant = :dquant, "
              "Data_Compet = :dcompet, Inicio_Compet = :icompet, E_a_Mesma = :mesma, Ident_Rate = :rate, "
              "Texto = :texto, Regra_Atual = :atual WHERE FC_Id = :id"),
            p);
    t.commit();
    return true;
}

void apagaFixo(db::Database& db, int id)
{
    db.exec(s("DELETE FROM Rirod_Fixo_Contrato WHERE FC_Id = :id"), {{s("id"), id}});
}

QList<ModeloRateio> modelosRateio(db::Database& db)
{
    QList<ModeloRateio> l;
    // The IS NULL test is needed because NULL <> '0' is not true in SQL, and models without a
    // status would drop out of the list.
    db::Query q = db.select(s("SELECT Ident_Rate, Descricao FROM Rirod_Rateio "
                              "WHERE Status_Rate IS NULL OR Status_Rate <> '0' ORDER BY Descricao"));
    while (q.next()) l << ModeloRateio{q.toInt(s("Ident_Rate")), q.text(s("Descricao"))};
    return l;
}

QString descricaoTipolan(db::Database& db, const QString& tipolan)
{
    return db.scalar(s("SELECT Descricao FROM Rirod_Tipolan WHERE Codigo = :c"), {{s("c"), tipolan}}).toString();
}

} // namespace dados
} // namespace lavrix::contracts
