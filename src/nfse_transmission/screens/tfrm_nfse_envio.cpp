/*
 * Builds the four tabs of the wizard and moves the user between them, with mostraAba as the one
 * place that decides which tab is visible. Btn_ProximoClick validates the batch size, resets the
 * "Notas" tab, loads the list for the chosen operation and changes tab when there is something to
 * show. The invoice numbers come in through defineNotas, which has to run before the first
 * "Próximo", because listaOperacao hands them to the query. Batch size and report order live in
 * the local settings, so they outlast the dialog.
 */
#include "nfse_transmission/screens/tfrm_nfse_envio.h"

#include "core/routines/localsettings.h"
#include "core/session.h"
#include "nfse_transmission/screens/camposnfseenvio.h"
#include "nfse_transmission/screens/painelconsultalotenfse.h"
#include "nfse_transmission/screens/painelnotasnfse.h"
#include "nfse_transmission/screens/painelopcaonfse.h"
#include "platform/text/texthelpers.h"
#include "platform/ui/handlerguard.h"
#include "platform/ui/prompt.h"
#include "ui_common/decoracao.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace lavrix::nfse_transmission {

namespace {

using ::lavrix::text::s;

// Section of the local settings under which QtdNFSeLote and OrdemRelatorioNFUnidade are read and
// the batch size is written. Reads and writes must use the same name, or a saved batch size would
// not be found at the next opening.
const QString kSecaoNFSeEnvio = QStringLiteral("NFSe");

} // namespace

// The tabs are built first, then filled from the local settings, then wired. The connections
// dereference buttons that the panels and abaMensagem create, so they have to stay below the
// addTab calls.
TFrm_NFSe_Envio::TFrm_NFSe_Envio(QWidget* parent) : QDialog(parent)
{
    setObjectName(s("Frm_NFSe_Envio"));
    setWindowTitle(s("Envio e Consultas de NFSe"));
    setModal(true);
    // Closing destroys the dialog, so it must be created with new, and a pointer kept by the
    // caller is no longer valid after the close.
    setAttribute(Qt::WA_DeleteOnClose);
    auto* raiz = new QVBoxLayout(this);
    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(s("PageControl1"));
    opcao = new PainelOpcaoNFSe(PageControl1);
    notas = new PainelNotasNFSe(PageControl1);
    consultaLote = new PainelConsultaLoteNFSe(PageControl1);
    PageControl1->addTab(opcao, s(" Opção "));
    PageControl1->addTab(notas, s("Notas"));
    PageControl1->addTab(consultaLote, s("Consulta Lote"));
    PageControl1->addTab(abaMensagem(), s("Mensagem Retorno Lote"));
    raiz->addWidget(PageControl1);
    resize(820, 560);
    mostraAba(opcao);

    opcao->Edt_Qtd_NFSe_Lote->setText(TamanhoLoteInicial(core::LeConfigLocal(kSecaoNFSeEnvio, s("QtdNFSeLote"))));
    notas->CarregaCamposOrdem(core::LeConfigLocal(kSecaoNFSeEnvio, s("OrdemRelatorioNFUnidade")));
    ui_common::ConfiguraComponentes(this);

    ui::conecta(opcao->Btn_Proximo, &QPushButton::clicked, this, [this] { Btn_ProximoClick(); });
    ui::conecta(opcao->Btn_Cancelar, &QPushButton::clicked, this, [this] { close(); });
    ui::conecta(notas->Btn_Voltar, &QPushButton::clicked, this, [this] { Btn_VoltarClick(); });
    // Leaving from the "Notas" tab asks first, while "Cancelar" on the option tab closes at once,
    // as no list has been prepared there.
    ui::conecta(notas->Btn_Cancelar_Exec, &QPushButton::clicked, this, [this] {
        if (ui::confirm(s("Deseja realmente cancelar a operação ?"), s("cancelar"))) close();
    });
    ui::conecta(notas->Btn_Executar, &QPushButton::clicked, this, [this] { Btn_ExecutarClick(); });
    ui::conecta(notas->Btn_EnviarOutlook, &QPushButton::clicked, this, [this] { Btn_EnviarOutlookClick(); });
    ui::conecta(notas->Lst_NF, &QTreeWidget::itemDoubleClicked, this, [this] { Lst_NFDblClick(); });
    ui::conecta(consultaLote->Btn_Consultar_Lote_Voltar, &QPushButton::clicked, this, [this] {
        consultaLote->limpa();
        mostraAba(opcao);
    });
    // Goes back to the list as it was left: nothing is queried again, so the rows from the last
    // "Próximo" are still there.
    ui::conecta(Btn_Erro_Lote, &QPushButton::clicked, this, [this] { mostraAba(notas); });
}

