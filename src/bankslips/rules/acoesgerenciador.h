#pragma once
// The slip manager's actions decided apart from the window: which slips an
// action takes, the checks before it (each answering the text that refuses
// it), and what a saved edit writes and audits. The window asks the
// questions and shows the answers.
#include "core/audit/audit.h"
#include "core/routines/datas.h"
#include "platform/money/currency.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <optional>

namespace lavrix::bankslips {

// One selected row of the list, as the actions read it.
struct BoletoSelecionado {
    int id = 0;
    QString conta;              // codigo_conta_bancaria
    std::optional<int> situacao; // none when the row holds no situation
    int numeroRemessa = 0;      // "Número da Remessa"
};

// "Imprimir Boleto": the slips to print and those to ask about first.
struct PlanoImpressao {
    QList<int> ids;
    QList<int> perguntar;  // paid or cancelled: asked in this order, No ends
    bool misturado = false; // two accounts among the selection
    QString conta;          // the last selected slip's account that has one
};
PlanoImpressao PlanejaImpressao(const QList<BoletoSelecionado>& selecionados);
QString PerguntaImpressaoQuitado(int id);
QString MensagemContasMisturadasImpressao();
// The layout code of the layout list's item (none chosen: empty).
QString CodigoLayoutImpressao(int item);

// "Cancelar Boleto": the refusal, or whether the remittance question comes.
struct VerificacaoBoleto {
    QString erro;                  // not empty: shown as a warning, the action ends
    bool perguntaRemessa = false;  // the slip went in a remittance
    bool nadaAFazer = false;       // ends without a message
};
VerificacaoBoleto VerificaCancelamento(int selecionados, int situacao, int numeroRemessa);
QString PerguntaCancelamentoRemessa();
QString PerguntaCancelamento();
// "Editar" (list empty: nothing to do).
VerificacaoBoleto VerificaEdicao(bool listaVazia, int situacao, int numeroRemessa);
QString PerguntaEdicaoRemessa();

// What a saved edit writes: the editable fields and the values saving
// derives.
struct EdicaoBoleto {
    QDateTime vencimento;
    QString instrucao;
    QString localPagto;
    QString email;
    std::optional<int> layout;
    double percJurosDia = 0;
    double percMulta = 0;
    Currency jurosManual;
    QDateTime protesto;
    Currency valorBoleto;
    Currency valorLiquido;
};
// The row to write: the net value is the slip's value plus the manual
// interest (the discount stays a value of its own) and the due date moves
// to the next working day.
EdicaoBoleto PreparaGravacaoBoleto(EdicaoBoleto editado, const core::Feriados& feriados);
// One audit row "TGerBoleto" / "Alteração" per column whose value changed:
// the label, the old value, the new one (as typed) and the slip id.
QList<core::LinhaSeg> AlteracoesBoleto(int id, const EdicaoBoleto& antes, const EdicaoBoleto& editado,
                                       const EdicaoBoleto& gravado);

// "Gerar Remessa": the ids handed to the remittance screen, the refusal, or
// the slips that already went in a remittance (asked in order, No ends).
struct PlanoRemessa {
    QString erro;
    QList<int> ids;
    QList<int> perguntar;
    QString conta;
};
PlanoRemessa PlanejaRemessa(bool remessaConfigurada, const QList<BoletoSelecionado>& selecionados);
QString PerguntaRemessaRepetida(int id);

// "Gerar NF": the refusal, empty when the invoice may be generated.
QString VerificaGeracaoNF(int selecionados, int notasListadas);
QString LinhaInstrucaoNota(const QString& instrucao, const QString& numeroNfse);

// The invoice analysis: the question when the counts differ (empty: none)
// and the message of the receivables fixed.
QString PerguntaDivergenciaCPRsNota(int cprsDoBoleto, int cprsDaNota);
QString MensagemCPRsAcertadas(int acertadas);

// The e-mail run: one slip as read for it, and what becomes of it.
struct EmailDoBoletoSelecionado {
    int id = 0;
    QString email;
    int situacao = 0;
};
struct DecisaoEmailBoleto {
    QString aviso;              // not empty: warned, the next slip
    bool envia = false;         // false without aviso: skipped silently
    bool incluiBoleto = false;  // the slip's PDF goes (chosen, and the slip open)
};
// valido: the address list passed the shared e-mail check.
DecisaoEmailBoleto DecideEmailBoleto(const EmailDoBoletoSelecionado& b, bool valido, bool boleto, bool nfse, bool fatura);
QString AvisoEmailVariosBoletos();
QString PerguntaDownloadXmlEmail();
QString ErroDownloadXmlEmail(const QString& numero);
// The defaults of an empty subject and body.
QString AssuntoEmailBoleto(const QString& assunto);
QString CorpoEmailBoleto(const QString& corpo);
// Whether an invoice must have its XML downloaded before it is mailed.
bool NotaPrecisaXml(bool temXml, const QString& numeroNfse, const QString& numeroRps, const QString& linkGateway);

// The common texts of the actions.
QString MensagemNenhumBoletoSelecionado();

} // namespace lavrix::bankslips
