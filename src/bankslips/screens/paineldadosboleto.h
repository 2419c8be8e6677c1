#pragma once
// The slip manager's page "Dados": the current slip's tabs "Boleto", "CPR",
// "NF", "Hist.Conciliação Bancária", "E-mails Enviados" and "Envio de
// remessa", each list with the detail panel of its current row.
#include "bankslips/record/detalhesboleto.h"

#include <QTabWidget>
#include <optional>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;

namespace lavrix::db {
class RecordSet;
}
namespace lavrix::ui_common {
class Grid;
}

namespace lavrix::bankslips {

class PainelRegistroBoleto;

class PainelDadosBoleto : public QTabWidget {
    Q_OBJECT
public:
    explicit PainelDadosBoleto(QWidget* parent);

    // Shows the current slip of the list and what is attached to it.
    void mostra(const db::RecordSet& boletos, const DetalhesBoleto& detalhes);
    void limpa();
    // The grids' standard look and the user's saved layouts (form: the
    // manager).
    void configuraGrids(QWidget* form);
    const DetalhesBoleto& detalhes() const { return m_detalhes; }
    // The current row of each list (none when it is empty).
    std::optional<NotaDoBoleto> notaAtual() const;
    std::optional<CPRDoBoleto> cprAtual() const;
    std::optional<RetornoDoBoleto> retornoAtual() const;
    std::optional<RemessaDoBoleto> remessaAtual() const;

    PainelRegistroBoleto* tsBoleto;
    QWidget* tsCPR;
    QWidget* tsNF;
    QWidget* tsConciliacao;
    QWidget* tsEmails;
    QWidget* tsRemessa;
    ui_common::Grid* grdCPR;
    ui_common::Grid* grdNF;
    ui_common::Grid* grdConciliacao;
    ui_common::Grid* grdEmails;
    ui_common::Grid* grdRemessa;
    // Where the invoice actions go; the analysis area shows for slips of
    // kind 1 only.
    QWidget* pnlAcoesNF;
    QWidget* pnlAnaliseNF;
    QPlainTextEdit* memXmlNF;

    // "Detalhe da Conciliação :"
    QLineEdit* edtConcDiretorio;
    QLineEdit* edtConcArquivo;
    QCheckBox* chkConcConciliado;
    QCheckBox* chkConcCancelado;
    QLineEdit* edtConcMensagemErro;
    QLineEdit* edtConcUsuario;
    QLineEdit* edtConcData;
    QLineEdit* edtConcNumArquivo;
    // "Detalhe da Mensagem :" of the e-mails
    QLineEdit* edtEmailDestinatario;
    QLineEdit* edtEmailAssunto;
    QLineEdit* edtEmailUsuario;
    QCheckBox* chkEmailErro;
    QLineEdit* edtEmailDataHora;
    QPlainTextEdit* memEmailMensagem;
    QLineEdit* edtEmailMensagemErro;
    QLabel* lblAvisoSpam;
    // "Detalhe da Mensagem :" of the remittances
    QLineEdit* edtRemDiretorio;
    QLineEdit* edtRemArquivo;
    QLineEdit* edtRemMensagemErro;
    QLineEdit* edtRemUsuario;
    QLineEdit* edtRemData;
    QLineEdit* edtRemQuantidade;
    QLineEdit* edtRemValorTotal;

private:
    QWidget* montaCPR();
    QWidget* montaNF();
    QWidget* montaConciliacao();
    QWidget* montaEmails();
    QWidget* montaRemessa();
    void mostraConciliacao();
    void mostraEmail();
    void mostraRemessa();

    db::RecordSet* m_cprs;
    db::RecordSet* m_notas;
    db::RecordSet* m_retornos;
    db::RecordSet* m_emails;
    db::RecordSet* m_remessas;
    DetalhesBoleto m_detalhes;
};

} // namespace lavrix::bankslips
