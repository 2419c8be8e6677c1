#pragma once
// The register's NFS-e decisions: which option groups of the tab "NFSe-
// Nota fiscal eletrônica" a provider shows, the emission city a unit's
// municipality selects, the lot number the lot buttons take, the e-mails
// of the stored NFS-e grouped by client, and the returned CompNfse cleaned.
#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>
#include <vector>

namespace lavrix::invoices {

// The option groups of the tab.
struct GruposOpcoesNFSe {
    bool incentivoFiscal = true;        // " Incentivo Fiscal "
    bool incentivadorCultural = true;   // " Incentivador Cultural "
    bool padraoGeral = true;            // "Usar padrão geral"
    bool naturezaGeral = true;
    bool naturezaNovaLima = false;
    bool naturezaSaoPaulo = false;
    bool naturezaIssDsf = false;
    bool regimeIssDsf = false;
    bool regimeGeral = true;
    bool optanteSimples = true;         // " Optante pelo Simples "
    bool optanteSimplesSP = false;      // " Optante pelo Simples SP"
    bool listaServico = true;           // the service-item choice enabled
    bool operator==(const GruposOpcoesNFSe&) const = default;
};
// The groups of a provider (RetornaProvedorNFSe's name) or of the city
// texts "1" (Belo Horizonte) and "2" (Nova Lima). Every case but IssDSF
// puts the ISSDSF groups away and the general regime group back, so an
// invoice of another provider never keeps them.
GruposOpcoesNFSe GruposOpcoesDoProvedor(const QString& provedorOuCidade);

// Porto Alegre's suspension process number: shown for the general natures 5 and 6.
bool MostraProcessoSuspensao(int cidadeNFSe, const QString& natureza);

// The emission city (1 Belo Horizonte .. 5 Recife) a unit's municipality
// selects: empty or 3106200 Belo Horizonte, 3144805 Nova Lima, 4314902
// Porto Alegre, 3550308 São Paulo, 2611606 Recife; nullopt for any other
// municipality (the choice cleared and disabled).
std::optional<int> CidadeEmissaoDoMunicipio(const QString& municipio);

// The lot number of the lot buttons: a whole number, else nullopt.
std::optional<qint64> NumeroLoteNotaF(const QString& lote);

// One stored document to mail: the invoice's client and the recipient
// (the invoice's address, else the client's NFS-e address).
struct DocumentoEmailNFSe {
    QString cliente, nome;
    QString nota, numeroNFSe;
    QString email;
};
// One message: the client's consecutive rows, addressed to the last row's recipient.
struct GrupoEmailNFSe {
    QString cliente, nome;
    QString email;  // blank: the client is warned about, no message
    std::vector<DocumentoEmailNFSe> documentos;
};
std::vector<GrupoEmailNFSe> AgrupaEmailsNFSe(const std::vector<DocumentoEmailNFSe>& linhas);

// "NFS-e - " and the firm's name (Yelvar: its trading name), at most 78 characters.
QString AssuntoEmailNFSe(const QString& perfil, const QString& firma, const QString& nomeFantasiaYelvar);

// The first CompNfse element of a returned document, without the
// ConsultarNfseRpsResposta tags; empty when it holds none.
QByteArray CompNfseDoRetorno(const QByteArray& xml);

} // namespace lavrix::invoices
