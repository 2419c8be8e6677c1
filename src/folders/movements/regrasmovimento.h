#pragma once
// The rules of a folder movement that need no screen: the sign of the value
// by the code's credit/debit flag, the export mark of a changed movement,
// the publisher texts and banner, the value caption, the movement codes a
// folder's sector offers and the list statement of the movement tab.
#include "platform/money/currency.h"

#include <QString>
#include <QVariant>

namespace lavrix::folders {

// "D" makes a positive value negative, "C" a negative one positive; any
// other flag keeps the typed sign.
Currency ValorComSinal(Currency valor, const QString& credDeb);

// The export mark of a changed movement: "E" stays "E", anything else "A".
QString MarcaExportadoMovimentacao(const QString& atual);

// Whether the movement came from a publication provider or from the
// monitoring product (codigo_hist_Pluvo 1 or more).
bool MovimentacaoDePublicador(const QVariant& integracao, const QVariant& histPluvo);

// MovPublicador: "Publicador Vigilo", "Publicador " + the provider, or empty.
QString TextoPublicador(const QVariant& integracao, const QString& integracaoIdent, const QVariant& histPluvo);

// The banner above the description ("Movimentação do Vigilo", "Movimentação
// do " + the provider without "Pub-", or "Movimentação de um publicador").
QString BannerPublicador(const QString& movPublicador, const QVariant& histPluvo);

// The value caption for the code's CredDeb: its text, whether it is drawn
// in red and whether the correction index stays enabled.
struct LegendaValor {
    QString texto;
    bool vermelho = false;
    bool indiceHabilitado = true;
};
LegendaValor LegendaValorMovimentacao(const QString& credDeb);

// A movement code of the catalogue as the code list filters it.
struct CodigoMovLista {
    QString setor; // CM_Setor
    QString status;
    bool mostraCli = false;
};
// What the folder and the settings ask of the list.
struct FiltroCodigosMov {
    bool vinculoMovimentacaoSetor = false;
    QString setorPasta;
    // Erlum: the logged lawyer's group is "10" and the folder's sector "1.1.2".
    bool somenteOcultosCliente = false;
};
// Whether the code list offers the code.
bool CodigoMovOferecido(const CodigoMovLista& codigo, const FiltroCodigosMov& filtro);

// The movement list of the tab: the folder's movements with the code's,
// decision's and instance's descriptions and the linked time sheet and
// expense. A viewer ("V1") reads only movements shown to the client.
QString SqlMovimentacoes(bool visitante);

} // namespace lavrix::folders
