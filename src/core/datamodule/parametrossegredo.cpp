/*
 * Recognises which parameters are secrets, reads them opened and prepares typed values for
 * storage. Reading and writing both test isSealed, so clear and sealed values can coexist in the
 * table: a clear one is returned as stored and becomes sealed the next time it is prepared for
 * saving.
 */
#include "core/datamodule/parametrossegredo.h"

#include "core/datamodule/parametros.h"
#include "core/session.h"
#include "platform/crypto/secretbox.h"
#include "platform/db/query.h"

namespace lavrix::core {

bool ParametroSegredo(const QString& sigla)
{
    static const char* const kSegredos[] = {"Senha_NovaLima", "FraseSecreta_NovaLima", "SenhaCertificadoDigital",
                                            "ChaveAASPPro", "ChaveAASPHom", "SenhaSuporteFT",
                                            "GEDWebServiceUsuario", "GEDWebServiceSenha", "GEDWebServiceMarcador"};
    // Outer spaces and the case of A to Z are ignored, so " senhasuporteft " is recognised too.
    const QString nome = foldAsciiLetters(sigla.trimmed());
    for (const char* s : kSegredos)
        if (nome == foldAsciiLetters(QLatin1String(s))) return true;
    return false;
}

QString LeParametroSegredo(db::Database& db, const QString& sigla)
{
    auto q = db.select(QStringLiteral("SELECT ParametroStr FROM Rirod_Parametros WHERE lower(SiglaParametro) = lower(:s) "
                                      "ORDER BY CodParametro"),
                       {{QStringLiteral("s"), sigla}});
    if (!q.next()) return {};
    const QString gravado = q.value(0).toString();
    return crypto::isSealed(gravado) ? crypto::open(gravado) : gravado;
}

QString LeParametroSegredo(const QString& sigla) { return LeParametroSegredo(database(), sigla); }

QString ParametroSegredoParaGravar(const QString& digitado, const QString& gravado)
{
    // Any typed text, even a single space, replaces the stored value. An empty entry cannot erase
    // a secret, and the isSealed test below keeps a sealed value from being sealed twice.
    if (!digitado.isEmpty()) return crypto::seal(digitado);
    // A value an earlier build stored in clear is sealed now.
    return gravado.isEmpty() || crypto::isSealed(gravado) ? gravado : crypto::seal(gravado);
}

} // namespace lavrix::core
