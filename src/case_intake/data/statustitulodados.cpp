#include "case_intake/data/statustitulodados.h"

#include "platform/db/query.h"

namespace lavrix::case_intake {

namespace {

QString sd(const char* t) { return QString::fromUtf8(t); }

QString ordemSql(OrdemRelTitulo o, const char* prefixo)
{
    const QString p = sd(prefixo);
    switch (o) {
    case OrdemRelTitulo::Importacao: return p + sd("Codigo_ArquivoRemessa, ") + p + sd("NrFatura, ") + p + sd("NrUC");
    case OrdemRelTitulo::Fatura: return p + sd("NrFatura, ") + p + sd("NrUC");
    case OrdemRelTitulo::UnidadeConsumidora: break;
    }
    return p + sd("NrUC, ") + p + sd("NrFatura");
}

std::optional<int> inteiroOuNada(const db::Query& q, const char* c)
{
    if (q.isNull(sd(c))) return std::nullopt;
    return q.toInt(sd(c));
}

} // namespace

int GravaStatusTitulo(db::Database& db, const TTitulo& t)
{
    // A date the file does not hold leaves the stored one.
    QString sql = sd("UPDATE Rirod_Titulo SET TipoBaixa = :tb, Val_Recebido = :vr, Val_Remun = :vm, Moti_Canc_Arrec = :mc");
    db::Params p{{"tb", t.tipoBaixa},
                 {"vr", t.valRecebido.toVariant()},
                 {"vm", t.valRemun.toVariant()},
                 {"mc", t.motiCancArrec},
                 {"f", t.nrFatura},
                 {"nd", t.nrDevedor},
                 {"uc", t.nrUC}};
    if (t.datTipoBaixa.isValid()) {
        sql += sd(", Dat_TipoBaixa = :dtb");
        p.insert(sd("dtb"), QDateTime(t.datTipoBaixa, QTime(0, 0)));
    }
    if (t.datComplemento.isValid()) {
        sql += sd(", Dat_Complemento = :dc");
        p.insert(sd("dc"), QDateTime(t.datComplemento, QTime(0, 0)));
    }
    return db.exec(sql + sd(" WHERE NrFatura = :f AND NrDevedor = :nd AND NrUC = :uc"), p);
}

std::vector<ClienteRelTitulo> LeClientesRelTitulo(db::Database& db)
{
    std::vector<ClienteRelTitulo> r;
    db::Query q = db.select(sd("SELECT Codigo, Nome FROM Rirod_CliFor WHERE TipoCF IN ('C', 'A') ORDER BY Nome, Codigo"));
    while (q.next()) r.push_back({q.text(sd("Codigo")), q.text(sd("Nome"))});
    return r;
}

std::optional<int> LeNumRemessaEmpresa(db::Database& db, const QString& nomeEmpresa)
{
    const QVariant v = db.scalar(sd("SELECT NumRemessa FROM rirod_empresatitulo WHERE NomeEmpresa = :n ORDER BY SiglaEmpresa"),
                                 {{"n", nomeEmpresa}});
    if (v.isNull() || !v.isValid()) return std::nullopt;
    return v.toInt();
}

std::vector<TituloImportado> LeTitulosImportados(db::Database& db, const FiltroRelTitulo& f)
{
    QString sql = sd("SELECT t.OrigemFatura, t.NrFatura, t.NrUC, t.Codigo_ArquivoRemessa, t.Codigo_Comp, t.nova_pasta, "
                     "t.DtVctoTitulo, t.Ajuizamento, t.data_importacao FROM Rirod_Titulo t "
                     "JOIN Rirod_Pastas p ON p.Codigo_Comp = t.Codigo_Comp WHERE p.Cliente = :c");
    db::Params p{{"c", f.cliente}};
    if (f.remessa) {
        sql += sd(" AND t.Codigo_ArquivoRemessa = :r");
        p.insert(sd("r"), *f.remessa);
    }
    sql += sd(" ORDER BY ") + ordemSql(f.ordem, "t.") + sd(", t.Id_Titulo");
    std::vector<TituloImportado> r;
    db::Query q = db.select(sql, p);
    while (q.next()) {
        TituloImportado t;
        t.origemFatura = q.text(sd("OrigemFatura"));
        t.nrFatura = q.text(sd("NrFatura"));
        t.nrUC = q.toLongLong(sd("NrUC"));
        t.remessa = inteiroOuNada(q, "Codigo_ArquivoRemessa");
        t.pasta = q.text(sd("Codigo_Comp"));
        t.novaPasta = q.toInt(sd("nova_pasta"));
        t.vencimento = q.isNull(sd("DtVctoTitulo")) ? QDate() : q.dateTime(sd("DtVctoTitulo")).date();
        t.ajuizamento = q.text(sd("Ajuizamento"));
        t.dataImportacao = q.dateTime(sd("data_importacao"));
        r.push_back(std::move(t));
    }
    return r;
}

std::vector<InconsistenciaTitulo> LeInconsistenciasTitulo(db::Database& db, const FiltroRelTitulo& f)
{
    QString sql = sd("SELECT Codigo_ArquivoRemessa, NrFatura, NrUC, Descricao, Data FROM rirod_titulo_incons");
    db::Params p;
    if (f.remessa) {
        sql += sd(" WHERE Codigo_ArquivoRemessa = :r");
        p.insert(sd("r"), *f.remessa);
    }
    sql += sd(" ORDER BY ") + ordemSql(f.ordem, "") + sd(", Id");
    std::vector<InconsistenciaTitulo> r;
    db::Query q = db.select(sql, p);
    while (q.next()) {
        InconsistenciaTitulo i;
        i.remessa = inteiroOuNada(q, "Codigo_ArquivoRemessa");
        i.nrFatura = q.text(sd("NrFatura"));
        i.nrUC = q.toLongLong(sd("NrUC"));
        i.descricao = q.text(sd("Descricao"));
        i.data = q.dateTime(sd("Data"));
        r.push_back(std::move(i));
    }
    return r;
}

} // namespace lavrix::case_intake