// Builds the read-only page that Lst_NFDblClick fills with the batch of one invoice. It also sets
// Tbs_Mensa_Erro, the pointer mostraAba later compares with the tab pages, and Btn_Erro_Lote,
// which the constructor connects.
QWidget* TFrm_NFSe_Envio::abaMensagem()
{
    Tbs_Mensa_Erro = new QWidget(PageControl1);
    Tbs_Mensa_Erro->setObjectName(s("Tbs_Mensa_Erro"));
    auto* raiz = new QVBoxLayout(Tbs_Mensa_Erro);
    auto* f = new QFormLayout;
    Edt_Msg_Lote = campoLeituraNFSe(Tbs_Mensa_Erro, "Edt_Msg_Lote");
    Edt_Msg_Protocolo = campoLeituraNFSe(Tbs_Mensa_Erro, "Edt_Msg_Protocolo");
    Edt_Msg_Envio = campoLeituraNFSe(Tbs_Mensa_Erro, "Edt_Msg_Envio");
    Edt_Msg_Resposta = campoLeituraNFSe(Tbs_Mensa_Erro, "Edt_Msg_Resposta");
    Edt_Msg_Situacao = campoLeituraNFSe(Tbs_Mensa_Erro, "Edt_Msg_Situacao");
    f->addRow(s("Nº Lote"), Edt_Msg_Lote);
    f->addRow(s("Nº Protocolo"), Edt_Msg_Protocolo);
    f->addRow(s("Data Envio"), Edt_Msg_Envio);
    f->addRow(s("Data Resposta"), Edt_Msg_Resposta);
    f->addRow(s("Situação Lote"), Edt_Msg_Situacao);
    raiz->addLayout(f);
    Mm_Msg_Lote = new QPlainTextEdit(Tbs_Mensa_Erro);
    Mm_Msg_Lote->setObjectName(s("Mm_Msg_Lote"));
    Mm_Msg_Lote->setReadOnly(true);
    raiz->addWidget(Mm_Msg_Lote, 1);
    Btn_Erro_Lote = new QPushButton(s("Voltar"), Tbs_Mensa_Erro);
    Btn_Erro_Lote->setObjectName(s("Btn_Erro_Lote"));
    raiz->addWidget(Btn_Erro_Lote, 0, Qt::AlignRight);
    return Tbs_Mensa_Erro;
}

// Keeps the invoice numbers and the callback for later steps; nothing is listed or called here. A
// new list shows up at the next "Próximo", not in rows already on screen.
void TFrm_NFSe_Envio::defineNotas(const QStringList& lista, std::function<void()> atualizaRegistro)
{
    m_notas = lista;
    m_atualizaRegistro = std::move(atualizaRegistro);
}

// Makes one tab visible and hides the others by comparing page pointers. With notas the four tabs
// become hidden, visible, hidden, hidden. The argument must be one of the pages of PageControl1,
// otherwise all of them would be hidden.
void TFrm_NFSe_Envio::mostraAba(QWidget* aba)
{
    for (int i = 0; i < PageControl1->count(); ++i) PageControl1->setTabVisible(i, PageControl1->widget(i) == aba);
    PageControl1->setCurrentWidget(aba);
}

// Loads the invoices for the chosen operation and puts them in the list even when the rules return
// a refusal; the refusal text is then shown and false tells the caller to stop. Callers return on
// false before changing tab, so the user stays on the options.
bool TFrm_NFSe_Envio::listaOperacao()
{
    OpcoesListaNFSe o;
    o.canceladas = opcao->Chq_NFSe_Canceladas->isChecked();
    o.aprovadas = opcao->Chq_NFSe_Aprovadas->isChecked();
    o.ordem = core::LeConfigLocal(kSecaoNFSeEnvio, s("OrdemRelatorioNFUnidade"));
    // With no order saved yet, the list falls back to the order by NFS-e number.
    if (o.ordem.isEmpty()) o.ordem = s("Número NFSe");
    db::Database db = core::database();
    const ListaOperacaoNFSe lista = ListaDaOperacao(db, opcao->operacao(), m_notas, o);
    notas->mostraNotas(lista.notas, opcao->operacao());
    if (!lista.recusa.isEmpty()) {
        ui::warning(lista.recusa);
        return false;
    }
    return true;
}

