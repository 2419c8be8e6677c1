/*
 * Runs the dialog that enters one movement for a folder, with a TTMovimentacoes object as the
 * single state behind all the controls. The constructor builds the controls and connects them to
 * that object; the first show then loads the folder, fills the lists and puts the presets in
 * place. The folder key and the presets therefore have to be given before the dialog is first
 * shown. Saving checks and stores the object and closes the dialog only on success; the second
 * save button then also opens the folder.
 */
#include "agenda/screens/tfrm_lanc_movimentacao.h"

#include "agenda/rules/donoprazo.h"
#include "agenda/screens/listamovimentacao.h"
#include "agenda/screens/tform_agenda.h"
#include "core/datamodule/tdatam_ger.h"
#include "core/routines/datas.h"
#include "core/routines/processos.h"
#include "platform/ui/handlerguard.h"
#include "platform/ui/prompt.h"
#include "ui_common/regrastela.h"
#include "platform/text/texthelpers.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace lavrix::agenda {

namespace {

using ::lavrix::text::s;

// Created without a parent; the dialog becomes the owner when the layout holding the control is
// added. Read-only rather than disabled, so the text can still be selected and copied.
QLineEdit* somenteLeitura(const char* nome)
{
    auto* e = new QLineEdit;
    e->setObjectName(s(nome));
    e->setReadOnly(true);
    return e;
}

QComboBox* lista(const char* nome)
{
    auto* c = new QComboBox;
    c->setObjectName(s(nome));
    return c;
}

} // namespace

// m_mov has to exist before montaTela runs, because the handlers connected there write through it.
TFrm_Lanc_Movimentacao::TFrm_Lanc_Movimentacao(db::Database db, QWidget* parent)
    : QDialog(parent), m_mov(std::make_unique<TTMovimentacoes>(std::move(db)))
{
    setObjectName(s("TFrm_Lanc_Movimentacao"));
    setWindowTitle(s("Lançar Movimentação "));
    montaTela();
}

TFrm_Lanc_Movimentacao::~TFrm_Lanc_Movimentacao() = default;

