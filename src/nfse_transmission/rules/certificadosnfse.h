#pragma once
// The digital certificates of the city NFS-e screens: the A1 (PKCS#12)
// files this workstation knows, in its "CertificadoLocal" section (the
// unit screen keeps "<unit>" = serial and "<unit>_Arquivo" = file there;
// files added by the selection dialog go under "A1_<serial>"). A file's
// password is asked once and kept beside it sealed with the installation
// key ("<key>_Senha"); only files that open and hold a private key count.
// The certificate and key stay in memory.
//
// The choices of the screens: PegaCertificado (the batch screen, every
// batch), CertificadoAssinatura (the NFS-e screen, once per instance) and
// CertificadoConexao (the NFS-e screen's HTTPS client certificate, before
// every post).
#include "nfse_transmission/rules/falhanfse.h"
#include "platform/xml/xmlsignature.h"

#include <QDate>
#include <QList>
#include <QString>

#include <optional>

namespace lavrix::nfse_transmission {

struct CertificadoDigital {
    QString numeroSerie; // hexadecimal capitals
    QString cnpj;        // digits; empty when the certificate carries none
    QDate vencimento;
    QString arquivo;
    xml::SigningKey chave; // certificate and private key (PEM, memory only)
};

// What the city wizard keeps of the certificate during its life.
struct CertificadoWizardNFSe {
    QString SerialCertificado;
};

// A refusal of the connection certificate, raised to the caller ("Erro : " + text on the NFS-e screen).
class FalhaCertificadoNFSe : public FalhaNFSe {
public:
    using FalhaNFSe::FalhaNFSe;
};

// The usable certificates of the workstation, in the section's order (one
// entry per file). A file without a kept password asks for it (cancelled or
// wrong: the file does not count and nothing is kept).
QList<CertificadoDigital> CertificadosDisponiveis();
// Keeps an A1 file in the workstation's section with its password sealed;
// the certificate as it will be listed, or nothing (with why) when the file
// does not open or holds no private key.
std::optional<CertificadoDigital> GuardaCertificadoLocal(const QString& arquivo, const QString& senha, QString* erro = nullptr);

// "Certificados disponíveis", or "Certificado disponível" for an empty list.
QString TituloSelecaoCertificado(qsizetype quantidade);
QString InstrucaoSelecaoCertificado(); // "Selecione o Certificado Digital para uso"

// The selection dialog over a list of certificates; the program installs
// its window at start (core::installService), tests a scripted one.
class SeletorCertificadoNFSe {
public:
    virtual ~SeletorCertificadoNFSe() = default;
    // The certificate the user chose (one of the list or a file added in
    // the dialog); nothing when none was chosen.
    virtual std::optional<CertificadoDigital> seleciona(const QList<CertificadoDigital>& certificados, const QString& titulo,
                                                        const QString& instrucao) = 0;
};

// The last certificate of the list whose serial, upper-cased, equals the serial upper-cased.
std::optional<CertificadoDigital> UltimoComSerie(const QList<CertificadoDigital>& lista, const QString& serie);

// The batch screen: the selection dialog, then the last certificate holding the chosen serial; nothing when none.
std::optional<CertificadoDigital> PegaCertificado();
// The NFS-e screen's signing certificate, kept in `certificado` for the
// instance: the wizard's serial when it holds one, else the dialog (the
// choice remembered in the wizard); then the last certificate with that
// serial. Nothing when none is chosen or found.
std::optional<CertificadoDigital> CertificadoAssinatura(std::optional<CertificadoDigital>& certificado,
                                                        CertificadoWizardNFSe* wizard);
// The NFS-e screen's client certificate before a post: the wizard's serial
// copied into an empty edit, the first certificate whose serial equals the
// edit's text upper-cased, else the dialog ("Certificado Digital não
// encontrado!" without a choice); the chosen serial stored in the edit and
// the wizard; "Número de Série do Certificado Digital não especificado!"
// for a blank edit. Throws FalhaCertificadoNFSe.
CertificadoDigital CertificadoConexao(QString& edtSerialCertificado, CertificadoWizardNFSe* wizard);

} // namespace lavrix::nfse_transmission
