/*
 * Fills plain structs from the data module, the sealed parameters and the installation settings,
 * and picks the root folder of the store. The readers build a new struct at each call and keep no
 * state, so one held by a caller does not follow later changes. PastaGED queries the database
 * directly and takes the vault path from its caller as the fallback.
 */
#include "documents/data/configuracaoged.h"

#include "core/datamodule/parametrossegredo.h"
#include "core/datamodule/tdatam_ger.h"
#include "core/routines/installation.h"

namespace lavrix::documents {

ConfiguracaoGed LeConfiguracaoGed()
{
    core::TDatam_Ger& dm = core::datamGer();
    ConfiguracaoGed c;
    c.usar = dm.sistemaInteiro(QStringLiteral("GED_usar"));
    c.prefixo = dm.sistemaTexto(QStringLiteral("GED_prefixo"));
    c.pathVault = dm.sistemaTexto(QStringLiteral("GED_PathVault"));
    c.pathWorkPlace = dm.sistemaTexto(QStringLiteral("GED_PathWorkPlace"));
    // Any non-zero value counts as on, whereas usar stays a number because comVersoes tests for
    // exactly 2.
    c.gravarTextoDoc = dm.sistemaInteiro(QStringLiteral("GED_GravarTextoDoc")) != 0;
    return c;
}

ParametrosGed LeParametrosGed()
{
    core::TDatam_Ger& dm = core::datamGer();
    ParametrosGed p;
    // The same parameter is read twice: as a logical for whether the service is used, then as text
    // for its address.
    p.webService = dm.LeParametroLogico(QStringLiteral("GEDWebService"));
    p.enderecoWebService = dm.LeParametroTexto(QStringLiteral("GEDWebService"));
    p.controleSeguranca = dm.LeParametroLogico(QStringLiteral("UsaControleSegurancaGED"));
    p.tamanhoMaximoKb = dm.LeParametroInteiro(QStringLiteral("TamanhoMaxArquivoGED"));
    p.usaTamanhoArquivo = dm.LeParametroLogico(QStringLiteral("UsaTamanhoArquivoGed"));
    p.prefixoNome = dm.LeParametroLogico(QStringLiteral("PrefixoNomeGED"));
    p.gravaTituloWord = dm.LeParametroLogico(QStringLiteral("GravaTituloWordGED"));
    p.wordSomenteLeitura = dm.LeParametroLogico(QStringLiteral("TrataArquivoWordSomenteLeitura"));
    p.movTempPasta = dm.LeParametroLogico(QStringLiteral("MovGedTempPasta"));
    p.opcaoSalvarComo = dm.LeParametroLogico(QStringLiteral("OpcaoSalvarComo"));
    p.emailNomeOriginal = dm.LeParametroLogico(QStringLiteral("GEDEmailNomeOriginal"));
    p.semOfertaVinculo = dm.LeParametroLogico(QStringLiteral("NaoExibirMensagemVinculoGed"));
    return p;
}

ServicoGed LeServicoGed()
{
    ServicoGed s;
    s.endereco = core::datamGer().LeParametroTexto(QStringLiteral("GEDWebService"));
    s.usuario = core::LeParametroSegredo(kUsuarioServicoGed);
    s.senha = core::LeParametroSegredo(kSenhaServicoGed);
    s.marcador = core::LeParametroSegredo(kMarcadorServicoGed);
    s.permiteHttp = core::InstallationSettings::value(QStringLiteral("GED/PermiteHttp"), false).toBool();
    // Trimmed so that a value of blanks ends up empty, which stands for the system's trust store.
    s.caFile = core::InstallationSettings::value(QStringLiteral("GED/CaFile")).toString().trimmed();
    return s;
}

QString PastaGED(db::Database& db, const QString& unidade, const QString& pathVault)
{
    if (!unidade.isEmpty()) {
        const QString p = db.scalar(QStringLiteral("SELECT pathGed FROM Rirod_Unidade WHERE Codigo = :u"),
                                    {{QStringLiteral("u"), unidade}})
                              .toString();
        // No row, a NULL and an empty pathGed all give an empty string here and fall through to
        // the vault.
        if (!p.isEmpty()) return p;
    }
    return pathVault;
}

} // namespace lavrix::documents
