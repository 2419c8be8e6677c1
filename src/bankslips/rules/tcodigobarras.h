#pragma once
// The parts of a bank slip's typeable line a supplier payment states: bank,
// currency, free field, general digit, due-date factor and value, and for a
// slip of Bradesco (bank "237") the issuing agency and account with their
// check digits, the wallet and the nosso número. The payment file owns one
// and loads each payable's stored line into it.
#include "platform/money/currency.h"

#include <QString>

namespace lavrix::bankslips {

class TCodigoBarras {
public:
    // What Decompoe made of the line.
    enum class Decomposicao {
        Decomposta,
        LinhaVazia,     // no digits: the values stay as they were
        LinhaInvalida,  // not 47 digits, or a field digit or the general digit fails: the values stay
    };

    TCodigoBarras() { Limpa(); }

    // Every value cleared; currency "9", factor 0 and value 0.
    void Limpa();

    void setLinha(const QString& linha) { m_linha = linha; }
    const QString& linha() const { return m_linha; }

    // The values taken from the line's digits (a line stored with dots and
    // blanks reads as its 47 digits), once its three field digits and its
    // general digit agree. The Bradesco values only for bank "237"; for
    // another bank they keep what they held.
    Decomposicao Decompoe();

    // Weights 2 to 7 from the rightmost digit leftwards, r the sum modulo
    // 11: "0" when r is 0 or 1, else 11 - r.
    static QString DigitoModulo11(const QString& digitos);

    const QString& codigoBanco() const { return m_codigoBanco; }
    const QString& codigoMoeda() const { return m_codigoMoeda; }
    // Positions 5-9, 11-20 and 22-31 of the line (25 digits).
    const QString& campoLivre() const { return m_campoLivre; }
    const QString& digitoGeral() const { return m_digitoGeral; }
    // The factor as the line holds it, never turned into a date.
    qint64 fatorVencimento() const { return m_fatorVencimento; }
    Currency valor() const { return m_valor; }
    const QString& agencia() const { return m_agencia; }
    const QString& digitoAgencia() const { return m_digitoAgencia; }
    const QString& carteira() const { return m_carteira; }
    const QString& nossoNumero() const { return m_nossoNumero; }
    const QString& conta() const { return m_conta; }
    const QString& digitoConta() const { return m_digitoConta; }

private:
    QString m_linha;
    QString m_codigoBanco;
    QString m_codigoMoeda;
    QString m_campoLivre;
    QString m_digitoGeral;
    qint64 m_fatorVencimento = 0;
    Currency m_valor;
    QString m_agencia;
    QString m_digitoAgencia;
    QString m_carteira;
    QString m_nossoNumero;
    QString m_conta;
    QString m_digitoConta;
};

} // namespace lavrix::bankslips
