#pragma once
// Reading a bank's return file for one of the firm's slip accounts: each
// record finds its slip within the account (by the exact number, then by
// its digits on the due date, then without the check digit the file may
// append), is judged against it (the status table below) and listed; the
// return log keeps one row per slip and reading, the latest current. The
// selection rules of the record list and the return log writer live here
// too; the settlement run is baixaretornoboleto.h.
#include "bankslips/record/boleto.h"
#include "bankslips/rules/bancos/registrobancos.h"
#include "bankslips/rules/bancos/regrasbanco.h"
#include "bankslips/rules/resultado.h"
#include "platform/db/database.h"
#include "platform/money/currency.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

namespace lavrix::bankslips {

// What a return record learns of its slip. The caller starts from a fresh
// value; the fields a look-up that finds nothing leaves alone keep it.
struct LocalizacaoRetorno {
    QString numerosDoc;      // the receivables' document numbers joined by ","
    QString sacado;          // nome_sacado + " (" + cpfcnpj_sacado + ") ", "NÃO IDENTIFICADO" when none
    QString idBoleto;        // empty when no slip was found
    QString situacao;
    Currency valorLiquido;   // valor_liquido less juros_manual, to the cent
    bool cprQuitada = false; // a receivable settled, partly settled or cancelled
    Currency jurosManual;    // to the cent
    QString vencimento;      // "dd/MM/yyyy"
};

// Finds the slip of a return record within the account. The due date is
// the record's ("dd/MM/yyyy"); a text that is no date or the empty date
// "30/12/1899" matches by the exact number only and takes the slip's own
// date. The digit look-ups compare digit strings without leading zeros, so
// a number of any length matches; a number without digits other than
// zeros matches nothing there.
void LocalizaBoletoRetorno(db::Database& db, const QString& conta, const QString& nossoNumero, const QString& vencimento,
                           LocalizacaoRetorno& saida);

// A return-log row as the return list hands it: the amounts as the list's
// texts (decimal comma; a text that is no number counts 0), the slip id as
// text (0 when it is no number).
struct PedidoRetornoBoleto {
    QString numeroArquivo;
    QString lote;
    QString idBoleto;
    QString valorOriginal;
    QString recebido;
    QString jurosMulta;
    QString desconto;
    QString tarifa;
    QString nomeArquivo;
    QString pasta;
    QDate dataCredito;      // null: none
    QString msgErro;        // empty: settled
    bool conciliado = false;
};
// Supersedes the slip's earlier rows and writes the new one with its audit
// row ("GerBolRegras" / "InsBoletoRetorno"), all or nothing (a savepoint
// inside the caller's transaction). A database error reaches the caller.
void GravaBoletoRetorno(db::Database& db, const PedidoRetornoBoleto& pedido, const QString& usuario);

// The status of a return record.
enum StatusRetorno {
    RetornoOk = 0,
    RetornoNaoEncontrado = 1,
    RetornoValorDiverge = 2,
    RetornoCPRQuitada = 3,
    RetornoQuitado = 4,
    RetornoPagamentoNaoIdentificado = 5,
    RetornoBaixadoBanco = 6,
    RetornoCancelado = 7,
};
// The status texts (index = status).
const QStringList& TextosStatusRetorno();
// The first rule that holds: no slip 1; a cancelled slip 7; a paid slip 4;
// a settled receivable 3; the slip's value differs at the cent 2; the
// bank's plain write-off 6; else 0. No credit date or no paid value: 5,
// whatever came before.
int StatusRegistroRetorno(const LocalizacaoRetorno& slip, const TituloRetorno& titulo);
// Whether a status may be settled (0) or cancelled (6) by the run.
bool StatusSelecionavel(int status);

// One row of the return list.
struct RegistroRetorno {
    int status = RetornoNaoEncontrado;
    QString idBoleto;
    QString nossoNumero;
    QString vencimento;
    QString numerosDoc;
    QString cliente;
    Currency valorOriginal;
    Currency jurosMulta;      // interest, other credits and the slip's manual interest
    Currency desconto;        // abatement and discount
    Currency tarifa;
    Currency valorPago;
    QString numeroArquivo;
    QDate dataCredito;        // null: none
    Currency valorBoletoSistema;
    QString msgRetorno;       // the rejection reasons, one a line
    bool marcado = false;
};

// A return file read for an account.
struct LeituraRetorno {
    Retorno arquivo;          // the file as the bank's reader gave it (assignor as the file states it)
    QString caminho;
    QString nomeArquivo;
    QString pasta;
    QList<RegistroRetorno> registros;
    Currency total;           // the paid values of every record
};
// Reads the file with the reader of the account's bank (CNAB 240 or 400 as
// the file shows) and judges every record, writing the audit rows of the
// reading ("GerBolRetorno": "SelecaoArq", "AbreArq", "LimpaLista",
// "CarregaBol" each, "ListaCheia"). Refused: a bank number that is no
// number, a bank without return rules, any refusal of the reader.
Resultado<LeituraRetorno> LeArquivoRetorno(db::Database& db, const ContaBancaria& conta, const QString& caminho,
                                           const RegistroBancos& bancos = RegistroBancos::programa());

// The list's selection rules.
void MarcaTodosRetorno(QList<RegistroRetorno>& registros);     // every row of status 0 or 6
void DesmarcaTodosRetorno(QList<RegistroRetorno>& registros);
void InverteSelecaoRetorno(QList<RegistroRetorno>& registros); // 0 toggles, every other row unchecked
// The recount: a checked row of another status than 0 and 6 is unchecked
// with its warning (in `avisos`, in list order, with its audit row); the
// others count with their paid value.
struct SelecaoRetorno {
    int quantidade = 0;
    Currency total;
    QStringList avisos;
};
SelecaoRetorno CalculaSelecionado(QList<RegistroRetorno>& registros);

// Amounts as the list writes them: two decimals, decimal comma, without
// thousands ("1234,56"), and with them ("1.234,56").
QString TextoValorRetorno(Currency valor);
QString TextoTotalRetorno(Currency valor);
// A list text read back as an amount; 0 when it is no number.
Currency ValorDoTextoRetorno(const QString& texto);

} // namespace lavrix::bankslips
