#pragma once
// "&Gerar" of the bank fees: the checks, the fee number and the payable
// with its payment in one transaction, as one outcome for the screen.
#include "finance_reports/data/tarifasbancarias.h"
#include "finance_reports/rules/condicoesfinanceiras.h"

#include <QDateTime>
#include <QString>

namespace lavrix::finance_reports {

inline constexpr const char* MsgTarifaObrigatorios = "Preenchimento de Banco,tipo de Lançamento e Valor Obrigatorio";
inline constexpr const char* MsgTarifaTipoNaoEncontrado = "lançamento não encontrado";
inline constexpr const char* MsgTarifaSemNumero = "Impossivel Numerar a Tarifa";
inline constexpr const char* MsgTarifaErro = "Erro ao inserir a tarifa. Operação Desfeita.";

struct PedidoTarifa {
    QDate data;
    QString conta, tipoLan, fornecedor;
    Currency valor;          // 0: not filled
    QString usuario;
    QDateTime momento;
    ContasPermitidas contas; // the accounts the user may use
};

struct ResultadoTarifa {
    bool gravada = false;
    bool limpaValor = false; // the value field is emptied (after the posting was tried)
    QString mensagem;        // the error box's text, empty on success
    QString numero;          // the fee's number once taken
    int cprIdent = 0;
};

// The fee number is taken before the rows are written, so a failed posting
// still spends it; an account outside the user's allowed ones is refused as
// an unregistered one.
ResultadoTarifa GeraTarifa(db::Database& db, const PedidoTarifa& p);

} // namespace lavrix::finance_reports
