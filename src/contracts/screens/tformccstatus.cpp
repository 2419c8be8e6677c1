/*
 * Maintains the status steps of client contracts in one tab and, in the other, the people attached
 * to the selected status. m_status and m_pessoas hold the rows as read, and grid row n shows
 * element n of its list, so current ids come from the grid position. Saving or deleting rereads
 * m_status and redraws through mostraStatus, which leads on to the panel, the people and the
 * buttons. The flags m_editando and m_pessoaEditando say which record is open, and aplicaEstado
 * turns them into enabled controls and visible tabs. inicia does the first load.
 */
#include "contracts/screens/tformccstatus.h"

#include "contracts/rules/contratocliente.h"
#include "core/datamodule/tdatam_ger.h"
#include "core/session.h"
#include "platform/db/query.h"
#include "platform/text/texthelpers.h"
#include "platform/ui/handlerguard.h"
#include "platform/ui/prompt.h"
#include "ui_common/cadastro/botoesregistro.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>
#include <stdexcept>

namespace lavrix::contracts {

using ::lavrix::text::s;

namespace {

// The position is the value stored in finaliza: the radio ids, the grid column and the saved
// number all use it. Reordering the texts would change the meaning of stored rows, and a ninth
// text also needs the loop in montaStatus and the limit 7 in mostraStatus changed.
const char* const situacoesStatus[] = {"Nenhuma",           "Insere Advogado", "Insere Coordenador",
                                       "Inicio da Análise", "Correção",        "Finaliza, Enviado",
                                       "Cancela Processo",  "É o primeiro Status"};
// The position is the stored tipo, 0 to 2, and also the index in cbxTipo.
const char* const tiposPessoa[] = {"Acesso", "Aviso", "Aviso ao Responsável"};

QPushButton* botaoStatus(QWidget* pai, QLayout* l, const char* nome, const char* texto)
{
    auto* b = new QPushButton(s(texto), pai);
    b->setObjectName(s(nome));
    l->addWidget(b);
    return b;
}

QTableWidget* gradeStatus(QWidget* pai, const char* nome, const QStringList& colunas)
{
    auto* g = new QTableWidget(0, int(colunas.size()), pai);
    g->setObjectName(s(nome));
    g->setHorizontalHeaderLabels(colunas);
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    g->setSelectionMode(QAbstractItemView::SingleSelection);
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->horizontalHeader()->setStretchLastSection(true);
    return g;
}

void celula(QTableWidget* g, int linha, int coluna, const QString& texto)
{
    g->setItem(linha, coluna, new QTableWidgetItem(texto));
}

} // namespace

// These calls fix the tab order: aplicaEstado addresses the status page as tab 0 and the people as
// tab 1. It runs last because it touches controls of both. The dialog deletes itself on close, so
// it has to be created with new.
TFormCCStatus::TFormCCStatus(QWidget* parent) : QDialog(parent)
{
    setObjectName(s("FormCCStatus"));
    setWindowTitle(s("Status"));
    setAttribute(Qt::WA_DeleteOnClose);
    auto* raiz = new QVBoxLayout(this);
    pgcStatus = new QTabWidget(this);
    pgcStatus->setObjectName(s("pgcStatus"));
    raiz->addWidget(pgcStatus);
    montaStatus();
    montaPessoas();
    ui_common::enterAvancaCampo(this);
    // Hidden without the parameter, but doPainel still reads the box, so a status keeps its stored
    // value through an edit.
    chkMostraInfoAd->setVisible(core::datamGer().LeParametroLogico(s("ControleContratoNovosCampos")));
    aplicaEstado();
}

void TFormCCStatus::montaStatus()
{
    tabStatus = new QWidget;
    tabStatus->setObjectName(s("tabStatus"));
    pgcStatus->addTab(tabStatus, s("Status"));
    auto* l = new QVBoxLayout(tabStatus);
    auto* pesquisa = new QHBoxLayout;
    pesquisa->addWidget(new QLabel(s("Instrumento"), tabStatus));
    cbxPesqInstrumento = new QComboBox(tabStatus);
    cbxPesqInstrumento->setObjectName(s("cbxPesqInstrumento"));
    pesquisa->addWidget(cbxPesqInstrumento, 1);
    btnLimpaInstrumento = botaoStatus(tabStatus, pesquisa, "btnLimpaInstrumento", "X");
    btnProcurar = botaoStatus(tabStatus, pesquisa, "btnProcurar", "&Procurar");
    auto* caixa = new QGroupBox(s("Pesquisa"), tabStatus);
    caixa->setLayout(pesquisa);
    l->addWidget(caixa);
    grdStatus = gradeStatus(tabStatus, "grdStatus",
                            {s("Número"), s("Descrição"), s("Vai para Status"), s("Ações"), s("Providência"),
                             s("Situação"), s("Prazo"), s("Instrumento")});
    l->addWidget(grdStatus, 1);

    pnlDados = new QWidget(tabStatus);
    pnlDados->setObjectName(s("pnlDados"));
    auto* f = new QFormLayout(pnlDados);
    edtDescricao = new QLineEdit(pnlDados);
    edtDescricao->setObjectName(s("edtDescricao"));
    edtDescricao->setMaxLength(100);
    f->addRow(s("Descrição"), edtDescricao);
    edtVaiPara = new QLineEdit(pnlDados);
    edtVaiPara->setObjectName(s("edtVaiPara"));
    f->addRow(s("Vai para Status"), edtVaiPara);
    edtMostra = new QLineEdit(pnlDados);
    edtMostra->setObjectName(s("edtMostra"));
    edtMostra->setMaxLength(150);
    f->addRow(s("Ações que serão mostrados como opção a este"), edtMostra);
    edtMenssagem = new QLineEdit(pnlDados);
    edtMenssagem->setObjectName(s("edtMenssagem"));
    edtMenssagem->setMaxLength(250);
    f->addRow(s("Providência"), edtMenssagem);
    rgFinaliza = new QGroupBox(s(" Situação que esta ação coloca o Contrato "), pnlDados);
    rgFinaliza->setObjectName(s("rgFinaliza"));
    grupoFinaliza = new QButtonGroup(this);
    auto* radios = new QGridLayout(rgFinaliza);
    for (int i = 0; i < 8; ++i) {
        auto* r = new QRadioButton(s(situacoesStatus[i]), rgFinaliza);
        r->setObjectName(s("rbFinaliza%1").arg(i));
        grupoFinaliza->addButton(r, i);
        radios->addWidget(r, i / 2, i % 2);
    }
    f->addRow(rgFinaliza);
    spnPrazo = new QSpinBox(pnlDados);
    spnPrazo->setObjectName(s("spnPrazo"));
    spnPrazo->setRange(0, 9999);
    f->addRow(s("Prazo"), spnPrazo);
    chkMostraInfoAd = new QCheckBox(s("Habilita Info. adicionais"), pnlDados);
    chkMostraInfoAd->setObjectName(s("chkMostraInfoAd"));
    f->addRow(chkMostraInfoAd);
    cbxInstrumento = new QComboBox(pnlDados);
    cbxInstrumento->setObjectName(s("cbxInstrumento"));
    f->addRow(s("Instrumento"), cbxInstrumento);
    l->addWidget(pnlDados);

    auto* botoes = new QHBoxLayout;
    navStatus = ui_common::criaNavegadorGrade(tabStatus, grdStatus, s("navStatus"));
    botoes->addWidget(navStatus);
    btnInserir = botaoStatus(tabStatus, botoes, "btnInserir", "&Inserir");
    btnEditar = botaoStatus(tabStatus, botoes, "btnEditar", "&Editar");
    btnGravar = botaoStatus(tabStatus, botoes, "btnGravar", "&Gravar");
    btnCancela = botaoStatus(tabStatus, botoes, "btnCancela", "&Cancela");
    btnApagar = botaoStatus(tabStatus, botoes, "btnApagar", "&Apagar");
    btnAtualizar = botaoStatus(tabStatus, botoes, "btnAtualizar", "&Atualizar");
    botoes->addStretch();
    btnOk = botaoStatus(tabStatus, botoes, "btnOk", "&OK");
    l->addLayout(botoes);

    // Entry 0 is the blank one that carregaListas adds with code 0. The grid changes only at the
    // next search.
    ui::conecta(btnLimpaInstrumento, &QPushButton::clicked, this, [this] { cbxPesqInstrumento->setCurrentIndex(0); });
    ui::conecta(btnProcurar, &QPushButton::clicked, this, [this] { btnProcurarClick(); });
    ui::conecta(btnInserir, &QPushButton::clicked, this, [this] { btnInserirClick(); });
    ui::conecta(btnEditar, &QPushButton::clicked, this, [this] { btnEditarClick(); });
    ui::conecta(btnGravar, &QPushButton::clicked, this, [this] { btnGravarClick(); });
    ui::conecta(btnCancela, &QPushButton::clicked, this, [this] { btnCancelaClick(); });
    ui::conecta(btnApagar, &QPushButton::clicked, this, [this] { btnApagarClick(); });
    ui::conecta(btnAtualizar, &QPushButton::clicked, this, [this] { btnAtualizarClick(); });
    ui::conecta(btnOk, &QPushButton::clicked, this, [this] { btnOkClick(); });
    ui::conecta(grdStatus, &QTableWidget::itemSelectionChanged, this, [this] { statusAtualMudou(); });
}

void TFormCCStatus::montaPessoas()
{
    tabPessoas = new QWidget;
    tabPessoas->setObjectName(s("tabPessoas"));
    pgcStatus->addTab(tabPessoas, s("Autorizações/avisos"));
    auto* l = new QVBoxLayout(tabPessoas);
    grdPessoas = gradeStatus(tabPessoas, "grdPessoas", {s("Usuário"), s("Tipo Ação ")});
    l->addWidget(grdPessoas, 1);
    auto* f = new QFormLayout;
    cbxPessoa = new QComboBox(tabPessoas);
    cbxPessoa->setObjectName(s("cbxPessoa"));
    f->addRow(s("Pessoa"), cbxPessoa);
    cbxTipo = new QComboBox(tabPessoas);
    cbxTipo->setObjectName(s("cbxTipo"));
    // Added in array order so that the combo index can be saved directly as the kind.
    for (const char* t : tiposPessoa) cbxTipo->addItem(s(t));
    f->addRow(s("Tipo Ação "), cbxTipo);
    l->addLayout(f);
    auto* botoes = new QHBoxLayout;
    btnPInserir = botaoStatus(tabPessoas, botoes, "btnPInserir", "Inserir");
    btnPGravar = botaoStatus(tabPessoas, botoes, "btnPGravar", "Gravar");
    btnPCancela = botaoStatus(tabPessoas, botoes, "btnPCancela", "Cancela");
    btnPApagar = botaoStatus(tabPessoas, botoes, "btnPApagar", "Apagar");
    botoes->addStretch();
    l->addLayout(botoes);
    ui::conecta(btnPInserir, &QPushButton::clicked, this, [this] { btnPInserirClick(); });
    ui::conecta(btnPGravar, &QPushButton::clicked, this, [this] { btnPGravarClick(); });
    ui::conecta(btnPCancela, &QPushButton::clicked, this, [this] { btnPCancelaClick(); });
    ui::conecta(btnPApagar, &QPushButton::clicked, this, [this] { btnPApagarClick(); });
    ui::conecta(grdPessoas, &QTableWidget::itemSelectionChanged, this, [this] { pessoaAtualMudou(); });
    // Choosing another person or kind on a listed row edits that row.
    for (QComboBox* c : {cbxPessoa, cbxTipo})
        ui::conecta(c, &QComboBox::activated, this, [this] { editaPessoaAtual(); });
}

// Mode 2 is for viewing: it hides the data panel and the edit buttons of the status tab, and other
// values show them. The method loads the data but doesn't show the dialog; modality has to be set
// before it is shown.
void TFormCCStatus::inicia(int modo)
{
    m_modo = modo;
    const bool consulta = modo == 2;
    for (QWidget* w : {static_cast<QWidget*>(btnCancela), static_cast<QWidget*>(btnGravar),
                       static_cast<QWidget*>(btnInserir), static_cast<QWidget*>(btnApagar),
                       static_cast<QWidget*>(btnEditar), pnlDados})
        w->setVisible(!consulta);
    btnAtualizarClick();
    setModal(true);
}

// clear() drops the current choices. Both instrument combos come back on the blank entry with code
// 0, which fits the unfiltered list that btnAtualizarClick reads next.
void TFormCCStatus::carregaListas()
{
    db::Database& db = core::database();
    const auto tipos = dados::tiposInstrumento(db);
    for (QComboBox* c : {cbxPesqInstrumento, cbxInstrumento}) {
        c->clear();
        c->addItem(QString(), 0);
        for (const TipoInstrumento& t : tipos) c->addItem(t.descricao, t.codigo);
    }
    cbxPessoa->clear();
    auto q = db.select(s("SELECT Codigo, Nome FROM Rirod_Sistema ORDER BY Nome"));
    while (q.next()) cbxPessoa->addItem(q.text(s("Nome")), q.text(s("Codigo")));
}

void TFormCCStatus::btnAtualizarClick()
{
    const int atual = idAtual();
    carregaListas();
    m_status = dados::statusContratoCliente(core::database());
    mostraStatus(atual);
}

void TFormCCStatus::btnProcurarClick()
{
    // The blank entry gives code 0. The 0 passed to mostraStatus below asks for no particular
    // status, so the first row is selected.
    m_status = dados::statusContratoCliente(core::database(), cbxPesqInstrumento->currentData().toInt());
    mostraStatus(0);
}

// Redraws the grid from m_status and selects the row with this id, or the first when it isn't
// found. With ids 4, 7 and 9, id 7 selects row 1 and id 5 selects row 0; an empty list selects
// nothing.
void TFormCCStatus::mostraStatus(int id)
{
    // Filling and selecting could set off statusAtualMudou in between, with a query for the
    // people. The signal is blocked and the method is called once at the end, which also covers an
    // empty list or an unchanged row.
    const QSignalBlocker bloqueio(grdStatus);
    grdStatus->setRowCount(int(m_status.size()));
    int linha = m_status.isEmpty() ? -1 : 0;
    for (int i = 0; i < m_status.size(); ++i) {
        const StatusContratoCliente& st = m_status[i];
        celula(grdStatus, i, 0, QString::number(st.id));
        celula(grdStatus, i, 1, st.descricao);
        celula(grdStatus, i, 2, st.vaiPara ? QString::number(st.vaiPara) : QString());
        celula(grdStatus, i, 3, st.mostra);
        celula(grdStatus, i, 4, st.menssagem);
        // An empty finaliza shows nothing. The clamp keeps the index inside the eight texts: a
        // stored 9 shows the text of 7, and -1 the text of 0.
        celula(grdStatus, i, 5, st.finaliza ? s(situacoesStatus[qBound(0, *st.finaliza, 7)]) : QString());
        celula(grdStatus, i, 6, QString::number(st.prazo));
        celula(grdStatus, i, 7, st.instrumentoDescricao);
        if (st.id == id) linha = i;
    }
    if (linha >= 0) grdStatus->selectRow(linha);
    statusAtualMudou();
}

// 0 stands for no status, and callers test for it. The lookup by position holds only while the
// grid keeps the order of m_status, so the grid must not be sorted on its own.
int TFormCCStatus::idAtual() const
{
    const int linha = grdStatus->currentRow();
    return linha >= 0 && linha < m_status.size() ? m_status[linha].id : 0;
}

// The people are loaded before aplicaEstado, since it looks at the current row of their grid.
void TFormCCStatus::statusAtualMudou()
{
    const int linha = grdStatus->currentRow();
    mostraNoPainel(linha >= 0 && linha < m_status.size() ? m_status[linha] : StatusContratoCliente{});
    carregaPessoas();
    aplicaEstado();
}

void TFormCCStatus::mostraNoPainel(const StatusContratoCliente& st)
{
    edtDescricao->setText(st.descricao);
    edtVaiPara->setText(st.vaiPara ? QString::number(st.vaiPara) : QString());
    edtMostra->setText(st.mostra);
    edtMenssagem->setText(st.menssagem);
    // An exclusive group refuses to uncheck its checked button. Exclusivity is off for the loop so
    // that a status without finaliza can show no choice at all.
    grupoFinaliza->setExclusive(false);
    for (QAbstractButton* b : grupoFinaliza->buttons()) b->setChecked(st.finaliza && grupoFinaliza->id(b) == *st.finaliza);
    grupoFinaliza->setExclusive(true);
    spnPrazo->setValue(st.prazo);
    chkMostraInfoAd->setChecked(st.mostraInfoAd);
    // An instrument that isn't in the list gives -1, raised to 0, the blank entry.
    cbxInstrumento->setCurrentIndex(qMax(0, cbxInstrumento->findData(st.instrumento)));
}

// Id 0 marks a new status; during an insert a grid row may still be selected, so its id must not
// be used.
StatusContratoCliente TFormCCStatus::doPainel() const
{
    StatusContratoCliente st;
    st.id = m_inserindo ? 0 : idAtual();
    st.descricao = edtDescricao->text();
    st.vaiPara = edtVaiPara->text().trimmed().toInt();
    // Spaces are dropped, so "3, 5, 8" is kept as "3,5,8".
    st.mostra = edtMostra->text().remove(QLatin1Char(' '));
    st.menssagem = edtMenssagem->text();
    // checkedId is -1 with no button checked; finaliza then stays empty, which is different from
    // 0, "Nenhuma".
    if (grupoFinaliza->checkedId() >= 0) st.finaliza = grupoFinaliza->checkedId();
    st.prazo = spnPrazo->value();
    st.mostraInfoAd = chkMostraInfoAd->isChecked();
    st.instrumento = cbxInstrumento->currentData().toInt();
    return st;
}

// Loads the people of the current status and selects the row with the given id, else the first.
// Without a status the list is emptied with no query.
void TFormCCStatus::carregaPessoas(int selecionar)
{
    const int id = idAtual();
    m_pessoas = id > 0 ? dados::pessoasStatus(core::database(), id) : QList<PessoaStatus>{};
    const QSignalBlocker bloqueio(grdPessoas);
    grdPessoas->setRowCount(int(m_pessoas.size()));
    int linha = m_pessoas.isEmpty() ? -1 : 0;
    for (int i = 0; i < m_pessoas.size(); ++i) {
        celula(grdPessoas, i, 0, m_pessoas[i].nome.isEmpty() ? m_pessoas[i].pessoa : m_pessoas[i].nome);
        celula(grdPessoas, i, 1, s(tiposPessoa[qBound(0, m_pessoas[i].tipo, 2)]));
        if (m_pessoas[i].id == selecionar) linha = i;
    }
    if (linha >= 0) grdPessoas->selectRow(linha);
    mostraPessoa();
}

int TFormCCStatus::pessoaAtual() const
{
    const int linha = grdPessoas->currentRow();
    return linha >= 0 && linha < m_pessoas.size() ? m_pessoas[linha].id : 0;
}

// Copies the current row into the two combos. A code that cbxPessoa doesn't hold gives -1, so no
// person is shown; without a row the kind goes to 0.
void TFormCCStatus::mostraPessoa()
{
    const int linha = grdPessoas->currentRow();
    const bool temLinha = linha >= 0 && linha < m_pessoas.size();
    cbxPessoa->setCurrentIndex(temLinha ? cbxPessoa->findData(m_pessoas[linha].pessoa) : -1);
    cbxTipo->setCurrentIndex(temLinha ? qBound(0, m_pessoas[linha].tipo, 2) : 0);
}

void TFormCCStatus::pessoaAtualMudou()
{
    // While a row is open the combos hold unsaved choices, which a change of selection must not
    // overwrite.
    if (m_pessoaEditando) return;
    mostraPessoa();
    aplicaEstado();
}

// The id is fixed when the edit starts and btnPGravarClick saves to it. During an insert the
// method returns at once, so m_pessoaId stays 0.
void TFormCCStatus::editaPessoaAtual()
{
    if (m_pessoaEditando || pessoaAtual() <= 0) return;
    m_pessoaEditando = true;
    m_pessoaId = pessoaAtual();
    aplicaEstado();
}

// Derives the controls' state from the two flags and the current rows; call it after changing any
// of them.
void TFormCCStatus::aplicaEstado()
{
    const bool e = m_editando;
    pnlDados->setEnabled(e);
    for (QWidget* w : {static_cast<QWidget*>(btnOk), static_cast<QWidget*>(btnInserir),
                       static_cast<QWidget*>(btnAtualizar), static_cast<QWidget*>(btnProcurar), navStatus})
        w->setEnabled(!e);
    const bool temStatus = idAtual() > 0;
    btnEditar->setEnabled(!e && temStatus);
    btnApagar->setEnabled(!e && temStatus);
    btnGravar->setEnabled(e);
    btnCancela->setEnabled(e);
    grdStatus->setEnabled(!e && !m_pessoaEditando);
    // Only one record can be open at a time: editing a status hides the people tab, and editing a
    // person hides the status tab.
    pgcStatus->setTabVisible(1, !e);
    pgcStatus->setTabVisible(0, !m_pessoaEditando);
    btnPInserir->setEnabled(!m_pessoaEditando && temStatus);
    btnPGravar->setEnabled(m_pessoaEditando);
    btnPCancela->setEnabled(m_pessoaEditando);
    btnPApagar->setEnabled(!m_pessoaEditando && grdPessoas->currentRow() >= 0);
    grdPessoas->setEnabled(!m_pessoaEditando);
    // The row's fields are open on a listed row too: changing them edits it.
    const bool podePessoa = m_pessoaEditando || (temStatus && grdPessoas->currentRow() >= 0);
    cbxPessoa->setEnabled(podePessoa);
    cbxTipo->setEnabled(podePessoa);
}

// The row in the grid stays selected; m_inserindo is what makes doPainel send id 0 and not that
// row's.
void TFormCCStatus::btnInserirClick()
{
    m_editando = m_inserindo = true;
    mostraNoPainel({});
    aplicaEstado();
    edtDescricao->setFocus();
}

void TFormCCStatus::btnEditarClick()
{
    if (idAtual() <= 0) return;
    m_editando = true;
    m_inserindo = false;
    aplicaEstado();
}

// The flags are cleared first, since statusAtualMudou ends in aplicaEstado. The panel goes back to
// the values in m_status.
void TFormCCStatus::btnCancelaClick()
{
    m_editando = m_inserindo = false;
    statusAtualMudou();
}

// True means nothing is left to save, also when no edit was open; btnOkClick closes on it. After a
// failure the result is false and m_editando stays set, so the typed values remain.
bool TFormCCStatus::btnGravarClick()
{
    if (!m_editando) return true;
    const StatusContratoCliente st = doPainel();
    std::optional<FalhaStatus> falha;
    int id = 0;
    try {
        id = gravaStatusVerificado(core::database(), st, &falha);
    } catch (const std::exception& e) {
        ui::error(s("Erro: ") + QString::fromUtf8(e.what()));
        return false;
    }
    if (falha) {
        if (falha->tipo == ui::PromptKind::Error)
            ui::error(falha->mensagem);
        else
            ui::warning(falha->mensagem);
        return false;
    }
    m_editando = m_inserindo = false;
    // Reads the full list, not the searched one, so the saved status is found whatever instrument
    // it has.
    m_status = dados::statusContratoCliente(core::database());
    mostraStatus(id);
    return true;
}

void TFormCCStatus::btnOkClick()
{
    if (btnGravarClick()) close();
}

void TFormCCStatus::btnApagarClick()
{
    const int id = idAtual();
    if (id <= 0 || !ui::confirm(s("Apagar este registro?"))) return;
    dados::apagaStatusContratoCliente(core::database(), id);
    m_status = dados::statusContratoCliente(core::database());
    mostraStatus(0);
}

void TFormCCStatus::btnPInserirClick()
{
    if (idAtual() <= 0) return;
    m_pessoaEditando = true;
    m_pessoaId = 0;
    // With no person preselected, btnPGravarClick demands a choice.
    cbxPessoa->setCurrentIndex(-1);
    cbxTipo->setCurrentIndex(0);
    aplicaEstado();
}

void TFormCCStatus::btnPGravarClick()
{
    if (!m_pessoaEditando) return;
    if (cbxPessoa->currentIndex() < 0) {
        ui::warning(s("O campo Pessoa é obrigatório. Favor verificar."));
        return;
    }
    const int status = idAtual();
    // The fields are, in order, the row id (0 for a new row), the status, the person's code, the
    // kind taken from the combo index, and an empty name.
    const int gravada = dados::gravaPessoaStatus(
        core::database(), {m_pessoaId, status, cbxPessoa->currentData().toString(), cbxTipo->currentIndex(), {}});
    // Cleared only after the save, so an exception leaves the row open with its choices. It must
    // precede mostraStatus, which ends in aplicaEstado.
    m_pessoaEditando = false;
    m_pessoaId = 0;
    // Back on the same status and on the row just saved.
    m_status = dados::statusContratoCliente(core::database());
    mostraStatus(status);
    // mostraStatus has just selected the first person; this call moves to the saved one. The
    // selection signal is blocked meanwhile, so aplicaEstado is called by hand.
    carregaPessoas(gravada);
    aplicaEstado();
}

void TFormCCStatus::btnPCancelaClick()
{
    m_pessoaEditando = false;
    m_pessoaId = 0;
    mostraPessoa();
    aplicaEstado();
}

void TFormCCStatus::btnPApagarClick()
{
    const int linha = grdPessoas->currentRow();
    if (linha < 0 || linha >= m_pessoas.size() || !ui::confirm(s("Apagar este registro?"))) return;
    dados::apagaPessoaStatus(core::database(), m_pessoas[linha].id);
    // Read before the redraw, so the user stays on the same status.
    const int status = idAtual();
    m_status = dados::statusContratoCliente(core::database());
    mostraStatus(status);
}

} // namespace lavrix::contracts