void TFrm_Lanc_Movimentacao::montaTela()
{
    auto* l = new QVBoxLayout(this);
    auto* g = new QGridLayout;
    l->addLayout(g);
    int linha = 0;
    // Reads linha by reference, so a pair lands on the row current at the call and the caller
    // moves on with ++linha. The label takes coluna and the control the next one: pairs at 0 and 2
    // fill the four columns, and at 0 a largura of 3 reaches the right edge.
    const auto rotulo = [&](const char* texto, QWidget* w, int coluna, int largura = 1) {
        auto* r = new QLabel(s(texto));
        r->setBuddy(w);
        g->addWidget(r, linha, coluna);
        g->addWidget(w, linha, coluna + 1, 1, largura);
    };
    // Clears through aplicaCombo as well as the index, because setCurrentIndex(-1) emits nothing
    // when no row was selected. The click handler copies c and tipo, since it runs long after this
    // lambda's scope has ended.
    const auto limpa = [&](QComboBox* c, const char* nome, int tipo) {
        auto* b = new QToolButton;
        b->setObjectName(s(nome));
        b->setText(s("X"));
        b->setToolTip(s("Limpar"));
        ui::conecta(b, &QToolButton::clicked, this, [this, c, tipo] {
            c->setCurrentIndex(-1);
            aplicaCombo(c, tipo);
        });
        return b;
    };

    edtCliente = somenteLeitura("edtCliente");
    edtPasta = somenteLeitura("edtPasta");
    edtSetor = somenteLeitura("edtSetor");
    edtTipoProjeto = somenteLeitura("edtTipoProjeto");
    edtAdvogadoPasta = somenteLeitura("edtAdvogadoPasta");
    edtMoeda = somenteLeitura("edtMoeda");
    rotulo("Cliente", edtCliente, 0, 3);
    ++linha;
    rotulo("Pasta", edtPasta, 0);
    rotulo("Setor", edtSetor, 2);
    ++linha;
    rotulo("Tipo de Projeto", edtTipoProjeto, 0);
    rotulo("Advogado da pasta", edtAdvogadoPasta, 2);
    ++linha;

    // A label with its control and, beside it, a second one.
    const auto par = [&](const char* texto, QWidget* w, QWidget* lado, int coluna) {
        auto* r = new QLabel(s(texto));
        r->setBuddy(w);
        auto* h = new QHBoxLayout;
        // The currency goes to the left of its value, any other companion to the right. The test
        // compares pointers, so edtMoeda must be created before par is first used.
        if (lado && lado == edtMoeda) h->addWidget(lado);
        h->addWidget(w, 1);
        if (lado && lado != edtMoeda) h->addWidget(lado);
        g->addWidget(r, linha, coluna);
        g->addLayout(h, linha, coluna + 1);
    };
    cbMovimentacao = lista("cbMovimentacao");
    rotulo("Movimentação", cbMovimentacao, 0, 3);
    ++linha;
    cbAdvogado = lista("cbAdvogado");
    par("Advogado", cbAdvogado, limpa(cbAdvogado, "btnLimpaAdvogado", TTMovimentacoes::Advogados), 0);
    edtData = new QLineEdit;
    edtData->setObjectName(s("edtData"));
    edtData->setInputMask(s("00/00/0000"));
    dtpData = new QDateEdit;
    dtpData->setObjectName(s("dtpData"));
    dtpData->setCalendarPopup(true);
    dtpData->setDisplayFormat(s("dd/MM/yyyy"));
    par("Data", edtData, dtpData, 2);
    ++linha;
    cbDecisao = lista("cbDecisao");
    par("Decisão", cbDecisao, limpa(cbDecisao, "btnLimpaDecisao", TTMovimentacoes::Decisoes), 0);
    edtValor = new QLineEdit(s("0,00"));
    edtValor->setObjectName(s("edtValor"));
    edtValor->setAlignment(Qt::AlignRight);
    edtMoeda->setMaximumWidth(50);
    par("Valor", edtValor, edtMoeda, 2);
    ++linha;
    cbInstancia = lista("cbInstancia");
    par("Instância", cbInstancia, limpa(cbInstancia, "btnLimpaInstancia", TTMovimentacoes::Instancias), 0);
    cbIndice = lista("cbIndice");
    par("Índice de correção", cbIndice, limpa(cbIndice, "btnLimpaIndice", TTMovimentacoes::Indices), 2);
    ++linha;
    g->setColumnStretch(1, 1);
    g->setColumnStretch(3, 1);

    mmDescricao = new QPlainTextEdit;
    mmDescricao->setObjectName(s("mmDescricao"));
    mmObsExpl = new QPlainTextEdit;
    mmObsExpl->setObjectName(s("mmObsExpl"));
    l->addWidget(new QLabel(s("Descrição")));
    l->addWidget(mmDescricao, 1);
    l->addWidget(new QLabel(s("Explicação")));
    l->addWidget(mmObsExpl, 1);

    btnSalvar = new QPushButton(s("Salvar"));
    btnSalvar->setObjectName(s("btnSalvar"));
    btnSalvarAbrir = new QPushButton(s("Salvar e abrir pasta"));
    btnSalvarAbrir->setObjectName(s("btnSalvarAbrir"));
    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(btnSalvar);
    botoes->addWidget(btnSalvarAbrir);
    l->addLayout(botoes);
    resize(720, 520);

    // Each control writes its value into the movement.
    ui::conecta(cbAdvogado, &QComboBox::currentIndexChanged, this, [this] { aplicaCombo(cbAdvogado, TTMovimentacoes::Advogados); });
    ui::conecta(cbMovimentacao, &QComboBox::currentIndexChanged, this,
                [this] { aplicaCombo(cbMovimentacao, TTMovimentacoes::Movimentacoes); });
    ui::conecta(cbDecisao, &QComboBox::currentIndexChanged, this, [this] { aplicaCombo(cbDecisao, TTMovimentacoes::Decisoes); });
    ui::conecta(cbInstancia, &QComboBox::currentIndexChanged, this,
                [this] { aplicaCombo(cbInstancia, TTMovimentacoes::Instancias); });
    ui::conecta(cbIndice, &QComboBox::currentIndexChanged, this, [this] { aplicaCombo(cbIndice, TTMovimentacoes::Indices); });
    // Runs on every keystroke. Text that fails the check, such as a half-typed date, sets Data to
    // null instead of leaving the previous date in place; a valid one is stored at midnight.
    ui::conecta(edtData, &QLineEdit::textChanged, this, [this](const QString& t) {
        const auto d = core::DataValida(t, false, true) ? core::TextoParaDataHora(t) : std::nullopt;
        m_mov->Data = d ? QDateTime(d->date(), QTime(0, 0)) : QDateTime();
    });
    // The picker only writes the text field, whose own handler then updates Data. Typing in the
    // text field does not move the picker.
    ui::conecta(dtpData, &QDateEdit::dateChanged, this,
                [this](const QDate& d) { edtData->setText(d.toString(s("dd/MM/yyyy"))); });
    ui::conecta(edtValor, &QLineEdit::textChanged, this, [this](const QString& t) { m_mov->setValorTexto(t); });
    ui::conecta(mmDescricao, &QPlainTextEdit::textChanged, this, [this] { m_mov->Descricao = mmDescricao->toPlainText(); });
    ui::conecta(mmObsExpl, &QPlainTextEdit::textChanged, this, [this] { m_mov->Obs_expl = mmObsExpl->toPlainText(); });
    ui::conecta(btnSalvar, &QPushButton::clicked, this, [this] { btnSalvarClick(); });
    ui::conecta(btnSalvarAbrir, &QPushButton::clicked, this, [this] { btnSalvarAbrirClick(); });
}

