#pragma once
// The decisions of the city NFS-e wizard ("Nota Fiscal de Serviços
// Eletrônica"): the operations each city offers, the selection and
// cancellation checks, the readiness of the options step, the default file
// names, the batch groups and the protocol list. Pure functions of the
// invoices' rows; the screen and the processing ask them.
//
// An invoice whose environment (rps_Homologacao) is unknown counts as
// production: with an NFS-e number it is never sent again, and it may be
// cancelled in "Oficial".
#include "platform/money/currency.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

namespace lavrix::nfse_transmission {

enum class OperacaoWizardNFSe { Nenhuma, EnvioLote, GerarNfse, ConsultaSituacaoLote, ConsultaPorRps, ConsultaLote, Cancelamento, Impressao };

// The two cities the wizard knows (Cidade_NFSe).
constexpr int kCidadeBeloHorizonte = 1;
constexpr int kCidadeNovaLima = 2;

// One invoice row of the register as the wizard reads it.
struct NotaWizardNFSe {
    QString numero;
    QDate data;
    QString nome;
    Currency valor;
    int status = 0;
    QString rpsNumero;  // the batch number
    QString numeroNfse;
    int cidade = 0;
    bool homologacao = false;  // a null rps_Homologacao reads as production
    QString rpsStatus;         // "2": cancelled at the city hall
    QString numRps, codVerificacao;
    bool enviada = false;
    QString protocolo, unidade;
};

// The operations enabled for the city and the pending mode ("cancelar",
// "imprimir" or empty), in the order of the radio buttons.
QList<OperacaoWizardNFSe> OperacoesOferecidasNFSe(int cidade, const QString& modo);
// Why operations are not offered, shown on the first step: empty when every
// operation of the city is offered.
QString MotivoOperacoesNFSe(int cidade, const QString& modo);

// ValidaSelecaoNotas: false when a send or generation names an invoice
// issued in production, or a cancel one issued in production and already
// cancelled; the consults and the print accept every selection.
bool ValidaSelecaoNotas(OperacaoWizardNFSe op, const QList<NotaWizardNFSe>& selecao);
// The cancel in "Oficial": every invoice issued and not in homologation.
bool CancelamentoOficialPermitido(const QList<NotaWizardNFSe>& selecao);

// The invoice numbers quoted and joined by ", " (the memo of step 3).
QString NotasEntreAspas(const QStringList& numeros);
// The distinct protocols of the selection, quoted and joined by "," (the
// protocol edit), and that text read back as a list of values.
QString ProtocolosDaSelecao(const QList<NotaWizardNFSe>& selecao);
QStringList ProtocolosDoTexto(const QString& texto);
// Progress maximum of the batch consults: the list text's length div 27 + 1.
int MaximoProgressoProtocolos(const QString& texto);

// The sizes of the groups a count is cut into (10 per batch, 3 per generation).
QList<int> GruposNFSe(int total, int tamanho);

// The default names of step 3: n is the last batch + 1 (0 without settings row).
QString NomeLotePadrao(const QString& pasta, qint64 n);
QString NomeRespostaPadrao(const QString& pasta, qint64 n);
// The XML folder ending in the separator; the user's documents folder when empty.
QString PastaXmlWizard(const QString& rpsPathXml);

struct CamposPasso3 {
    QString url, arquivoEnvio, arquivoResposta, protocolos, rps, codigoCancelamento;
    bool pedeArquivoEnvio = true;  // only Belo Horizonte's send, generation and cancel show the request file
};
// The readiness rule of step 3 (a request file the step does not show is not asked for).
bool Passo3Pronto(OperacaoWizardNFSe op, const CamposPasso3& c);

// What the installation changes in the wizard.
struct PerfilWizardNFSe {
    bool enviaEmail = false;  // "Enviar NFS-e em PDF para e-mail do cliente" offered
    bool conferir = false;    // "Conferir o XML antes de enviar" ticked
};
PerfilWizardNFSe PerfilDoWizardNFSe(const QString& perfil);

// The first character of the chosen cancel code ("1- Erro na Emissão" gives "1").
QString CodigoCancelamentoNFSe(const QString& item);

} // namespace lavrix::nfse_transmission
