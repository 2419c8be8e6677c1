// The record panel of the payables/receivables screen following the current
// record: its refresh (status texts, the own number, "GED " with the
// document count, the payments, the slip and invoice lists, the billing
// tabs and the sub-status) and its small buttons: the pickers of the
// record's fields, the document store and viewer, and the dated note of
// "Controle".
#include "payables/screens/tform_cpr.h"

#include "core/datamodule/tdatam_ger.h"
#include "core/routines/documentosged.h"
#include "core/session.h"
#include "payables/data/gravacaocpr.h"
#include "payables/data/vinculosbaixa.h"
#include "payables/rules/historicocpr.h"
#include "payables/screens/painelfaturamentocpr.h"
#include "payables/screens/painelregistrocpr.h"
#include "platform/dataset/fieldlink.h"
#include "platform/text/texthelpers.h"
#include "platform/ui/handlerguard.h"
#include "ui_common/comunicaerro.h"
#include "ui_common/janelascompartilhadas.h"
#include "ui_common/screenregistry.h"
#include "ui_common/seletores.h"
#include "ui_common/telagedvisualizaarquivo.h"
#include "ui_common/tform_obsger.h"

#include <QComboBox>
#include <QDateTime>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace lavrix::payables {

using ::lavrix::text::s;

namespace {

// Owner key shared by the document count, the document store and the viewer. All three must use
// the same key with the record's id, or the number on the button would not match the documents
// opened.
const QString kDonoGedCpr = QStringLiteral("CPR");

// Searches the page's descendants and gives null when there is no form layout, so callers test the
// result before adding rows.
QFormLayout* primeiroFormCpr(QWidget* pagina) { return pagina->findChild<QFormLayout*>(); }

// The label is returned even when the page has no form to hold it; the refresh writes to the three
// status labels without a null test and relies on that.
QLabel* textoStatusCpr(QWidget* pagina, const char* nome)
{
    auto* l = new QLabel(pagina);
    l->setObjectName(s(nome));
    if (QFormLayout* f = primeiroFormCpr(pagina)) f->addRow(s("Status atual"), l);
    return l;
}

// The width follows the caption length, counting the ampersand: "..." has 3 characters and is
// capped at 32 pixels, while "In&sere" has 7 and may grow to 120.
QPushButton* botaoPequenoCpr(QWidget* pai, const char* nome, const QString& texto, const QString& dica = {})
{
    auto* b = new QPushButton(texto, pai);
    b->setObjectName(s(nome));
    b->setAutoDefault(false);
    b->setToolTip(dica);
    b->setMaximumWidth(texto.size() > 3 ? 120 : 32);
    return b;
}

} // namespace