// Call before the first show: the lists are still empty here, so the movement code and the lawyer
// are only kept, and preparaExibicao selects their rows later.
void TFrm_Lanc_Movimentacao::IniciaCumprimento(const QString& descricao, const QString& explicacao, const QString& codMov,
                                               const QString& prazo, const QString& advogado)
{
    m_mov->Descricao = descricao;
    mmDescricao->setPlainText(descricao);
    // With this parameter on, the explanation passed in is dropped and the field stays as it was.
    if (!core::datamGer().LeParametroLogico(s("RemoveMsgExplCumpPrazo"))) {
        m_mov->Obs_expl = explicacao;
        mmObsExpl->setPlainText(explicacao);
    }
    bool ok = false;
    const int numero = prazo.trimmed().toInt(&ok);
    // Text that is not a whole number gives 0: " 123 " becomes 123, while an empty text or "12a"
    // becomes 0.
    m_mov->Prazo_origem = ok ? numero : 0;
    m_mov->CodMov = codMov;
    m_advogadoPreset = advogado;
}

// A dialog can be shown more than once, so the flag keeps a later show from resetting what the
// user has entered. It is set before the call, so preparation is not started again even if it did
// not finish.
void TFrm_Lanc_Movimentacao::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    if (!m_preparado) {
        m_preparado = true;
        ui::executa(this, [this] { preparaExibicao(); });
    }
}

void TFrm_Lanc_Movimentacao::preparaExibicao()
{
    // Signals are blocked so that the picker does not write the text field here. The next step
    // sets that text directly, and its handler puts today's date into the movement.
    dtpData->blockSignals(true);
    dtpData->setDate(QDate::currentDate());
    dtpData->blockSignals(false);
    edtData->setText(QDate::currentDate().toString(s("dd/MM/yyyy")));
    // The folder key goes in first, because the lists and the folder data shown below are taken
    // from this object.
    m_mov->setCodigo_Comp(m_pasta);
    PreencheListaMovimentacao(cbMovimentacao, *m_mov, TTMovimentacoes::Movimentacoes);
    PreencheListaMovimentacao(cbAdvogado, *m_mov, TTMovimentacoes::Advogados);
    PreencheListaMovimentacao(cbInstancia, *m_mov, TTMovimentacoes::Instancias);
    PreencheListaMovimentacao(cbIndice, *m_mov, TTMovimentacoes::Indices);
    PreencheListaMovimentacao(cbDecisao, *m_mov, TTMovimentacoes::Decisoes);
    const auto& p = m_mov->pasta();
    edtCliente->setText(p.cliente);
    edtPasta->setText(m_mov->Codigo_Comp());
    edtSetor->setText(p.descSetor);
    edtTipoProjeto->setText(p.tipoP);
    edtAdvogadoPasta->setText(p.advogado);
    edtMoeda->setText(p.moeda);
    if (!m_advogadoPreset.trimmed().isEmpty()) {
        cbAdvogado->setCurrentIndex(m_mov->SetKeyCombo(m_advogadoPreset, TTMovimentacoes::Advogados));
        // Called directly because setCurrentIndex emits no signal when the row is already the
        // current one; the movement must take the key either way. A blank preset skips the whole
        // step.
        aplicaCombo(cbAdvogado, TTMovimentacoes::Advogados);
    }
    if (!m_mov->CodMov.trimmed().isEmpty()) {
        cbMovimentacao->setCurrentIndex(m_mov->SetKeyCombo(m_mov->CodMov, TTMovimentacoes::Movimentacoes));
        aplicaCombo(cbMovimentacao, TTMovimentacoes::Movimentacoes);
    }
    // Needs no preset: it brings M_Distribuicao into line with the row the list shows, even if the
    // user never touches it.
    aplicaCombo(cbInstancia, TTMovimentacoes::Instancias);
    ui_common::AplicaRegrasTela(this);
}

