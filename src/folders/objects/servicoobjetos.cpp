#include "folders/objects/servicoobjetos.h"

#include "core/audit/audit.h"
#include "core/session.h"
#include "platform/db/query.h"
#include "platform/db/sqlcondition.h"
#include "platform/text/texthelpers.h"

namespace lavrix::folders {

namespace {
using ::lavrix::text::s;
} // namespace

QString DataAuditoriaObjeto(const QVariant& data)
{
    if (data.isNull() || !data.isValid()) return {};
    const QDate d = data.toDate();
    return d.isValid() ? d.toString(s("dd/MM/yyyy")) : QString();
}

int ApagaObjetos(db::Database& db, const QString& pasta, const QList<ObjetoApagado>& objetos)
{
    if (objetos.isEmpty()) return 0;
    QVariantList ids;
    for (const ObjetoApagado& o : objetos) ids << o.id;
    db::Transaction tr(db);
    for (const ObjetoApagado& o : objetos)
        core::GravaSegNaConexao(db, core::session().userCode, s("TProcObj"), s("Apagar"), pasta, o.objeto,
                                DataAuditoriaObjeto(o.dataReferencia));
    const db::SqlCondition valores = db::SqlCondition::in(s("ObjetoMov_Id"), ids);
    db.exec(s("DELETE FROM Rirod_Objetos_Valores WHERE ") + valores.text(), valores.params());
    // A link whose destination goes would keep its origins from ever being
    // deleted: it goes too.
    const db::SqlCondition vinculos = db::SqlCondition::in(s("Id_ObjetoMovDestino"), ids);
    db.exec(s("DELETE FROM Rirod_VinculoObj WHERE ") + vinculos.text(), vinculos.params());
    const db::SqlCondition objetosCond = db::SqlCondition::in(s("Id_ObjetoMov"), ids);
    db::Params p = objetosCond.params();
    p.insert(s("pasta"), pasta);
    const int apagados =
        db.exec(s("DELETE FROM Rirod_ObjetosMov WHERE ") + objetosCond.text() + s(" AND Codigo_Comp = :pasta"), p);
    tr.commit();
    return apagados;
}

const QStringList& colunasLoteObjetos()
{
    static const QStringList c{s("Decisao"),     s("Tribunal"),        s("ValorObj"),       s("ValorPObj"),
                               s("ValorCond_O"), s("ValorFinal_O"),    s("Psucesso_O"),     s("DescricaoObj"),
                               s("OM_Distribuicao"), s("parte_objeto"), s("Dt_RefValor"),   s("moeda_correcao"),
                               s("codigo_tipo_objeto"), s("CDA"),       s("Data_Objeto"),    s("Confirmacao"),
                               s("Id_Causa_Pedir"), s("Id_Causa_Real")};
    return c;
}

qlonglong InsereObjetoLote(db::Database& db, const QString& pasta, const QString& objeto, const QVariantMap& modelo,
                           int idPasta)
{
    QStringList colunas{s("Codigo_Comp"), s("Objeto")};
    QStringList valores{s(":Codigo_Comp"), s(":Objeto")};
    db::Params p{{s("Codigo_Comp"), pasta}, {s("Objeto"), objeto}};
    for (const QString& c : colunasLoteObjetos()) {
        colunas << c;
        valores << s(":") + c;
        QVariant v = modelo.value(c);
        if (c == QLatin1String("Confirmacao")) v = (!v.isNull() && v.toInt() != 0) ? 1 : 0;
        p.insert(c, v);
    }
    colunas << s("Id_Pasta");
    valores << s(":Id_Pasta");
    p.insert(s("Id_Pasta"), idPasta);
    return db
        .scalar(s("INSERT INTO Rirod_ObjetosMov (") + colunas.join(s(", ")) + s(") VALUES (") + valores.join(s(", ")) +
                    s(") RETURNING Id_ObjetoMov"),
                p)
        .toLongLong();
}

} // namespace lavrix::folders
