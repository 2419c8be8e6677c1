#pragma once
// The decisions of the per-unit NFS-e wizard, without a window: the
// operation chosen, the batch size typed, the list each operation shows
// (with its refusals and the lot column), the print order turned into the
// list's columns, the protocol a user associates to a lot by hand, and the
// retention check before a send.
#include "core/money/retencoes.h"
#include "nfse_transmission/data/notasnfseenvio.h"

#include <QString>
#include <QStringList>

#include <functional>

namespace lavrix::nfse_transmission {

// The eight items of the four groups of the first tab, in their order.
enum class OperacaoNFSe { Envio, ConsultaLote, LotesPendentes, ConsultaRps, Cancelar, Imprimir, Exportar, Visualizar };

// The batch size as typed: above 15 refused with the message; 0, a
// negative number or no number becomes "5"; otherwise the text is kept.
struct TamanhoLoteNFSe {
    QString recusa;  // not empty: the warning, nothing stored
    QString texto;   // what the edit shows and the setting stores
};
TamanhoLoteNFSe ValidaTamanhoLote(const QString& digitado);
// The edit's first text: the stored value reduced to its digits, else "4".
QString TamanhoLoteInicial(const QString& salvo);
// The size handed to the send: the number typed, 3 when it is none.
int TamanhoLoteEnvio(const QString& texto);

// The list's ORDER BY columns for an order text ("Cliente,Valor NF*"):
// "Data Emissão" has no column in the wizard's lists and is left out.
QStringList ColunasOrdemNFSe(const QString& ordem);

struct ListaOperacaoNFSe {
    QList<NotaNFSeListada> notas;
    QString recusa;  // not empty: the warning shown instead of the list
};
struct OpcoesListaNFSe {
    bool canceladas = true, aprovadas = true;  // the print list's check boxes
    QString ordem;                              // the saved print order
};
// The invoices of the register the operation applies to.
ListaOperacaoNFSe ListaDaOperacao(db::Database& db, OperacaoNFSe operacao, const QStringList& notas,
                                  const OpcoesListaNFSe& opcoes = {});
// A lot's send or answer moment as the wizard shows it ("dd/mm/yyyy
// hh:mm:ss"); empty when the column is empty.
QString MomentoLoteNFSe(const QDateTime& momento);
// An amount in the lists: "R$ " and the amount with two decimals and thousands.
QString ValorListaNFSe(Currency valor);
// The lot column of a listed invoice.
QString StatusLoteNFSe(const NotaNFSeListada& nota, OperacaoNFSe operacao);

// The protocol typed for the lot shown.
enum class ProtocoloLoteNFSe { SemLote, Invalido, JaAssociado, Aceito };
ProtocoloLoteNFSe ValidaProtocoloLote(qint64 codigoLote, const QString& protocolo, bool loteTemProtocolo);

// True when an item of the invoices carries stored retentions other than
// the central calculation's (exact amounts, CSLL, IRRF, PIS, COFINS, ISS,
// INSS); false without items.
using CalculoRetencaoNFSe = std::function<core::ResultadoRetencao(const core::PedidoRetencao&)>;
bool DivergenciaRetencao(db::Database& db, const QStringList& notas,
                         const CalculoRetencaoNFSe& calcula = &core::Calcula_retencao_master);

} // namespace lavrix::nfse_transmission

namespace lavrix::nfse_transmission {

// What an installation changes in the wizard.
enum class DiferencaNFSeEnvio {
    // "Enviar Outlook" shows the selection's printout in preview first.
    OutlookComVisualizacao,
};
bool TemDiferencaNFSeEnvio(const QString& perfil, DiferencaNFSeEnvio diferenca);

} // namespace lavrix::nfse_transmission
