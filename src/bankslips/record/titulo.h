#pragma once
// One slip's title as the bank receives it: dates, numbers, values and
// instructions, what the remittance asks of the bank, and the payer. A plain
// value, built afresh for each slip operation.
#include "bankslips/record/endereco.h"
#include "platform/money/currency.h"

#include <QDate>
#include <QString>
#include <QStringList>

namespace lavrix::bankslips {

// What the remittance asks of the bank for the title.
enum class OcorrenciaTitulo {
    Registro,             // register a new title
    AlteracaoVencimento,  // change its due date
    PedidoBaixa,          // write it off
};

// How the interest ("mora") is stated: the account's code "1", "2" or "3".
enum class ModoJuros {
    ValorDiario,     // "1": an amount per day of delay
    TaxaMensal,      // "2": a monthly percentage
    Isento,          // "3", or no code: no interest
};

inline ModoJuros ModoJurosDoCodigo(const QString& codigo)
{
    const QString c = codigo.trimmed();
    if (c == QLatin1String("1")) return ModoJuros::ValorDiario;
    if (c == QLatin1String("2")) return ModoJuros::TaxaMensal;
    return ModoJuros::Isento;
}

enum class TipoSacado {
    PessoaFisica,    // a CPF of exactly 11 digits
    PessoaJuridica,  // anything else
};

inline TipoSacado TipoSacadoDe(const QString& cpfCnpj)
{
    int digitos = 0;
    for (QChar c : cpfCnpj)
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) ++digitos;
    return digitos == 11 ? TipoSacado::PessoaFisica : TipoSacado::PessoaJuridica;
}

struct Sacado {
    QString nome;
    QString cpfCnpj;  // digits only
    TipoSacado tipo = TipoSacado::PessoaJuridica;
    Endereco endereco;
};

struct Titulo {
    // Dates.
    QDate vencimento;
    QDate dataDocumento;
    QDate dataProcessamento;

    // Numbers.
    QString numeroDocumento;
    QString seuNumero;       // the firm's own number
    QString especie;         // document species as the account states it
    bool aceite = false;
    QString carteira;
    QString nossoNumero;     // digits, before the bank's padding

    // Values.
    Currency valorDocumento;
    Currency valorJuros;     // the amount or the rate the mode states
    ModoJuros modoJuros = ModoJuros::Isento;
    Currency percentualMulta;
    Currency valorDesconto;
    QDate dataDesconto;      // null: the due date
    Currency valorDesconto2; // a second discount up to its own date
    QDate dataDesconto2;
    Currency valorAbatimento;
    Currency outrosCreditos;

    // Protest and write-off.
    QDate dataProtesto;              // null: no protest
    bool protestoDiasUteis = false;  // the protest days count business days
    int diasBaixa = 0;               // days after the due date the bank writes the title off

    // Instructions.
    QString instrucao1;
    QString instrucao2;
    QStringList mensagens;   // the instruction lines printed and sent
    QString localPagamento;

    OcorrenciaTitulo ocorrencia = OcorrenciaTitulo::Registro;

    // Installment n of m (0 of 0 when the bank is not told).
    int parcela = 0;
    int totalParcelas = 0;

    Sacado sacado;
};

} // namespace lavrix::bankslips
