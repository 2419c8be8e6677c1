#pragma once
// The records of the PagFor payment files (500 characters each, numbered
// in 495-500): the remittance header, the payment transaction (the same
// layout serves the remittance and the return), the return header and the
// trailer. Writers build a line from the values set and answer the kit's
// refusal, which names the payable's field; readers clear their values
// before filling them.
#include "bankslips/rules/arquivos/tpagforutil.h"
#include "bankslips/rules/resultado.h"
#include "bankslips/rules/tcodigobarras.h"
#include "core/clock.h"
#include "platform/money/currency.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>

namespace lavrix::bankslips {

inline constexpr int TamanhoRegistroPagFor = 500;

class TRemessaHeader {
public:
    explicit TRemessaHeader(const core::Clock& relogio = core::systemClock());
    struct Valores {
        QString codigoComunicacao;
        QString inscricao;     // CNPJ or CPF of the paying firm
        QString nomeEmpresa;
        qint64 numeroRemessa = 0;
        QDateTime geracao;     // the moment of creation
        QString textoReservado;
        qint64 listaDebito = 0;
    };
    Valores& valores() { return m_v; }
    const Valores& valores() const { return m_v; }
    Resultado<QString> Monta(int sequencia) const;

private:
    const core::Clock& m_relogio;
    Valores m_v;
};

class TRetornoHeader {
public:
    void Le(const QString& linha);
    const QString& codigoComunicacao() const { return m_codigoComunicacao; }
    int tipoInscricao() const { return m_tipoInscricao; }
    // Positions 12-25 for a CNPJ (type 2), 15-25 for a CPF (type 1), 11-25 otherwise.
    const QString& inscricao() const { return m_inscricao; }
    const QString& nomeEmpresa() const { return m_nomeEmpresa; }
    int origem() const { return m_origem; }
    const QDateTime& geracao() const { return m_geracao; }
    int tipoProcessamento() const { return m_tipoProcessamento; }
    const QString& textoReservado() const { return m_textoReservado; }
    qint64 listaDebito() const { return m_listaDebito; }

private:
    QString m_codigoComunicacao, m_inscricao, m_nomeEmpresa, m_textoReservado;
    int m_tipoInscricao = 0, m_origem = 0, m_tipoProcessamento = 0;
    QDateTime m_geracao;
    qint64 m_listaDebito = 0;
};

// The values of one payment line.
struct TransacaoPagFor {
    int tipoInscricao = 0;         // 0: from the number's length
    QString inscricao, nome, endereco, cep;
    QString banco = QStringLiteral("237");
    QString agencia, digitoAgencia, conta, digitoConta;
    QString numeroPagamento;       // the payable's key
    QString carteira, nossoNumero, seuNumero;
    QDate vencimento;              // no date writes today
    QDate dataDocumento, dataLimiteDesconto, dataPagamento;
    qint64 fatorVencimento = 0;
    Currency valorDocumento, valorPagamento, valorDesconto, valorAcrescimo;
    QString tipoDocumento, numeroNota, serieDocumento;
    int modalidade = 1;
    QString situacaoAgendamento = QStringLiteral("01");
    int tipoMovimento = 0;
    QString codigoMovimento = QStringLiteral("00");
    QString horarioConsultaSaldo;
    Currency saldoDisponivel, taxaPreFundingFee;
    QString nomeSacador;
    int nivelInformacao = 0;
    // Complementary information by modality.
    QString instrucoesCheque;                  // 2
    QString tipoDocTed, finalidadeDocTed, tipoContaDocTed;  // 3, 8
    QString idDepositoJudicial, idTransferencia;            // 8, 3
    bool dda = false;                          // 30
    QString codigoDda, subCodigoDda;
    QString inscricaoSacador;                  // 30
    QString informacaoComplementar;            // as read from a return
    QString codigoAreaEmpresa, usoEmpresa, codigoLancamento;
    QString tipoContaFavorecido = QStringLiteral("1");
    QString contaComplementar;
    QStringList ocorrencias;                   // a return's codes
};

class TRemessaTransacao {
public:
    explicit TRemessaTransacao(const core::Clock& relogio = core::systemClock());
    // The defaults: bank "237", modality 1, movement "00", account type "1",
    // due date today; the owned slip parts cleared.
    void Limpa();
    TransacaoPagFor& valores() { return m_v; }
    const TransacaoPagFor& valores() const { return m_v; }
    TCodigoBarras& codigoBarras() { return m_codigoBarras; }
    const TCodigoBarras& codigoBarras() const { return m_codigoBarras; }
    Resultado<QString> Monta(int sequencia) const;

private:
    const core::Clock& m_relogio;
    TransacaoPagFor m_v;
    TCodigoBarras m_codigoBarras;
};

class TRetornoTransacao {
public:
    void Le(const QString& linha);
    const TransacaoPagFor& valores() const { return m_v; }
    const QString& numeroPagamento() const { return m_v.numeroPagamento; }
    Currency valorPagamento() const { return m_v.valorPagamento; }
    const QDate& dataPagamento() const { return m_v.dataPagamento; }
    const QString& situacaoAgendamento() const { return m_v.situacaoAgendamento; }
    const QStringList& ocorrencias() const { return m_v.ocorrencias; }

    // Partial readers of a raw line.
    static QString TipoRegistro(const QString& linha);
    int LeNivelInformacao(const QString& linha);
    const QStringList& LeOcorrencias(const QString& linha);

private:
    TransacaoPagFor m_v;
};

class TRemessaTrailler {
public:
    // quantidade counts the header and the trailer; it is also the sequence.
    Resultado<QString> Monta(int quantidade, Currency total) const;
};

} // namespace lavrix::bankslips
