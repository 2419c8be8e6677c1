#pragma once
// What the NFS-e engine is set to for one operation: the municipality and
// its provider, the certificate, the folders, the environment and the
// retries. ConfiguraNFSeUnidade and ConfiguraNFSeCidade fill it.
#include <QString>

namespace lavrix::invoices {

// An A1 certificate as the engine uses it: the PKCS#12 file and the
// password it opens with, kept in memory only.
struct CertificadoNFSe {
    QString numeroSerie;
    QString arquivo;
    QString senha;
};

enum class AmbienteNFSe { Producao, Homologacao };

struct ConfiguracaoNFSe {
    QString unidade;
    int municipio = 0;
    QString provedor;          // "BHISS", "Prodam", ... ("Nenhum" never stays here)
    QString pastaSchemas;
    CertificadoNFSe certificado;
    AmbienteNFSe ambiente = AmbienteNFSe::Producao;
    bool envioTeste = false;   // Prodam's test sending follows the homologation flag

    // Folders, each ending with "/".
    QString pastaXml;
    QString pastaLog;          // where the exchanges are saved (empty: not saved)
    QString pastaNFSe;
    QString pastaRps;
    QString pastaCanceladas;
    QString pastaGeradas;

    bool salvarGeral = false;  // save each request and answer in pastaLog
    bool salvarWebServices = true;
    bool mostrarMensagens = false;
    bool salvarDocumentos = true;
    bool subpastaMensal = false;
    bool prefixoLiteral = false;
    bool consultaAposEnvio = false;

    int tentativas = 10;
    int aguardarMs = 5000;     // before the first consultation of a return
    int intervaloMs = 0;       // between retries
    bool ajustaAguardar = true;

    bool assinaLote = false;
    bool assinaRps = false;

    // The layout version of a provider that speaks more than one (ISSDigital:
    // empty for 2.00, "2.01" for Nova Lima); empty: the provider's own.
    QString versaoLayout;
    // A plain http address is accepted (Nova Lima's service, only where the
    // installation setting allows it); otherwise only https.
    bool permiteHttp = false;
};

} // namespace lavrix::invoices
