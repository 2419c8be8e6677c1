#pragma once
// The store's settings (the settings row, read through the data module),
// its eleven named parameters, and the store root of the logged user's unit.
#include "platform/db/database.h"

#include <QString>

namespace lavrix::documents {

struct ConfiguracaoGed {
    int usar = 0;              // GED_usar: 2 turns on check-out, check-in and versions
    QString prefixo;           // GED_prefixo
    QString pathVault;         // GED_PathVault: root when the unit has none
    QString pathWorkPlace;     // GED_PathWorkPlace: local working folder
    bool gravarTextoDoc = false; // GED_GravarTextoDoc

    bool comVersoes() const { return usar == 2; }
};

struct ParametrosGed {
    bool webService = false;            // GEDWebService
    QString enderecoWebService;         // its text value
    bool controleSeguranca = false;     // UsaControleSegurancaGED
    int tamanhoMaximoKb = 0;            // TamanhoMaxArquivoGED (0 or less: no limit)
    bool usaTamanhoArquivo = false;     // UsaTamanhoArquivoGed
    bool prefixoNome = false;           // PrefixoNomeGED
    bool gravaTituloWord = false;       // GravaTituloWordGED
    bool wordSomenteLeitura = false;    // TrataArquivoWordSomenteLeitura
    bool movTempPasta = false;          // MovGedTempPasta
    bool opcaoSalvarComo = false;       // OpcaoSalvarComo
    bool emailNomeOriginal = false;     // GEDEmailNomeOriginal
    bool semOfertaVinculo = false;      // NaoExibirMensagemVinculoGed
};

// How the document web service is reached: the address of GEDWebService
// as stored, the service account and the shared marker (sealed parameters
// beside it), and the installation file's [GED] PermiteHttp and CaFile.
struct ServicoGed {
    QString endereco;
    QString usuario;
    QString senha;
    QString marcador;
    bool permiteHttp = false;
    QString caFile;       // extra trust anchors (PEM); empty: the system's store
};

// The parameter names of the service account and the marker.
inline const QString kUsuarioServicoGed = QStringLiteral("GEDWebServiceUsuario");
inline const QString kSenhaServicoGed = QStringLiteral("GEDWebServiceSenha");
inline const QString kMarcadorServicoGed = QStringLiteral("GEDWebServiceMarcador");

// The service's settings as they stand now (the sealed values read from the
// table and opened).
ServicoGed LeServicoGed();

// The settings row as the data module holds it.
ConfiguracaoGed LeConfiguracaoGed();
// The parameters through the data module's readers.
ParametrosGed LeParametrosGed();
// The store root: pathGed of the unit when the unit is given and has one,
// else the vault (the unit bound, never pasted into the statement).
QString PastaGED(db::Database& db, const QString& unidade, const QString& pathVault);

} // namespace lavrix::documents
