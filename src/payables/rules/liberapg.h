#pragma once
// The decisions of the settlement dialog "Baixa De Conta" (TForm_Liberapg):
// the settlement kind it works out itself, the interest a payment carries,
// the payment row and the interest row it writes (normal and transfer),
// its fixed texts (the duplicate report, the value mismatch question) and
// the receipt's text. Nothing here reads the database or shows a window;
// the reads are payables/data/liberapgdados.h, the dialog
// payables/screens/tform_liberapg.h.
#include "core/routines/ajusteperfil.h"
#include "payables/data/baixas.h"
#include "platform/money/currency.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <optional>
#include <vector>

namespace lavrix::payables {

// The record as the dialog reads it when it opens.
struct CPRLiberapg {
    int ident = 0; // Cpr_ident
    QString tipo, tipodoc, numdoc, cliente, centro, tipolan, unidade, moeda, prConta, contrato, numNf,
        numDocOr, portador, clienteServico, obs, autoriz;
    int status = 0;
    int identRate = 0;
    int codigoBoleto = 0;
    QDateTime dtAceite, dtProgr;
    Currency valor, valorOr, valorPg, valorAtu; // valorAtu: open value, never below 0
    bool pagar() const { return tipo == QLatin1String("P"); }
};

// What an installation profile changes in the dialog.
enum class DiferencaLiberapg {
    ContaVazia,         // the account field starts empty
    SemConciliacaoPadrao, // a receivable's payment gets no conciliation date from the programmed date
};
inline const std::vector<core::LinhaDiferenca<DiferencaLiberapg>>& TabelaAjusteLiberapg()
{
    static const std::vector<core::LinhaDiferenca<DiferencaLiberapg>> tabela = {
        {"Ulmo*", DiferencaLiberapg::ContaVazia},
        {"Dravik", DiferencaLiberapg::SemConciliacaoPadrao},
    };
    return tabela;
}
inline bool TemAjusteLiberapg(const QString& perfil, DiferencaLiberapg d)
{
    return core::DiferencaDoPerfil(TabelaAjusteLiberapg(), perfil, d) != nullptr;
}

// --- settlement kind ---------------------------------------------------------

// The amounts the kind is decided from (each brought to two decimals).
struct ValoresTipoLiberapg {
    Currency pagamento; // V: the payment value
    Currency valorAtu;  // A
    Currency valorPg;   // P
    Currency valor;     // T
    int status = 0;
    double taxa = 1;    // r: the exchange rate of the record's currency
};

// The kind as the dialog decides it: 1 or -1 (undecided: the
// payment-recording step decides, with its own question), or the discount
// question (pergunta, with the difference D) answered Yes 2, No 3.
struct DecisaoTipoLiberapg {
    int tipo = -1;
    std::optional<Currency> pergunta; // D, when the user must be asked
};
DecisaoTipoLiberapg DecideTipoLiberapg(const ValoresTipoLiberapg& v);
// "Duplicata paga com diferença de " + D + ". Considerar como desconto?"
QString PerguntaDescontoLiberapg(Currency diferenca);
// A kind 3 with a payment of 0 or a current value not above 0 is refused.
bool TipoLiberapgZerado(int tipo, const ValoresTipoLiberapg& v);
inline constexpr const char* MensagemBaixaZerada = "Não é permitido fazer uma baixa com o valor zerado !";

// --- interest ----------------------------------------------------------------

// Interest is what is paid above the current value (times the rate; 1 under
// multiple currencies), never below 0; 0 when "Gerar Juros" is off.
Currency JurosLiberapg(bool geraJuros, Currency valor, Currency valorAtu, double taxa);

// --- the payment row ---------------------------------------------------------

// What the user confirmed.
struct DigitadoLiberapg {
    QString tipodoc, numdoc, portador, obs;
    QDateTime dtBaixa;
    QDateTime dtConcil; // invalid: empty
    Currency valor;     // as typed, interest included
    Currency juros;
    bool transferencia = false;
    QString origem, destino; // transfer accounts
    QString moeda;           // the payment currency (empty: completed at saving)
};

// The payment row (Rirod_ContPrBx) after the interest is split off:
// Valor = typed - interest, Juros kept.
Baixa BaixaLiberapg(const CPRLiberapg& r, const DigitadoLiberapg& d, const QString& usuario);
// The interest row: entry type lanJuros for a receivable, else lanJurosDeb,
// cut to 30 characters.
Baixa BaixaJurosLiberapg(const CPRLiberapg& r, const DigitadoLiberapg& d, const QString& usuario,
                         const QString& lanJuros, const QString& lanJurosDeb);

// --- texts -------------------------------------------------------------------

// The duplicate refusal under VerificarDuplicidadeCPR.
// origem: the line naming the settlement ("[Baixa]", the batch's "[Baixa por faixa]").
QString MensagemDuplicidadeLiberapg(const CPRLiberapg& r, const QString& origem = QStringLiteral("[Baixa]"));
// "O valor da CPR 1.000,00 não confere com a baixa 1.200,00! \rDeseja realmente continuar?"
QString PerguntaValorInconsistente(Currency valorAtu, Currency pagamento);
// Whether that question is asked: same currency, payment above the current
// value and no interest.
bool ValorInconsistenteLiberapg(const CPRLiberapg& r, const QString& moedaPagamento, Currency pagamento, Currency juros);
// The payment currency when empty: the record's under multiple currencies,
// then "R$".
QString MoedaPagamentoLiberapg(const QString& moeda, const CPRLiberapg& r, bool multiplasMoedas);

// --- receipt -----------------------------------------------------------------

struct DadosReciboLiberapg {
    bool pagar = false;
    QString empresa;        // the firm's name
    QString nomeCliente;    // the record's client or supplier name
    QString tipoLancamento; // the entry type's description
    QDate referencia;       // the record's Dt_aceite
    QString obs;
    Currency valor;         // the value confirmed
    // Multiple currencies (receivable): the payment currency's symbol and
    // the value in its words (core::ValorPorExtensoMoeda); empty symbol: reais.
    QString simbolo, extenso;
};
// "Janeiro/2026" … "Dezembro/2026".
QString MesReferenciaRecibo(const QDate& d);
// The receipt's justified text.
QString TextoReciboLiberapg(const DadosReciboLiberapg& d);
// The name under the signature line: the client (payable) or the firm.
QString AssinaturaReciboLiberapg(const DadosReciboLiberapg& d);

} // namespace lavrix::payables
