/*
 * Edits the fixed billings of one contract: instalments, value, first due date, entry type, sector
 * and cost-sharing template. mostra copies a row into m_buffer and the editors, and lido reads the
 * editors back over that copy. m_buffer also serves as the loaded state, against which
 * verificaDatas looks for changed dates and alteraFixo receives the edited row. Inserting and
 * deleting require the contract screen itself to be in browse, since these rows hang on a saved
 * contract. Gravar and ApagarClick finish by reloading the rows.
 */
#include "contracts/screens/abafixo.h"

#include "contracts/rules/faturafixa.h"
#include "contracts/screens/campodata.h"
#include "contracts/screens/tform_contratos.h"
#include "core/audit/audit.h"
#include "core/routines/datas.h"
#include "core/session.h"
#include "platform/text/texthelpers.h"
#include "platform/ui/handlerguard.h"
#include "platform/ui/prompt.h"
#include "ui_common/pickers/tform_entrfin.h"
#include "ui_common/seletores.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>

namespace lavrix::contracts {

using ::lavrix::text::s;

namespace {

QToolButton* botaoFixo(const char* nome, const QString& texto)
{
    auto* b = nomeado(new QToolButton, nome);
    b->setText(texto);
    return b;
}

} // namespace

AbaFixo::AbaFixo(TForm_Contratos& tela)
    : AbaLinhasTipadas(tela,
                       tabelaLinhas("cxGridFixo", {s("Parcelas"), s("Valor"), s("Início"), s("Tipo de Lançamento")}),
                       "Fixo")
{
    // Several rows may be deleted at once.
    m_grade->setSelectionMode(QAbstractItemView::ExtendedSelection);
    edtParcelas = nomeado(new QLineEdit, "edtParcelas");
    edtValor = nomeado(new QLineEdit, "edtValorFixo");
    edtInicio = nomeado(new CampoData, "edtInicioFixo");
    edtTipolan = nomeado(new QLineEdit, "edtTipolanFixo");
    btTipolan = botaoFixo("btTipolanFixo", s("..."));
    lblTipolan = nomeado(new QLabel, "lblTipolanFixo");
    edtSetor = nomeado(new QLineEdit, "edtSetorFixo");
    btSetor = botaoFixo("btSetorFixo", s("..."));
    cbDataTipo = nomeado(new QComboBox, "cbDataTipo");
    // The position in this list is the stored dataTipo: 0 days, 1 months, 2 years. Reordering the
    // entries would change the meaning of saved rows.
    cbDataTipo->addItems({s("Dias"), s("Meses"), s("Anos")});
    edtDataQuant = nomeado(new QLineEdit, "edtDataQuant");
    cbDataCompet = nomeado(new QComboBox, "cbDataCompet");
    // Here too the index is what gets stored in dataCompet, 0 to add and 1 not to add.
    cbDataCompet->addItems({s("Adicionar"), s("Nao Adic.")});
    edtInicioCompet = nomeado(new CampoData, "edtInicioCompet");
    chkEaMesma = nomeado(new QCheckBox(s("É o mesmo (só altera setor de Custo)")), "chkEaMesma");
    cbRateio = nomeado(new QComboBox, "cbRateioFixo");
    btLimpaRateio = botaoFixo("btLimpaRateioFixo", s("R"));
    btLimpaRateio->setToolTip(s("Retirar o rateio"));
    edtTexto = nomeado(new QLineEdit, "edtTextoFixo");
    edtTexto->setMaxLength(250);
    chkRegraAtual = nomeado(new QCheckBox(s("Regra Atual")), "chkRegraAtual");

    const auto linha = [](std::initializer_list<QWidget*> ws) {
        auto* l = new QHBoxLayout;
        for (QWidget* w : ws) l->addWidget(w);
        l->addStretch();
        return l;
    };
    auto* form = new QFormLayout;
    form->addRow(s("Parcelas"), edtParcelas);
    form->addRow(s("Valor"), edtValor);
    form->addRow(s("Venc.1a. Parc."), edtInicio);
    form->addRow(s("Tipo Lanc."), linha({edtTipolan, btTipolan, lblTipolan}));
    form->addRow(s("Setor"), linha({edtSetor, btSetor}));
    form->addRow(s("Adicionar a parcela:"), linha({edtDataQuant, cbDataTipo}));
    form->addRow(s("Competência"), cbDataCompet);
    form->addRow(s("Comp. 1a. Parcela"), edtInicioCompet);
    // The label is kept in a variable because setRowVisible below finds the form row through it
    // and hides label and editors together.
    auto* lblRateio = nomeado(new QLabel(s("Rateio")), "lblRateioFixo");
    form->addRow(lblRateio, linha({cbRateio, btLimpaRateio}));
    form->addRow(s("Texto Fatura"), edtTexto);
    form->addRow(QString(), chkEaMesma);
    form->addRow(QString(), chkRegraAtual);
    auto* editores = new QVBoxLayout;
    editores->addLayout(form);
    editores->addStretch();
    editores->addLayout(barraBotoes());
    auto* l = new QHBoxLayout(this);
    l->addWidget(m_grade, 3);
    l->addLayout(editores, 2);

    const bool comRateio = tela.configuracao().mostraRateioFixo;
    form->setRowVisible(lblRateio, comRateio);

    ui::conecta(btTipolan, &QToolButton::clicked, this, [this] { TipolanClick(); });
    ui::conecta(btSetor, &QToolButton::clicked, this, [this] { SetorClick(); });
    ui::conecta(btLimpaRateio, &QToolButton::clicked, this, [this] { LimpaRateioClick(); });
    // The casts give the braced list a single element type; with CampoData pointers mixed in, the
    // loop would not compile.
    for (QLineEdit* e : {edtParcelas, edtValor, static_cast<QLineEdit*>(edtInicio), edtTipolan, edtSetor, edtDataQuant,
                         static_cast<QLineEdit*>(edtInicioCompet), edtTexto})
        connect(e, &QLineEdit::textEdited, this, [this] { editar(); });
    for (QComboBox* c : {cbDataTipo, cbDataCompet, cbRateio})
        connect(c, &QComboBox::activated, this, [this] { editar(); });
    // clicked, unlike toggled, stays quiet when mostra calls setChecked, so showing a row does not
    // start an edit.
    for (QCheckBox* c : {chkEaMesma, chkRegraAtual})
        connect(c, &QCheckBox::clicked, this, [this] { editar(); });
    defineEstado(EstadoLinhas::Fechada);
}

QString AbaFixo::titulo() const { return s("Fixo"); }

void AbaFixo::abre(const QString& numero)
{
    m_contrato = numero;
    carrega(0);
}

QList<FixoContrato> AbaFixo::leLinhas() { return dados::fixosContrato(core::database(), m_contrato, false); }

void AbaFixo::carregaListas()
{
    // The blank entry with id 0 must come first: mostra falls back to index 0 when a row's
    // template is not found, and LimpaRateioClick selects index 0 to remove the template.
    cbRateio->clear();
    cbRateio->addItem(QString(), 0);
    for (const ModeloRateio& m : dados::modelosRateio(core::database())) cbRateio->addItem(m.descricao, m.id);
}

QStringList AbaFixo::textosLinha(const FixoContrato& f) const
{
    return {QString::number(f.parcelas), f.valor.toBr(2), f.inicio.toString(s("dd/MM/yyyy")),
            f.descricaoTipolan.isEmpty() ? f.tipolan : f.descricaoTipolan};
}

void AbaFixo::mostra(const FixoContrato& f)
{
    m_carregando = true;
    m_buffer = f;
    // Zero instalments or a zero value show as an empty field, and lido turns an empty field back
    // into zero.
    edtParcelas->setText(f.parcelas > 0 ? QString::number(f.parcelas) : QString());
    edtValor->setText(f.valor.isZero() ? QString() : f.valor.toBr(2));
    edtInicio->setDate(f.inicio);
    edtTipolan->setText(f.tipolan);
    lblTipolan->setText(f.descricaoTipolan);
    edtSetor->setText(f.setor);
    // Keeps a stored value outside the list on a real entry: -1 shows as days and 7 as years.
    // dataCompet is treated alike, with anything but 1 shown as the first entry.
    cbDataTipo->setCurrentIndex(std::clamp(f.dataTipo, 0, 2));
    edtDataQuant->setText(QString::number(f.dataQuant));
    cbDataCompet->setCurrentIndex(f.dataCompet == 1 ? 1 : 0);
    edtInicioCompet->setDate(f.inicioCompet);
    chkEaMesma->setChecked(f.eAMesma);
    cbRateio->setCurrentIndex(std::max(0, cbRateio->findData(f.identRate)));
    edtTexto->setText(f.texto);
    chkRegraAtual->setChecked(f.regraAtual);
    m_carregando = false;
}

// Fields without an editor, such as id, contrato and descricaoTipolan, come through unchanged from
// m_buffer. descricaoTipolan can therefore still belong to the loaded entry type after the code
// changes, and Gravar looks the description up again.
FixoContrato AbaFixo::lido() const
{
    FixoContrato f = m_buffer;
    f.parcelas = edtParcelas->text().trimmed().toInt();
    f.valor = Currency::parseBr(edtValor->text().trimmed()).value_or(Currency{}).rounded(4);
    f.inicio = edtInicio->date();
    f.tipolan = edtTipolan->text().trimmed();
    f.setor = edtSetor->text().trimmed();
    f.dataTipo = cbDataTipo->currentIndex();
    // The interval is at least 1. An empty field, "0", "-2" and "abc" all give 1, since toInt
    // returns 0 for text that is not a number; "3" stays 3.
    f.dataQuant = std::max(1, edtDataQuant->text().trimmed().toInt());
    f.dataCompet = cbDataCompet->currentIndex();
    f.inicioCompet = edtInicioCompet->date();
    f.eAMesma = chkEaMesma->isChecked();
    f.identRate = cbRateio->currentData().toInt();
    f.texto = edtTexto->text();
    f.regraAtual = chkRegraAtual->isChecked();
    return f;
}

QList<QWidget*> AbaFixo::editores() const
{
    return {edtParcelas, edtValor,       edtInicio,       edtTipolan, btTipolan, edtSetor,      btSetor,
            cbDataTipo,  edtDataQuant,   cbDataCompet,    edtInicioCompet, chkEaMesma, cbRateio, btLimpaRateio,
            edtTexto,    chkRegraAtual};
}

// Adjusts the controls after a state change and audits the start of an edit. The printing-date
// controls belong to the contract screen and are looked up by object name, so renaming them there
// would silently end this link; one that is not found is skipped.
void AbaFixo::estadoDefinido()
{
    // "É o mesmo" and the template choice exclude each other.
    if (!m_tela.configuracao().mesmoSoSetorHabilitado) chkEaMesma->setEnabled(false);
    // The contract's fixed printing-date controls wait while a row is edited.
    for (const char* nome : {"chkUsaDataFatFixo", "cbTipoDataFatFixo", "spDataFatFixo"})
        if (auto* w = m_tela.findChild<QWidget*>(QString::fromLatin1(nome))) w->setEnabled(!editando());
    // Comparing with the previous state limits the entry to the step from browse into editing. A
    // new row goes to Inserindo and writes no "Alterar" entry here. The values come from m_linhas,
    // as they were before the change.
    if (m_estado == EstadoLinhas::Editando && m_estadoAnterior == EstadoLinhas::Navegando && !m_carregando &&
        linhaAtual() >= 0)
        core::GravaSeg(s("TCont_Fixo"), s("Alterar"), m_contrato, m_linhas[linhaAtual()].descricaoTipolan,
                       m_linhas[linhaAtual()].texto, m_linhas[linhaAtual()].valor);
    // Has to follow the comparison above, which needs the state before this one.
    m_estadoAnterior = m_estado;
}

void AbaFixo::InserirClick()
{
    if (m_estado != EstadoLinhas::Navegando || m_contrato.isEmpty()) return;
    if (m_tela.estado() != TForm_Contratos::Estado::Navegando) {
        ui::warning(s("Salve o contrato antes de inserir um faturamento fixo."));
        return;
    }
    FixoContrato f;
    f.contrato = m_contrato;
    f.regraAtual = true;
    defineEstado(EstadoLinhas::Inserindo);
    // The grid is refilled after the state has changed, and its last line is then made current for
    // the new row. mostra comes last so that m_buffer and the editors end up holding f, whatever
    // the change of current cell did.
    preencheGrade();
    m_grade->setCurrentCell(m_grade->rowCount() - 1, 0);
    mostra(f);
}

// Asks about a date only when the row is new or that date differs from the loaded one. A row first
// due on 10/01/2020 can thus have its text changed without a question about the old date. The
// first refusal ends the check, and a missing competence date is not checked.
bool AbaFixo::verificaDatas(const FixoContrato& f) const
{
    const bool novo = m_estado == EstadoLinhas::Inserindo;
    if ((novo || f.inicio != m_buffer.inicio) &&
        !core::VerificaDataPassada(s("Venc.1a. Parc."), true, true, QDateTime(f.inicio, QTime(0, 0)), false))
        return false;
    if (f.inicioCompet.isValid() && (novo || f.inicioCompet != m_buffer.inicioCompet) &&
        !core::VerificaDataPassada(s("Comp. 1a. Parcela"), true, true, QDateTime(f.inicioCompet, QTime(0, 0)), false))
        return false;
    return true;
}

bool AbaFixo::Gravar()
{
    if (!editando()) return false;
    // Without a saved contract the save is abandoned silently.
    if (m_contrato.isEmpty()) return false;
    FixoContrato f = lido();
    // A refusal with an empty message still stops the save, just without showing a warning.
    if (const std::optional<QString> recusa = recusaFixo(f)) {
        if (!recusa->isEmpty()) ui::warning(*recusa);
        return false;
    }
    // An empty answer for the entry type ends the save here, before the date questions and before
    // anything is written; the editors keep their content.
    ui_common::TForm_entrFin entrada;
    if (entrada.AskLan(f.tipolan, true).isEmpty()) return false;
    if (!verificaDatas(f)) return false;
    db::Database db = core::database();
    const bool novo = m_estado == EstadoLinhas::Inserindo;
    const QString descricao = dados::descricaoTipolan(db, f.tipolan);
    core::GravaSeg(s("TCont_Fixo"), novo ? s("Inserir") : s("Gravar"), m_contrato, descricao, f.texto, f.valor);
    // An existing row keeps its id, while a new one gets it from insereFixo, so that carrega can
    // return to the right row. alteraFixo also receives the loaded row; when it reports false the
    // user is warned, and the reload below replaces the editors' content with the stored data.
    int id = f.id;
    if (novo) {
        id = dados::insereFixo(db, f);
    } else if (!dados::alteraFixo(db, m_buffer, f)) {
        ui::warning(s("Este faturamento fixo foi alterado por outro usuário. Os dados foram lidos novamente."));
    }
    carrega(id);
    return true;
}

void AbaFixo::ApagarClick()
{
    if (m_estado != EstadoLinhas::Navegando || linhaAtual() < 0) return;
    if (m_tela.estado() != TForm_Contratos::Estado::Navegando) {
        ui::warning(s("Salve o contrato antes de apagar um faturamento fixo."));
        return;
    }
    const QList<int> linhas = linhasParaApagar(s("Deseja apagar a parcela?"));
    if (linhas.isEmpty()) return;
    db::Database db = core::database();
    // The positions in linhas point into m_linhas, which stays unchanged until carrega(0), so
    // deleting one row does not shift the next. Each entry is audited from the loaded values just
    // before its row is deleted.
    for (int r : linhas) {
        const FixoContrato& f = m_linhas[r];
        core::GravaSeg(s("TCont_Fixo"), s("Apagar"), m_contrato, f.descricaoTipolan, f.texto, f.valor);
        dados::apagaFixo(db, f.id);
    }
    carrega(0);
}

// setText does not emit textEdited, so editing must be entered explicitly before the code is
// replaced. The description is looked up from the new code here; typing a code by hand leaves the
// label as it was.
void AbaFixo::TipolanClick()
{
    if (!garanteEdicao()) return;
    edtTipolan->setText(ui_common::escolheCodigo(s("IniciaLan"), edtTipolan->text().trimmed()));
    lblTipolan->setText(dados::descricaoTipolan(core::database(), edtTipolan->text().trimmed()));
}

void AbaFixo::SetorClick()
{
    if (!garanteEdicao()) return;
    const QString operacao = m_tela.configuracao().setorSoAtivos ? s("IniciaSetAtivos") : s("IniciaSet");
    edtSetor->setText(ui_common::escolheCodigo(operacao, edtSetor->text().trimmed()));
}

// Saves at once, and with it any other pending change in the editors. All checks of Gravar apply;
// if one refuses, the row stays in editing with the blank template selected.
void AbaFixo::LimpaRateioClick()
{
    if (!garanteEdicao()) return;
    cbRateio->setCurrentIndex(0);
    Gravar();
}

} // namespace lavrix::contracts
