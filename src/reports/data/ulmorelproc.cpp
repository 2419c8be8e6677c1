/*
 * Reads the extra data of the Ulmo-BH model-4 report, one independent query per function on the
 * connection the caller passes. Three of them take a folder code and return its detailed values,
 * its object descriptions or the instances of its movements, while the fourth looks up a role
 * code. Nothing is kept between calls, and finding no row gives an empty result rather than an
 * error.
 */
#include "reports/data/ulmorelproc.h"

#include "platform/db/query.h"

namespace lavrix::reports {

std::optional<ValorDetalhadoUlmo> LeValorDetalhadoUlmo(db::Database& db, const QString& pasta)
{
    db::Query q = db.select(QStringLiteral("SELECT Ulmo_VRPrincipal, Ulmo_VRMulta, Ulmo_VRJuros, Ulmo_VRLivre1, Ulmo_VRLivre2, "
                                           "Ulmo_NoveVRLivre1, Ulmo_NoveVRLivre2, Ulmo_Chk1, Ulmo_Chk2, Ulmo_Chk3, Ulmo_Chk4, "
                                           "Ulmo_Chk5 FROM Rirod_Customizacoes_Ulmo WHERE Ulmo_Codigo_Comp = :pasta"),
                            {{QStringLiteral("pasta"), pasta}});
    if (!q.next()) return std::nullopt;
    ValorDetalhadoUlmo v;
    v.principal = q.money(QStringLiteral("Ulmo_VRPrincipal"));
    v.multa = q.money(QStringLiteral("Ulmo_VRMulta"));
    v.juros = q.money(QStringLiteral("Ulmo_VRJuros"));
    v.livre1 = q.money(QStringLiteral("Ulmo_VRLivre1"));
    v.livre2 = q.money(QStringLiteral("Ulmo_VRLivre2"));
    v.nomeLivre1 = q.text(QStringLiteral("Ulmo_NoveVRLivre1"));
    v.nomeLivre2 = q.text(QStringLiteral("Ulmo_NoveVRLivre2"));
    // The columns count from 1 and the array from 0: Ulmo_Chk1 fills corrige[0] and Ulmo_Chk5
    // fills corrige[4]. Any non-zero number means true.
    for (int i = 0; i < 5; ++i) v.corrige[i] = q.toInt(QStringLiteral("Ulmo_Chk%1").arg(i + 1)) != 0;
    return v;
}

QStringList LeObjetosDistintosUlmo(db::Database& db, const QString& pasta)
{
    db::Query q = db.select(QStringLiteral("SELECT DISTINCT DescricaoObj FROM Rirod_ObjetosMov WHERE Codigo_Comp = :pasta "
                                           "AND DescricaoObj IS NOT NULL ORDER BY DescricaoObj"),
                            {{QStringLiteral("pasta"), pasta}});
    QStringList r;
    while (q.next()) {
        const QString d = q.text(QStringLiteral("DescricaoObj")).left(5000);
        // DISTINCT compares the full texts, so two descriptions that differ only after character
        // 5000 become equal once cut; this check keeps the first.
        if (!r.contains(d)) r << d;
    }
    return r;
}

QString LeOpostoDemandaUlmo(db::Database& db, const QString& papel)
{
    if (papel.isEmpty()) return {};
    db::Query q = db.select(QStringLiteral("SELECT Codigo, oposto FROM Rirod_TipoDema WHERE Codigo = :papel"),
                            {{QStringLiteral("papel"), papel}});
    // The database may compare more loosely than QString, for instance ignoring case, so the rows
    // are scanned until one has exactly the requested code.
    while (q.next())
        if (q.text(QStringLiteral("Codigo")) == papel) return q.text(QStringLiteral("oposto"));
    return {};
}

QHash<QString, QString> LeInstanciasMovimentosUlmo(db::Database& db, const QString& pasta)
{
    // Inner joins leave out a movement without a distribution or whose distribution has no
    // matching instance, so a caller finds no key for it.
    db::Query q = db.select(QStringLiteral("SELECT C.Ident, A.Descicao FROM Rirod_Instancia A "
                                           "INNER JOIN Rirod_Distribuicao B ON A.Codigo = B.D_Codigo_Inst "
                                           "INNER JOIN Rirod_ProcMov C ON B.D_Codigo = C.M_Distribuicao "
                                           "WHERE C.Codigo_Comp = :pasta"),
                            {{QStringLiteral("pasta"), pasta}});
    QHash<QString, QString> r;
    while (q.next()) r.insert(q.text(QStringLiteral("Ident")), q.text(QStringLiteral("Descicao")));
    return r;
}

} // namespace lavrix::reports