// Creates the widgets that AtualizaPaineisCPR later fills, shows or hides, so it has to run before
// the first refresh. The pages of registro and the edtTipolan edit must already exist.
void TForm_cpr::montaPainelRegistro()
{
    faturamento = new PainelFaturamentoCPR(registro);
    lblStatusConta = textoStatusCpr(registro->tsConta, "lblStatusConta");
    lblStatusControle = textoStatusCpr(registro->tsControle, "lblStatusControle");
    lblStatusCobranca = textoStatusCpr(registro->tsCobranca, "lblStatusCobranca");

    // The sub-status of a record sent back (status 6) under SubStatusCPR.
    DBLookSubStatus = new QLineEdit(registro->tsConta);
    DBLookSubStatus->setObjectName(s("DBLookSubStatus"));
    DBLookSubStatus->setReadOnly(true);
    // The edit follows the dataset field by itself; the refresh decides only whether it is
    // visible.
    db::bindEdit(DBLookSubStatus, &Tcpr, s("SubStatusCPR"));
    Lbl_SubStatus = new QLabel(s("Substatus"), registro->tsConta);
    Lbl_SubStatus->setObjectName(s("Lbl_SubStatus"));
    if (QFormLayout* f = primeiroFormCpr(registro->tsConta)) f->addRow(Lbl_SubStatus, DBLookSubStatus);
    Lbl_SubStatus->setVisible(false);
    DBLookSubStatus->setVisible(false);

    btnServico = botaoPequenoCpr(registro->tsComplemento, "btnServico", s("..."), s("Procura no Arquivo"));
    registro->poeAoLado(s("cliente_servico"), btnServico);
    SpbPasta = botaoPequenoCpr(registro->tsComplemento, "SpbPasta", s("..."), s("Procura no Arquivo"));
    registro->poeAoLado(s("Codigo_Comp"), SpbPasta);
    SpeedButton27 = botaoPequenoCpr(registro->tsComplemento, "SpeedButton27", s("..."), s("Procura no Arquivo"));
    registro->poeAoLado(s("PRConta"), SpeedButton27);
    ui::conecta(btnServico, &QPushButton::clicked, this, [this] { btnServicoClick(); });
    ui::conecta(SpbPasta, &QPushButton::clicked, this, [this] { SpbPastaClick(); });
    ui::conecta(SpeedButton27, &QPushButton::clicked, this, [this] { SpeedButton27Click(); });

    // The entry type of the reversal, beside its edit.
    SpeedButton23 = botaoPequenoCpr(edtTipolan->parentWidget(), "SpeedButton23", s("..."), s("Procura no Arquivo"));
    // The edit may sit in any of several nested row layouts, so each is asked for its position. An
    // index of -1 means the edit is not there; an edit at index 1 gets its button at index 2, and
    // the search stops.
    for (QHBoxLayout* h : edtTipolan->parentWidget()->findChildren<QHBoxLayout*>()) {
        const int i = h->indexOf(edtTipolan);
        if (i < 0) continue;
        h->insertWidget(i + 1, SpeedButton23);
        break;
    }
    ui::conecta(SpeedButton23, &QPushButton::clicked, this, [this] { SpeedButton23Click(); });

    // "Controle": the record's history with its dated notes.
    auto* historico = new QPlainTextEdit(registro->tsControle);
    historico->setObjectName(s("DBMemoHistoricoControle"));
    // Text is not typed straight into the history here; notes enter through
    // Spb_insereControleClick, which adds the date and the user.
    historico->setReadOnly(true);
    historico->setMaximumHeight(90);
    db::bindMemo(historico, &Tcpr, s("Historico"));
    Spb_insereControle = botaoPequenoCpr(registro->tsControle, "Spb_insereControle", s("In&sere"));
    if (QFormLayout* f = primeiroFormCpr(registro->tsControle)) {
        f->addRow(s("Histórico"), historico);
        f->addRow(QString(), Spb_insereControle);
    }
    ui::conecta(Spb_insereControle, &QPushButton::clicked, this, [this] { Spb_insereControleClick(); });
}

// Builds the row of document buttons and hands it back for the caller to place; the parent passed
// in owns it.
QWidget* TForm_cpr::montaBotoesDocumento(QWidget* pai)
{
    auto* caixa = new QWidget(pai);
    caixa->setObjectName(s("pnlDocumentosCpr"));
    auto* h = new QHBoxLayout(caixa);
    h->setContentsMargins(0, 0, 0, 0);
    btnGED = botaoPequenoCpr(caixa, "btnGED", s("GED"));
    // "GED" alone would get the narrow 32 pixel limit, but the refresh appends the document count
    // to the caption, so the wider limit is set here.
    btnGED->setMaximumWidth(120);
    SB_Visualizacao_GED = botaoPequenoCpr(caixa, "SB_Visualizacao_GED", s("Ver"), s("Visualização dos arquivos GED"));
    SpeedButton24 = botaoPequenoCpr(caixa, "SpeedButton24", s("R"), s("Imprime Recibo"));
    BitBtn7 = botaoPequenoCpr(caixa, "BitBtn7", s("C"), s("Contas a Pagar"));
    // Shown where the installation's layout rows say so.
    BitBtn7->setVisible(false);
    for (QPushButton* b : {btnGED, SB_Visualizacao_GED, SpeedButton24, BitBtn7}) h->addWidget(b);
    ui::conecta(btnGED, &QPushButton::clicked, this, [this] { btnGEDClick(); });
    ui::conecta(SB_Visualizacao_GED, &QPushButton::clicked, this, [this] { SB_Visualizacao_GEDClick(); });
    ui::conecta(SpeedButton24, &QPushButton::clicked, this, [this] { SpeedButton24Click(); });
    ui::conecta(BitBtn7, &QPushButton::clicked, this, [this] { BitBtn7Click(); });
    return caixa;
}