// Prepares the "Notas" tab from scratch for the chosen operation. The optional parts are hidden
// first and each case turns on what it needs, so nothing from an earlier operation stays visible.
// A refused or empty list leaves the user on the option tab.
void TFrm_NFSe_Envio::Btn_ProximoClick()
{
    // Checked before anything is touched: a refused size is not saved and leaves the lists as they
    // were.
    const TamanhoLoteNFSe tamanho = ValidaTamanhoLote(opcao->Edt_Qtd_NFSe_Lote->text());
    if (!tamanho.recusa.isEmpty()) {
        ui::warning(tamanho.recusa);
        return;
    }
    notas->Grb_Motivo_Cancelamento->setVisible(false);
    // The validated text, not the typed one, goes back to the field and into the settings, so both
    // hold the same value.
    opcao->Edt_Qtd_NFSe_Lote->setText(tamanho.texto);
    core::GravaConfigLocal(kSecaoNFSeEnvio, s("QtdNFSeLote"), tamanho.texto);
    notas->mostraNotas({}, opcao->operacao());
    notas->mostraLotes({});
    notas->mostraListaLotes(false);
    notas->p_ordem_nf->setVisible(false);
    notas->Btn_EnviarOutlook->setVisible(false);
    const OperacaoNFSe op = opcao->operacao();
    switch (op) {
    case OperacaoNFSe::Envio:
        if (!listaOperacao()) return;
        notas->banner(s("ENVIO DE NFSE ->"), false);
        break;
    case OperacaoNFSe::ConsultaLote:
        consultaLote->ListarUnidade();
        mostraAba(consultaLote);
        // Returns instead of breaking, because this operation has a tab of its own and needs
        // neither the row check nor the execution buttons below.
        return;
    case OperacaoNFSe::LotesPendentes: {
        notas->banner(s("CONSULTA DE LOTE ->"), false);
        notas->mostraListaLotes(true);
        db::Database db = core::database();
        notas->mostraLotes(LotesPendentesNFSe(db));
        // Shows the tab here, without counting rows, so a pending batch list can be shown empty.
        mostraAba(notas);
        break;
    }
    case OperacaoNFSe::ConsultaRps:
        if (!listaOperacao()) return;
        notas->banner(s("CONSULTA DE NFSE ->"), false);
        break;
    case OperacaoNFSe::Cancelar:
        if (!listaOperacao()) return;
        notas->Grb_Motivo_Cancelamento->setVisible(true);
        notas->banner(s("CANCELAMENTO DE NFSE ->"), true);
        break;
    case OperacaoNFSe::Imprimir:
    case OperacaoNFSe::Exportar:
        notas->p_ordem_nf->setVisible(true);
        if (!listaOperacao()) return;
        notas->banner(s("IMPRIMIR \\ EXPORTAR ->"), false);
        notas->Btn_EnviarOutlook->setVisible(true);
        break;
    case OperacaoNFSe::Visualizar:
        notas->p_ordem_nf->setVisible(true);
        if (!listaOperacao()) return;
        notas->banner(s("IMPRIMIR MODELO ->"), false);
        break;
    }
    // Shared end of the operations that list invoices: with at least one row the tab opens, with
    // zero rows the user gets the warning and stays on the options.
    if (notas->listaNotasVisivel()) {
        if (notas->Lst_NF->topLevelItemCount() > 0) {
            mostraAba(notas);
        } else {
            ui::warning(s("Não foi encontrado NFSe para a opção desejada.\rTalvez a NFSe já esteja aprovada na Prefeitura !"));
            return;
        }
    }
    // A newly prepared list starts with both buttons enabled, whatever botoesExecucao set last.
    notas->Btn_Executar->setEnabled(true);
    notas->Btn_Cancelar_Exec->setEnabled(true);
}

void TFrm_NFSe_Envio::Btn_VoltarClick()
{
    notas->mostraListaLotes(false);
    mostraAba(opcao);
}

// Shows the batch data of the current invoice on the message tab. Without a current item nothing
// happens, and without a batch the user is warned and the tab does not change.
void TFrm_NFSe_Envio::Lst_NFDblClick()
{
    const QTreeWidgetItem* item = notas->Lst_NF->currentItem();
    if (!item) return;
    db::Database db = core::database();
    // The texts of the first two columns are the search key, so changing the column order of
    // Lst_NF would change which batch is looked up.
    const std::optional<LoteNFSe> lote = LoteDaNotaNFSe(db, item->text(0), item->text(1));
    if (!lote) {
        ui::warning(s("Não foi encontrado informações de lote para esta NF !"));
        return;
    }
    Edt_Msg_Lote->setText(lote->numeroLote);
    Edt_Msg_Protocolo->setText(lote->protocolo);
    Edt_Msg_Envio->setText(MomentoLoteNFSe(lote->dataEnvio));
    Edt_Msg_Resposta->setText(MomentoLoteNFSe(lote->dataResposta));
    Edt_Msg_Situacao->setText(lote->situacao);
    Mm_Msg_Lote->setPlainText(lote->mensagem);
    mostraAba(Tbs_Mensa_Erro);
}

// Switches the three ways out of the "Notas" tab together, so that while they are off the user can
// neither start a second run nor go back or cancel through the buttons.
void TFrm_NFSe_Envio::botoesExecucao(bool habilitados)
{
    notas->Btn_Executar->setEnabled(habilitados);
    notas->Btn_Cancelar_Exec->setEnabled(habilitados);
    notas->Btn_Voltar->setEnabled(habilitados);
}

} // namespace lavrix::nfse_transmission
