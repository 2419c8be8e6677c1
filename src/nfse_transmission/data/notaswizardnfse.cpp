/*
 * Brings the rows of Rirod_NotaF into NotaWizardNFSe by two routes, a query over a list of invoice
 * numbers and a row of a record set already loaded. Both routes fill the same fields with the same
 * trimming and the same reading of flags, so a field added to one has to be added to the other.
 * The remaining functions are single statements over that table or over the settings row with the
 * lowest Id, and they keep nothing between calls. Only the marking of recovered invoices writes,
 * and it does so in two updates under one transaction.
 */
#include "nfse_transmission/data/notaswizardnfse.h"

#include "invoices/data/registronotaf.h"
#include "platform/db/sqlcondition.h"

#include <QHash>

namespace lavrix::nfse_transmission {

QList<NotaWizardNFSe> LeNotasWizardNFSe(db::Database& db, const QStringList& numeros)
{
    if (numeros.isEmpty()) return {};
    // The condition brings its own bound values, so its clause and its params must go into the
    // same select. "WHERE 1 = 1" is there so that the clause can be appended with a leading AND.
    const db::SqlCondition c = invoices::CondicaoNotas(QStringLiteral("Numero"), numeros);
    db::Query q = db.select(QStringLiteral("SELECT Numero, Data, Nome, Valor, Status, rps_numero, Numero_NFSe, Cidade_NFSe, "
                                          "rps_Homologacao, rps_status, rps_NumRPS, rps_CodVerificacao, rps_Enviada, "
                                          "protocolo_numero, Unidade FROM Rirod_NotaF WHERE 1 = 1") +
                               c.andClause(),
                           c.params());
    // The select has no ORDER BY, so the rows are kept by trimmed number and the order is rebuilt
    // afterwards from the list. If two rows trim to the same number, the one read last stays.
    QHash<QString, NotaWizardNFSe> porNumero;
    while (q.next()) {
        NotaWizardNFSe n;
        n.numero = q.text(QStringLiteral("Numero")).trimmed();
        n.data = q.date(QStringLiteral("Data"));
        n.nome = q.text(QStringLiteral("Nome"));
        n.valor = q.money(QStringLiteral("Valor"));
        n.status = q.toInt(QStringLiteral("Status"));
        n.rpsNumero = q.text(QStringLiteral("rps_numero")).trimmed();
        n.numeroNfse = q.text(QStringLiteral("Numero_NFSe")).trimmed();
        n.cidade = q.toInt(QStringLiteral("Cidade_NFSe"));
        n.homologacao = q.toInt(QStringLiteral("rps_Homologacao")) != 0;  // null: production
        n.rpsStatus = q.text(QStringLiteral("rps_status")).trimmed();
        n.numRps = q.text(QStringLiteral("rps_NumRPS")).trimmed();
        n.codVerificacao = q.text(QStringLiteral("rps_CodVerificacao")).trimmed();
        n.enviada = q.toInt(QStringLiteral("rps_Enviada")) != 0;
        n.protocolo = q.text(QStringLiteral("protocolo_numero")).trimmed();
        n.unidade = q.text(QStringLiteral("Unidade")).trimmed();
        porNumero.insert(n.numero, n);
    }
    QList<NotaWizardNFSe> r;
    // Asked for "12 ", "9" and "7" when only 7 and 12 exist, this gives 12 and then 7. A number
    // listed twice comes out twice.
    for (const QString& n : numeros)
        if (porNumero.contains(n.trimmed())) r << porNumero.value(n.trimmed());
    return r;
}

NotaWizardNFSe NotaWizardDoRegistro(const db::RecordSet& notas, int linha)
{
    const auto v = [&](const char* campo) { return notas.valueAt(linha, QLatin1String(campo)); };
    // A null column becomes an empty text here, while the numeric fields rely on a null QVariant
    // converting to 0. The name is read through v instead, because it is kept untrimmed as in the
    // query route.
    const auto t = [&](const char* campo) { return v(campo).isNull() ? QString() : v(campo).toString().trimmed(); };
    NotaWizardNFSe n;
    n.numero = t("Numero");
    n.data = v("Data").toDate();
    n.nome = v("Nome").toString();
    n.valor = Currency::fromVariant(v("Valor"));
    n.status = v("Status").toInt();
    n.rpsNumero = t("rps_numero");
    n.numeroNfse = t("Numero_NFSe");
    n.cidade = v("Cidade_NFSe").toInt();
    n.homologacao = v("rps_Homologacao").toInt() != 0;  // null: production
    n.rpsStatus = t("rps_status");
    n.numRps = t("rps_NumRPS");
    n.codVerificacao = t("rps_CodVerificacao");
    n.enviada = v("rps_Enviada").toInt() != 0;
    n.protocolo = t("protocolo_numero");
    n.unidade = t("Unidade");
    return n;
}

QString RpsPathXmlWizard(db::Database& db)
{
    return db.scalar(QStringLiteral("SELECT Rps_Path_Xml FROM Rirod_Default_ ORDER BY Id LIMIT 1")).toString().trimmed();
}

qint64 ProximoLoteArquivosWizard(db::Database& db)
{
    // The next number is only computed, not reserved: with 41 stored, each call returns 42 until
    // the column itself is changed elsewhere. Since the increment makes 0 an unlikely real result,
    // 0 can tell the caller that there is no settings row.
    db::Query q = db.select(QStringLiteral("SELECT Rps_Ultimo_Lote FROM Rirod_Default_ ORDER BY Id LIMIT 1"));
    if (!q.next()) return 0;
    return q.toLongLong(QStringLiteral("Rps_Ultimo_Lote")) + 1;
}

QString UnidadeDoProtocoloNFSe(db::Database& db, const QString& protocolo)
{
    // Several invoices can share one protocol, and the first by Numero decides the unit. An empty
    // result can also mean that this invoice has no unit.
    return db
        .scalar(QStringLiteral("SELECT Unidade FROM Rirod_NotaF WHERE protocolo_numero = :p ORDER BY Numero LIMIT 1"),
                {{QStringLiteral("p"), protocolo}})
        .toString()
        .trimmed();
}

QString UnidadeDoRpsNFSe(db::Database& db, const QString& rps)
{
    return db.scalar(QStringLiteral("SELECT Unidade FROM Rirod_NotaF WHERE rps_NumRPS = :r ORDER BY Numero LIMIT 1"),
                     {{QStringLiteral("r"), rps}})
        .toString()
        .trimmed();
}

QList<std::pair<QString, QString>> NotasDoProtocoloNFSe(db::Database& db, const QString& protocolo)
{
    db::Query q = db.select(QStringLiteral("SELECT rps_numero, Numero FROM Rirod_NotaF WHERE protocolo_numero = :p ORDER BY Numero"),
                           {{QStringLiteral("p"), protocolo}});
    // The pair follows the order of the select, batch number first. Both are texts, so swapping
    // them would still compile.
    QList<std::pair<QString, QString>> r;
    while (q.next()) r.append({q.text(QStringLiteral("rps_numero")).trimmed(), q.text(QStringLiteral("Numero")).trimmed()});
    return r;
}

int NotasSemProtocoloNFSe(db::Database& db)
{
    // COALESCE lets null and empty text count alike. A null rps_Enviada does not equal 1, so those
    // invoices stay out of the count.
    return db
        .scalar(QStringLiteral("SELECT COUNT(*) FROM Rirod_NotaF WHERE COALESCE(protocolo_numero, '') = '' AND rps_Enviada = 1 "
                               "AND COALESCE(Numero_NFSe, '') = ''"))
        .toInt();
}

void MarcaRecuperadasNFSe(db::Database& db, const QString& rps, const QDateTime& quando)
{
    // For 5 March at 14:07:09 this gives "REC0503", the four-digit year and "_140709". It is built
    // once, so the invoices marked in one call share the same protocol and can be found together
    // by it.
    const QString rec = QStringLiteral("REC") + quando.toString(QStringLiteral("ddMMyyyy")) + QLatin1Char('_') +
                        quando.toString(QStringLiteral("hhmmss"));
    db::Transaction t(db);
    db.exec(QStringLiteral("UPDATE Rirod_NotaF SET Status = 1 WHERE rps_NumRPS = :r AND COALESCE(Numero_NFSe, '') <> '' "
                           "AND COALESCE(rps_CodVerificacao, '') <> ''"),
            {{QStringLiteral("r"), rps}});
    // The first update changes only Status, so this condition still matches the same invoices. The
    // extra test on protocol_numero keeps a protocol that is already there from being overwritten.
    db.exec(QStringLiteral("UPDATE Rirod_NotaF SET protocolo_numero = :p WHERE rps_NumRPS = :r AND COALESCE(Numero_NFSe, '') <> '' "
                           "AND COALESCE(rps_CodVerificacao, '') <> '' AND COALESCE(protocolo_numero, '') = ''"),
            {{QStringLiteral("p"), rec}, {QStringLiteral("r"), rps}});
    t.commit();
}

} // namespace lavrix::nfse_transmission