// Brings the whole record panel in line with Tcpr and may be called with the dataset closed,
// empty, browsing or editing. An id of 0 stands for no record. The browsing block is skipped
// during an edit, so values being typed are not replaced; the status labels then stay empty, as
// they are cleared first and filled only in that block.
void TForm_cpr::AtualizaPaineisCPR()
{
    // 1. The status texts start empty.
    for (QLabel* l : {lblStatusConta, lblStatusControle, lblStatusCobranca}) l->clear();
    const bool aberto = Tcpr.isActive();
    const bool comRegistro = aberto && !Tcpr.isEmpty();
    // Cut to ten characters before conversion; text that is not a valid integer becomes 0 and is
    // treated like a missing record.
    const int id = comRegistro ? Tcpr.value(s("Cpr_ident")).toString().left(10).toInt() : 0;
    db::Database db = core::database();
    // The database is asked about a wrong status only when there is a record to ask about.
    lblErroStatus->setVisible(comRegistro && CPRComStatusIncorreto(db, id));
    // 2. The payments again when the mark names this record.
    if (aberto && marcaRecargaBaixas == id && id > 0) {
        // An open payments dataset is closed first, so that the new parameter takes effect when it
        // is opened again for this id.
        if (Tbaixa.isActive()) Tbaixa.close();
        Tbaixa.setDatabase(db);
        Tbaixa.setParam(s("Ident"), id);
        Tbaixa.open();
        marcaRecargaBaixas = id;
    }
    core::TDatam_Ger& dm = core::datamGer();
    // 3. Browsing: the record's texts, documents, details and tabs.
    if (aberto && !Tcpr.isEditing()) {
        registro->MostraDiaSemanaDatas();
        AjustaEdicaoPorStatus();
        libera();
        // The name beside the client: the client's or supplier's, or the
        // destination account's for a transfer.
        if (comRegistro) {
            // Trimmed so that a value padded with spaces still matches "TRANSF"; the same is done
            // with Tipo before it is compared with "R".
            const QString tipolan = Tcpr.value(s("Tipolan")).toString().trimmed();
            lblDescCliente->setText(tipolan == QLatin1String("TRANSF")
                                        ? NomeParteBaixa(db, tipolan, Tcpr.value(s("Cliente")).toString().trimmed())
                                        : Tcpr.value(Tcpr.value(s("Tipo")).toString().trimmed() == QLatin1String("R") ? s("Cli_ext")
                                                                                                                    : s("For_Ext"))
                                              .toString());
        }
        Trans();
        // Taken after libera() and Trans() have run, so the three tabs repeat whatever the status
        // box shows at that point.
        const QString status = StatusBox->currentText();
        for (QLabel* l : {lblStatusConta, lblStatusControle, lblStatusCobranca}) l->setText(status);
        // With codigo_boleto below 1 the number comes from the field nossonumero; from 1 up it
        // comes from nosso_numero. So 0 picks the first and 15 the second. Only the edit's text is
        // set, the dataset is left as it is.
        if (QLineEdit* nosso = registro->edit(s("nossonumero")); nosso && comRegistro)
            nosso->setText(Tcpr.value(s("codigo_boleto")).toInt() < 1 ? Tcpr.value(s("nossonumero")).toString()
                                                                       : Tcpr.value(s("nosso_numero")).toString());
        // Without a valid id no count is requested and the caption is just "GED " with nothing
        // after it.
        btnGED->setText(s("GED ") + (id > 0 ? core::QtdDocsGEDTexto(id, QString::number(id), kDonoGedCpr) : QString()));
        CarregaDetalhesCPR();
        if (comRegistro) {
            faturamento->atualiza(id, dm.LeParametroLogico(s("VinculaPastasComCPR")));
        } else {
            faturamento->oculta();
        }
        AtualizaFichasRateioCPR();
    }
    // 4. The controls by status, editing or not.
    AjustaEdicaoPorStatus();
    // 5. The sub-status of a record sent back.
    const bool subStatus = (comRegistro || Tcpr.isEditing()) && Tcpr.value(s("Status")).toInt() == 6 &&
                           dm.LeParametroLogico(s("SubStatusCPR"));
    Lbl_SubStatus->setVisible(subStatus);
    DBLookSubStatus->setVisible(subStatus);
}

