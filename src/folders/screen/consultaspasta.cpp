/*
 * Answers the questions a folder save asks about clients, courts, references and contracts, with
 * small SELECT statements. The existence checks select the constant 1 and take an invalid value as
 * "no row". Nothing is written or remembered between calls, so the functions can be called in any
 * order and read the database anew each time.
 */
#include "folders/screen/consultaspasta.h"

#include "core/datamodule/tdatam_ger.h"
#include "platform/db/query.h"

namespace lavrix::folders {

bool ExisteCliente(db::Database& db, const QString& cliente)
{
    return db.scalar(QStringLiteral("SELECT 1 FROM Rirod_CliFor WHERE Codigo = :c"), {{QStringLiteral("c"), cliente}})
        .isValid();
}

bool ClienteBloqueado(db::Database& db, const QString& cliente)
{
    // With the parameter on, no client counts as blocked and the status is not read.
    if (core::datamGer().LeParametroLogico(QStringLiteral("LanClienteBloqueado"))) return false;
    // An unknown client gives an empty text and so counts as not blocked; ExisteCliente is the
    // check that notices it. Outer spaces are ignored, but case matters.
    return db.scalar(QStringLiteral("SELECT Status FROM Rirod_CliFor WHERE Codigo = :c"), {{QStringLiteral("c"), cliente}})
               .toString()
               .trimmed()
        == QLatin1String("Bloqueado");
}

bool TribunalPermitidoSetor(db::Database& db, const QString& setor, const QString& tribunal)
{
    if (!db.tableExists(QStringLiteral("Rirod_Tribunais_Setor"))) return true;
    const db::Params p{{QStringLiteral("setor"), setor}, {QStringLiteral("tribunal"), tribunal}};
    // A sector without any link is unrestricted, so this must be asked before the pair is. If
    // sector 10 is linked to courts 1 and 2, court 3 is refused; if sector 11 has no links, court
    // 3 is accepted.
    if (!db.scalar(QStringLiteral("SELECT 1 FROM Rirod_Tribunais_Setor WHERE Cod_Setor = :setor"), p).isValid())
        return true;
    return db.scalar(QStringLiteral("SELECT 1 FROM Rirod_Tribunais_Setor WHERE Cod_Setor = :setor "
                                    "AND Cod_Tribunal = :tribunal"),
                     p)
        .isValid();
}

bool ExisteRefCliente(db::Database& db, const QString& referencia, const QString& pasta)
{
    // The folder's own code is excluded, otherwise saving it again would find its own reference as
    // a duplicate.
    return db.scalar(QStringLiteral("SELECT 1 FROM Rirod_Pastas WHERE RefCliente = :ref AND Codigo_Comp <> :pasta"),
                     {{QStringLiteral("ref"), referencia}, {QStringLiteral("pasta"), pasta}})
        .isValid();
}

QString VerificaLimitePastasContrato(db::Database& db, const QString& contrato, const QString& pasta)
{
    if (contrato.trimmed().isEmpty() || !db.tableExists(QStringLiteral("Rirod_Contratos"))) return {};
    // The folder keeps the contract number as text.
    db::Query q = db.select(QStringLiteral("SELECT NumLimitePastas, EmailAlerta1, EmailAlerta2 FROM Rirod_Contratos "
                                           "WHERE CAST(Numero AS TEXT) = :c"),
                            {{QStringLiteral("c"), contrato}});
    if (!q.next()) return {};
    const int limite = q.toInt(QStringLiteral("NumLimitePastas"));
    // Zero or a negative number means that the contract has no limit.
    if (limite <= 0) return {};
    const qint64 ativas =
        db.scalar(QStringLiteral("SELECT COUNT(*) FROM Rirod_Pastas WHERE Contrato = :c AND Status = 'Ativa' "
                                 "AND Codigo_Comp <> :pasta"),
                  {{QStringLiteral("c"), contrato}, {QStringLiteral("pasta"), pasta}})
            .toLongLong();
    // The folder being saved is not in the count. With a limit of 10, nine other active folders
    // still leave room for it, while ten give the addresses, as it would be the eleventh.
    if (ativas < limite) return {};
    QStringList enderecos;
    for (const char* coluna : {"EmailAlerta1", "EmailAlerta2"}) {
        const QString e = q.text(QString::fromLatin1(coluna)).trimmed();
        if (!e.isEmpty()) enderecos << e;
    }
    // Blank addresses were dropped, so no stray ";" appears. With both blank the text is empty,
    // the same answer as below the limit.
    return enderecos.join(QLatin1Char(';'));
}

// "1.2." is a group and "1.2" is not; outer spaces are ignored and an empty code is no group.
bool EhCodigoGrupo(const QString& codigo) { return codigo.trimmed().endsWith(QLatin1Char('.')); }

} // namespace lavrix::folders