// Turns the current row into a key and stores it in the field that tipo selects. The row number is
// the only link between a combo and the object's list, so sorting or filtering a combo on its own
// would store the wrong key.
void TFrm_Lanc_Movimentacao::aplicaCombo(QComboBox* c, int tipo)
{
    const QString chave = m_mov->GetKeyCombo(c->currentIndex(), tipo);
    switch (tipo) {
    case TTMovimentacoes::Movimentacoes:
        // Choosing the same code again must not rebuild the decision list.
        if (m_mov->CodMov != chave) {
            m_mov->CodMov = chave;
            // The decisions follow the movement code; Decisao itself stays.
            PreencheListaMovimentacao(cbDecisao, *m_mov, TTMovimentacoes::Decisoes);
        }
        break;
    case TTMovimentacoes::Advogados:
        m_mov->Advogado = chave;
        break;
    case TTMovimentacoes::Decisoes:
        m_mov->Decisao = chave;
        break;
    case TTMovimentacoes::Instancias: {
        bool ok = false;
        const int n = chave.toInt(&ok);
        // The key is text but the field is a number: "2" gives 2, an empty or non-numeric key
        // gives 0.
        m_mov->M_Distribuicao = ok ? n : 0;
        break;
    }
    case TTMovimentacoes::Indices:
        m_mov->Moeda_correcao = chave;
        break;
    }
}

// Validar fills faltas with the text shown to the user. On false both callers return without
// closing, so the entries stay on screen for another try.
bool TFrm_Lanc_Movimentacao::salva()
{
    QString faltas;
    if (!m_mov->Validar(faltas)) {
        ui::warning(s("Validação : ") + s("\n") + faltas);
        return false;
    }
    if (!m_mov->Salvar()) {
        // Nothing stored: the user is told and may try again.
        ui::warning(s("A movimentação não foi inserida."));
        return false;
    }
    ui::information(s("Movimentação inserida !"));
    return true;
}

void TFrm_Lanc_Movimentacao::btnSalvarClick()
{
    if (salva()) accept();
}

void TFrm_Lanc_Movimentacao::btnSalvarAbrirClick()
{
    if (!salva()) return;
    const QString pasta = m_mov->Codigo_Comp();
    const int tipo = core::IDFormPasta(pasta, 9, true);
    // The movement is already stored, so a further click must not insert it again. Nothing here
    // enables the buttons afterwards.
    btnSalvar->setEnabled(false);
    btnSalvarAbrir->setEnabled(false);
    accept();
    AbrirPasta(tipo, pasta);
}

void TFrm_Lanc_Movimentacao::AbrirPasta(int tipoTela, const QString& pasta)
{
    DestinoDono d;
    // Only kind 3 goes to the consultive screen; any other value, 9 for instance, goes to the
    // folder screen.
    d.tela = tipoTela == 3 ? TelaDono::Consultivo : TelaDono::Pasta;
    d.chave = pasta;
    // Uses the parent's top-level window as owner, not this dialog, which btnSalvarAbrirClick has
    // already closed.
    abreTelaDono(d, parentWidget() ? parentWidget()->window() : nullptr);
}

} // namespace lavrix::agenda
