#pragma once
// The bank balances' filter, an account's balance row and a statement line
// (TRelSaldoBan): what the screen hands to the balance service and what the
// layouts print.
#include "platform/money/currency.h"

#include <QDate>
#include <QList>
#include <QString>

namespace lavrix::finance_reports {

enum class ModoExtratoSaldo { Combinado, PorBanco, Nenhum }; // "Imprime extrato", "… por banco", "Não imprime extrato"
enum class ContasSaldo { DaEmpresa, DeOutraEmpresa, Todas };  // "Bancos ..."

struct FiltroSaldoBan {
    ModoExtratoSaldo extrato = ModoExtratoSaldo::Nenhum;
    bool transferencias = false;   // "Apresentar lançamentos do tipo 'transferência'" (per account only)
    QDate inicio;                  // "Data Inicio" (statements)
    QDate base;                    // "Data Base"
    QString moeda;                 // the symbol shown in "Moeda" (the accounts' currency), empty for every one
    bool converte = false;         // "Converter Moeda" confirmed in the dialog
    QString moedaDestino;          // the dialog's symbol when converting
    ContasSaldo contas = ContasSaldo::Todas;
    bool conciliacao = false;      // "de conciliação" (else "de pagamento")
    QString unidade;               // the unit code, empty for every unit
    bool frenteVerso = false;
    bool arredonda = true;         // "Utiliza arredondamento de valores"
    bool multiplasMoedas = false;
};

// One account's row of the balance list.
struct SaldoConta {
    QString Codigo, Descricao, Agencia, Conta;
    int DaEmpresa = 0;
    Currency Pagar, Receber, Transf;
    // Receber - Pagar + Transf, to the cent.
    Currency Saldo() const { return (Receber - Pagar + Transf).rounded(2); }
};

// A statement line. The placeholder ("XXX", value 0, today) stands in for
// a statement without lines and never prints as a line of its own.
struct LinhaSaldoExtrato {
    QString conta;       // the account the line belongs to (Portador, or the receiving account)
    QString descricao;   // the account's description
    Currency Valor;
    QString TipoLan;     // the launch type's description
    QString Tipo;        // "P" or "R" (blank on the placeholder)
    QDate Data;
    QString Cliente;     // the client's or supplier's name
    Currency Saldo;      // the running balance after the line (combined statement)
    bool marcador = false;
    Currency creditos() const { return Tipo == QLatin1String("R") ? Valor : Currency(); }
    Currency debitos() const { return Tipo == QLatin1String("P") ? Valor : Currency(); }
};

} // namespace lavrix::finance_reports