// The picker opens on the text in the edit, while the choice is compared with the stored field.
// Edit mode is requested only when the two differ, so picking the same code leaves the record in
// browse mode. SpbPastaClick and SpeedButton27Click work the other way round and enter edit mode
// before the picker opens.
void TForm_cpr::btnServicoClick()
{
    QLineEdit* campo = registro->edit(s("cliente_servico"));
    const QString atual = Tcpr.isActive() && !Tcpr.isEmpty() ? Tcpr.value(s("cliente_servico")).toString() : QString();
    const QString escolhido = ui_common::escolheCodigo(s("Iniciacli"), campo ? campo->text() : atual);
    if (escolhido == atual || !garanteEdicaoCpr()) return;
    Tcpr.setValue(s("cliente_servico"), escolhido);
}

void TForm_cpr::SpbPastaClick()
{
    if (!garanteEdicaoCpr()) return;
    const QString atual = Tcpr.value(s("Codigo_Comp")).toString();
    // The record's client goes to the picker with the current code. It is read after edit mode is
    // granted, so a client changed in the same edit is the one used.
    const QString escolhido = ui_common::escolheCodigo(s("IniciaPastaFiltro"), atual, Tcpr.value(s("Cliente")).toString().trimmed());
    if (escolhido != atual) Tcpr.setValue(s("Codigo_Comp"), escolhido);
}

void TForm_cpr::SpeedButton27Click()
{
    if (!garanteEdicaoCpr()) return;
    const QString atual = Tcpr.value(s("PRConta")).toString();
    const QString escolhido = ui_common::escolheCodigo(s("IniciaCon"), atual, Tcpr.value(s("Cliente")).toString().trimmed());
    // Assigned only on a real change, so an unchanged choice does not rewrite the field.
    if (escolhido != atual) Tcpr.setValue(s("PRConta"), escolhido);
}

// Works on the edit of the reversal alone and needs neither a record nor edit mode. Whatever the
// picker returns replaces the text, and the focus goes back to the edit.
void TForm_cpr::SpeedButton23Click()
{
    edtTipolan->setText(ui_common::escolheCodigo(s("IniciaLan"), edtTipolan->text()));
    edtTipolan->setFocus();
}

void TForm_cpr::btnGEDClick()
{
    // Documents are attached by the record's id, which a record still being inserted cannot offer
    // yet.
    if (!Tcpr.isActive() || Tcpr.isEmpty() || Tcpr.state() == db::DataSetState::Insert) return;
    const int id = Tcpr.value(s("Cpr_ident")).toInt();
    if (id <= 0) return;
    ui_common::AbreGED(kDonoGedCpr, QString::number(id));
}

void TForm_cpr::SB_Visualizacao_GEDClick()
{
    if (!Tcpr.isActive() || Tcpr.isEmpty()) return;
    const int id = Tcpr.value(s("Cpr_ident")).toInt();
    ui_common::TelaGedVisualizaArquivo* tela = nullptr;
    // Creation gives back the window and, through the last argument, its typed screen. The screen
    // is told its owner and id before it is shown, and without a window the click does nothing.
    QWidget* w = ui_common::createScreenWith(s("TFrm_GED_Visualiza_Arquivo"), this, tela);
    if (!w) return;
    ui_common::DesabilitaMinimizar(w);
    tela->inicia(kDonoGedCpr, QString::number(id));
    ui_common::showModal(w);
}

void TForm_cpr::Spb_insereControleClick()
{
    // Edit mode is settled before the note is asked for, so nobody types a note that would then be
    // refused.
    if (!Tcpr.isEditing() && !garanteEdicaoCpr()) return;
    const QString texto = ui_common::observacaoDigitada(this);
    // A blank note, spaces included, leaves the history unchanged, but an edit opened above stays
    // open.
    if (texto.trimmed().isEmpty()) return;
    // NotaControleCPR receives the existing history with the new text and returns the full content
    // for the field. The note sits in the dataset until the record is saved.
    Tcpr.setValue(s("Historico"), NotaControleCPR(Tcpr.value(s("Historico")).toString(), texto, QDateTime::currentDateTime(),
                                                  core::session().userCode));
}

} // namespace lavrix::payables
