#pragma once
// The printed invoices and receipts of one invoice row: the Portuguese
// invoice, the English invoice, the fee receipt, the expense receipt and the
// one-receivable-per-row invoice of its own installation. Each is one A4
// sheet laid out top to bottom.
#include "billing/record/linhafaturacpr.h"
#include "billing/rules/calculofatura.h"
#include "billing/rules/frasespagamento.h"

#include "core/money/retencoes.h"
#include "platform/report/positionedform.h"

#include <QImage>
#include <memory>
#include <optional>

namespace lavrix::billing {

// The firm as the layouts print it.
struct EmpresaFatura {
    QString nome, cnpj, cidade, uf, telefone, fax, rodape;
    QString email, ramal;          // installation data of the deposit sentences
    bool prestadora = false;       // a service firm rather than a law firm
    QImage logo;
    int usoLogo = 0;               // 0 no logo; 1 logo and name; 2 logo only
    QRectF posicaoLogo;            // mm
    bool removerCnpj = false;      // no CNPJ under the signature
    // The business unit's CNPJ and footer replace the firm's.
    bool rodapeUnidade = false;
    QString cnpjUnidade, rodapeDaUnidade;
    bool enderecoCobranca = false; // the invoices print the billing address
    QString notaCofins;            // installation text of the COFINS note
    QStringList identidadeLayout;  // header lines of the one-row-per-receivable invoice
    QString notaRodapeLayout;      // its small-print footer note
    QStringList creditos;          // the maker's credit lines of report footers (CreditoRelatorio1, 2)
};

// One printed document, two-sided when the screen asks for it.
class DocumentoFatura : public report::PositionedForm {
public:
    using report::PositionedForm::PositionedForm;
    bool duplex = false;
    bool duplexBordaCurta = false;
    report::Document prepare() override
    {
        report::Document d = report::PositionedForm::prepare();
        d.duplex = duplex;
        d.duplexShortEdge = duplexBordaCurta;
        return d;
    }
};

struct ImpressaoFatura {
    QString perfil;
    LinhaFaturaCpr linha;
    CamposFatura campos;
    FormaPagamento pagamento = FormaPagamento::DepositoConta;
    bool despesas = false, ingles = false, exibirImpostos = false, semRetencao = false;
    bool contaIdentificadora = false, issqn = false, reciboSimples = false, frenteVerso = false;
    bool aVista = false; // due on its entry date
    TextosFatura textos;
    QString formaAviso;
    QString observacao;   // the observation memo
    QString obsCliente;   // the client's invoice observation
    std::optional<BancoFatura> bancoDeposito;
    BancoFatura bancoAtual;
    core::LinhasRetencao retencoes; // of the row's client, always
    QDateTime impressoEm;           // the server's time
    QDateTime dataDocumento;        // the document date of the one-row-per-receivable invoice
    EmpresaFatura empresa;
};

std::unique_ptr<DocumentoFatura> QuickRep1(const ImpressaoFatura& f); // Portuguese invoice
std::unique_ptr<DocumentoFatura> QuickRep4(const ImpressaoFatura& f); // English invoice
std::unique_ptr<DocumentoFatura> QuickRep2(const ImpressaoFatura& f); // fee receipt
std::unique_ptr<DocumentoFatura> QuickRep3(const ImpressaoFatura& f); // expense receipt
std::unique_ptr<DocumentoFatura> repOrvane(const ImpressaoFatura& f);

// The client's tax id line ("CPF : " or "CNPJ : " and the formatted code);
// empty for a client abroad.
QString LinhaCpfCnpjFatura(const LinhaFaturaCpr& linha);
// A receipt's "referente a " line: the receipt text after those words,
// which are not repeated when the text already opens with them (the default
// texts do).
QString LinhaReferenteRecibo(const QString& textoRecibo);
// A client's code as a receipt prints it: a CPF or CNPJ with its
// punctuation, any other code as it is.
QString DocumentoClienteRecibo(const QString& codigo);
// The address line: street, number, complement and " - " district, each
// when present.
QString LinhaEnderecoFatura(const QString& endereco, const QString& numero, const QString& complemento,
                            const QString& bairro);

} // namespace lavrix::billing
