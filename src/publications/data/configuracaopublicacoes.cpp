/*
 * Describes a publication search for the audit table and keeps the provider secrets of this
 * machine. TextoLogConfiguracao turns the chosen settings into one line of text, which
 * GravaLogConfiguracao can store. Local secrets are written sealed and opened again on reading,
 * while the AASP key comes from the system's parameters. Secrets that cannot be read come back as
 * empty text, so callers see no exception of type SecretError from the two reading functions.
 */
#include "publications/data/configuracaopublicacoes.h"

#include "core/datamodule/parametrossegredo.h"
#include "core/datamodule/tdatam_ger.h"
#include "core/routines/crypt.h"
#include "core/routines/localsettings.h"
#include "platform/crypto/secretbox.h"
#include "platform/text/texthelpers.h"

#include <QHostAddress>
#include <QNetworkInterface>

namespace lavrix::publications {

namespace {
using ::lavrix::text::s;
QString simNao(bool b) { return b ? s("Sim") : s("Não"); }
} // namespace

QString TextoLogConfiguracao(const DadosLogConfiguracao& d)
{
    QStringList p;
    p << s("Sistema: Lavrix") << s("IPAcesso: ") + d.ip << s("Usuário Logado: ") + d.usuario << s("Path do Arquivo: ") + d.caminho;
    const QString busca = d.jaImportadas ? s("Já importadas") : s("Não importadas");
    // The labels for password, key and hash are written without a value, so no secret enters the
    // audit text. A layout without a case gets only the common parts.
    switch (d.layout) {
    case 2:
        p << s("Grupo: ") + d.grupo << s("Usuário: ") + d.usuarioProvedor << s("Senha: ") << s("Buscar publicações: ") + busca
          << s("Data da disponibilização: ") + (d.jaImportadas ? d.dataInicio + s(" até ") + d.dataFim : s(" "));
        break;
    case 3:
        p << s("Usuário: ") + d.usuarioProvedor << s("Senha: ") << s("Buscar publicações: ") + busca
          << s("Data da publicação: ") + (d.jaImportadas ? d.data : s(" "));
        break;
    case 6:
        p << s("Chave: ") << s("Código do Associado: ") + d.associado << s("Data: ") + d.data
          << s("Modo de homologação: ") + simNao(d.homologacao)
          << s("Buscar somente publicações que não foram consultadas na data: ") + simNao(d.somenteNaoConsultadas);
        break;
    case 7: p << s("Hash do Cliente: ") << s("Data: ") + d.data; break;
    case 9:
        p << s("Grupo: ") + d.grupo << s("Usuário: ") + d.usuarioProvedor << s("Senha: ") << s("Buscar publicações: ") + busca
          << s("Data do filtro: ") + d.dataInicio + s(" até ") + d.dataFim;
        break;
    case 10:
        p << s("Usuário: ") + d.usuarioProvedor << s("Senha: ") << s("Data do filtro: ") + d.dataInicio + s(" até ") + d.dataFim;
        break;
    default: break;
    }
    p << s("Retirar zeros à esquerda do número do processo: ") + simNao(d.retiraZeros)
      << s("Apresentar aba \"Detalhes das pub. que não foram encontrados processos\": ") + simNao(d.mostraAbaDetalhes);
    return p.join(s(" - "));
}

void GravaLogConfiguracao(db::Database& db, const QString& usuario, const QString& itemLayout, const QString& texto)
{
    // The time is the database's own, and the user's name is cut to 30 characters.
    db.exec(QStringLiteral("INSERT INTO Rirod_AUDIT (usuario, hora, Arquivo, Operacao, par1, TextoAuditoria) "
                           "VALUES (:u, %1, 'Publicação', 'Incluir', :par1, :texto)")
                .arg(db.dialect().now()),
            {{"u", usuario.left(30)}, {"par1", itemLayout}, {"texto", texto}});
}

QString IPLocal()
{
    // Takes the first IPv4 address that is not loopback, in the order the system lists them; with
    // several network cards this may be any of theirs.
    for (const QHostAddress& a : QNetworkInterface::allAddresses())
        if (a.protocol() == QAbstractSocket::IPv4Protocol && !a.isLoopback()) return a.toString();
    return s("127.0.0.1");
}

QString LeSegredoLocal(const QString& secao, const QString& chave)
{
    const QString v = core::LeConfigLocal(secao, chave);
    if (v.isEmpty()) return {};
    // A sealed value that cannot be opened gives empty text, the same answer as a missing one.
    if (crypto::isSealed(v)) {
        try {
            return crypto::open(v);
        } catch (const crypto::SecretError&) {
            return {};
        }
    }
    QString claro;
    // A value that is not sealed is tried in the other encoding. If that works, it is saved again
    // sealed, so reading can change the stored setting and the next read takes the branch above.
    if (!core::crypt::tryRestore(v, claro)) return {};
    GravaSegredoLocal(secao, chave, claro);
    return claro;
}

void GravaSegredoLocal(const QString& secao, const QString& chave, const QString& valor)
{
    // An empty value is stored empty instead of sealed, so LeSegredoLocal sees it as missing.
    core::GravaConfigLocal(secao, chave, valor.isEmpty() ? QString() : crypto::seal(valor));
}

QString LeChaveAASP(bool producao)
{
    try {
        // producao chooses between two separate parameters; a key for one environment is not used
        // for the other.
        return core::LeParametroSegredo(producao ? s("ChaveAASPPro") : s("ChaveAASPHom"));
    } catch (const crypto::SecretError&) {
        return {};
    }
}

} // namespace lavrix::publications
