#pragma once
// The requests of the three gateway operations built from the invoice view:
// the checks before a "create", the member list of each request in its
// fixed order, the retention rates of "ALIQUOTAS" and the tax text of the
// description. Pure functions of their arguments.
#include "nfse_transmission/data/notasnotazz.h"
#include "nfse_transmission/rules/textonotazz.h"

#include <QDateTime>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

namespace lavrix::nfse_transmission {

// The texts of the failing checks of a "create", in order (each followed by
// the invoice number where it is shown); the key is tested after trimming.
QStringList ChecagensEnvioNotazz(const NotaNotazz& nota, const QString& chave);

// The "ALIQUOTAS" members COFINS, CSLL, INSS, IR, PIS, ISS: each item sum ×
// 100 / the invoice value at 4 decimals (ISS: the withheld one when the
// client withholds it, else the largest item rate); every rate "0.0000"
// when the invoice's value is 0.
QList<QPair<QString, QString>> AliquotasRetencaoNotazz(const ItensNotazz& itens, bool issRetido, Currency valor,
                                                       int modoRetencao);

// The approximate taxes appended to the description when the unit asks it:
// the abroad rates for a foreign client, else the unit's default rates.
QString TextoImpostosNotazz(const NotaNotazz& nota, bool clienteExterior);

// "Lavrix_" + unit CNPJ + "_" + invoice number + "_" + attempt.
QString ExternalIdNotazz(const NotaNotazz& nota, int tentativa);

struct EntradaCriacaoNotazz {
    QString chave;
    QList<QPair<QString, QString>> aliquotas;
    QString textoImpostos;       // empty: none
    QString externalId;
    QDateTime emissao;           // the workstation's time
    int modoRetencao = 0;
};
PedidoNotazz PedidoCriacaoNotazz(const NotaNotazz& nota, const EntradaCriacaoNotazz& e);
PedidoNotazz PedidoConsultaNotazz(const NotaNotazz& nota, const QString& chave);
PedidoNotazz PedidoCancelamentoNotazz(const NotaNotazz& nota, const QString& chave, const QString& motivo);

} // namespace lavrix::nfse_transmission
