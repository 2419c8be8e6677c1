/*
 * Runs the tab where a folder's students, their monthly fees and their agreements are shown and
 * edited. carrega reads the folder, ExibeAbaMensalidades reloads the student list and
 * AbreDadosAluno copies one student into m_aluno, the working copy that the fields show and
 * leAluno fills back. A fee being typed lives in m_mensalidadePendente until it is saved or
 * cancelled. btnGravarClick and saiDaAba both save through gravaDadosAluno, which writes the
 * student and the pending fee together. The import tab and the agreements panel call back into
 * AbreDadosAluno, so the selected row m_linha is shared by all three.
 */
#include "case_intake/screens/abaespelhocobranca.h"

#include "case_intake/rules/calculoacordo.h"
#include "case_intake/screens/abaimportacaowendal.h"
#include "case_intake/screens/painelacordos.h"
#include "core/services/segurancaregistro.h"
#include "folders/record/contextopasta.h"
#include "folders/record/tpastas.h"
#include "platform/db/dberror.h"
#include "platform/ui/handlerguard.h"
#include "platform/ui/prompt.h"

#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

namespace lavrix::case_intake {

namespace {

QString es(const char* t) { return QString::fromUtf8(t); }

using MembrosTextoAluno = std::vector<std::pair<QString, QString AlunoWendal::*>>;
// Pairs each text member of AlunoWendal with its own name, built once from the macro list. The
// names are the keys of m_textos, which lets mostraAluno and leAluno move all the texts in one
// loop.
const MembrosTextoAluno& membrosTextoAluno()
{
#define LAVRIX_EC_T(c) {QStringLiteral(#c), &AlunoWendal::c},
    static const MembrosTextoAluno m{LAVRIX_ALUNO_WENDAL_TEXTOS(LAVRIX_EC_T)};
#undef LAVRIX_EC_T
    return m;
}

// An empty field is no value rather than zero, a difference btnGravarClick relies on to refuse a
// fee without its amount.
ValorOpcional leValor(const QLineEdit* e)
{
    const QString t = e->text().trimmed();
    return t.isEmpty() ? ValorOpcional() : Currency::parseBr(t);
}
QString textoValorEspelho(const ValorOpcional& v, int casas = 2) { return v ? v->toBr(casas) : QString(); }

// The main tab widget that holds a page (to show or hide its tab).
QTabWidget* abasDe(QWidget* pagina, int* indice)
{
    // In Qt a tab page is the child of an inner stack, and that stack is the child of the
    // QTabWidget, hence the two steps up. The walk starts at the page and climbs, so a page nested
    // inside the real tab page is found as well. indice is written only on success.
    for (QWidget* w = pagina; w; w = w->parentWidget()) {
        if (auto* abas = qobject_cast<QTabWidget*>(w->parentWidget() ? w->parentWidget()->parentWidget() : nullptr)) {
            const int i = abas->indexOf(w);
            if (i >= 0) {
                *indice = i;
                return abas;
            }
        }
    }
    return nullptr;
}

// Member name and label of each field. The name must match a text member of AlunoWendal exactly;
// otherwise the field is drawn but never filled or read back.
const char* const kAlunoCampos[][2] = {
    {"Endereco1Aluno", "Endereço 1:"}, {"Endereco2Aluno", "Endereço 2:"}, {"NumeroAluno", "Número:"},
    {"ComplementoAluno", "Complemento:"}, {"BairroAluno", "Bairro:"}, {"CidadeAluno", "Cidade:"}, {"UFAluno", "UF:"},
    {"CEPAluno", "CEP:"}, {"Fone1Aluno", "Telefone 1:"}, {"Fone2Aluno", "Telefone 2:"}, {"Fone3Aluno", "Telefone 3:"},
    {"EmailAluno", "E-mail:"}, {"Curso", "Curso:"}, {"Semestre", "Semestre:"}, {"UnidadeWendal", "Unidade:"}};
// As above, but the names lack their final digit: montaResponsavel adds the number of the
// guardian, 1 to 3.
const char* const kRespCampos[][2] = {
    {"NomeResp", "Nome:"}, {"CPFResp", "CPF:"}, {"RGResp", "RG:"}, {"Fone1Resp", "Telefone 1:"},
    {"Fone2Resp", "Telefone 2:"}, {"Fone3Resp", "Telefone 3:"}, {"Endereco1Resp", "Endereço 1:"},
    {"Endereco2Resp", "Endereço 2:"}, {"NumeroResp", "Número:"}, {"ComplementoResp", "Complemento:"},
    {"BairroResp", "Bairro:"}, {"CidadeResp", "Cidade:"}, {"UFResp", "UF:"}, {"CEPResp", "CEP:"},
    {"EmailResp", "E-mail:"}};

} // namespace

AbaEspelhoCobranca::AbaEspelhoCobranca(folders::ContextoPasta& tela, QObject* parent) : QObject(parent), m_tela(tela)
{
    setObjectName(es("AbaEspelhoCobranca"));
    if (QWidget* imp = tela.paginaAba(es(kLegendaImportacao))) {
        m_importacao = new AbaImportacaoWendal(imp, this);
        // Picking a row in the import tab opens that student here, so its rows must stay in the
        // order of m_alunos.
        m_importacao->escolhido = [this](int linha) {
            AbreDadosAluno(linha);
        };
    }
    QWidget* pagina = tela.paginaAba(es(kLegenda));
    // Without its page nothing more is built or registered, and the widgets tested for null
    // further down do not exist.
    if (!pagina) return;
    auto* v = qobject_cast<QVBoxLayout*>(pagina->layout());
    if (!v) v = new QVBoxLayout(pagina);
    auto* nome = new QHBoxLayout;
    nome->addWidget(new QLabel(es("Aluno:"), pagina));
    edtNomeAluno = new QLineEdit(pagina);
    edtNomeAluno->setObjectName(es("edtNomeAluno"));
    edtNomeAluno->setReadOnly(true);
    nome->addWidget(edtNomeAluno, 1);
    v->addLayout(nome);
    pgcEspelho = new QTabWidget(pagina);
    pgcEspelho->setObjectName(es("pgcEspelho"));
    pgcEspelho->addTab(montaAluno(pgcEspelho), es("Aluno"));
    for (int n = 1; n <= 3; ++n) pgcEspelho->addTab(montaResponsavel(pgcEspelho, n), es("Responsável %1").arg(n));
    auto* paginaAcordos = new QWidget(pgcEspelho);
    paginaAcordos->setObjectName(es("tsAcordos"));
    m_acordos = new PainelAcordos(tela, paginaAcordos, this);
    // Lets the agreements panel have the current student read again after its own changes.
    m_acordos->recarregaAluno = [this] { AbreDadosAluno(m_linha); };
    pgcEspelho->addTab(paginaAcordos, es("Acordos"));
    pgcEspelho->setMaximumHeight(510);
    v->addWidget(pgcEspelho, 1);
    auto* botoes = new QHBoxLayout;
    botoes->addStretch(1);
    btnGravar = new QPushButton(es("Gravar"), pagina);
    btnGravar->setObjectName(es("btnGravarAluno"));
    botoes->addWidget(btnGravar);
    v->addLayout(botoes);

    // Connected only after the pages are added and btnGravar exists: adding the first page already
    // changes the current index, and trocaPagina would then use a button not yet created. The fee
    // buttons come from montaAluno, so their connections must follow it as well.
    ui::conecta(pgcEspelho, &QTabWidget::currentChanged, this, [this](int i) { trocaPagina(i); });
    ui::conecta(btnGravar, &QPushButton::clicked, this, [this] { btnGravarClick(); });
    ui::conecta(btnInserirMensalidade, &QPushButton::clicked, this, [this] { btnInserirMensalidadeClick(); });
    ui::conecta(btnEditarMensalidade, &QPushButton::clicked, this, [this] { btnEditarMensalidadeClick(); });
    ui::conecta(btnExcluirMensalidade, &QPushButton::clicked, this, [this] { btnExcluirMensalidadeClick(); });
    ui::conecta(btnCancelarMensalidade, &QPushButton::clicked, this, [this] { btnCancelarMensalidadeClick(); });
    // A new debt or percentage recomputes the fee amount, while a new fee amount recomputes the
    // percentage. Each direction starts from the field just left, so the two do not chase each
    // other.
    for (QLineEdit* e : {edtValorDebitoInformado, edtPercentualHonorarios})
        ui::conecta(e, &QLineEdit::editingFinished, this, [this] { recalculaAluno(true); });
    ui::conecta(edtValorHonorarios, &QLineEdit::editingFinished, this, [this] { recalculaAluno(false); });

    // Both tabs load and report pending edits through this object; only the main one saves on
    // leaving.
    for (const QString& legenda : {es(kLegendaImportacao), es(kLegenda)}) {
        tela.registraRamoAba(legenda, [this](const QString& p) { return carrega(p); });
        tela.registraEdicaoAba(legenda, [this] { return emEdicao(); });
    }
    // Leaving both tuition tabs (any other main tab) saves the student data.
    tela.registraSaidaAba(es(kLegenda), [this] { saiDaAba(); });
    // alternaBotoesMensalidades flips each button, so the start must be the resting state: three
    // enabled and the cancel button disabled.
    btnCancelarMensalidade->setEnabled(false);
}

QLineEdit* AbaEspelhoCobranca::campoTexto(QWidget* pai, const QString& membro)
{
    auto* e = new QLineEdit(pai);
    e->setObjectName(es("edt") + membro);
    m_textos.insert(membro, e);
    // textEdited fires for typing but not for setText, so filling the fields from the record does
    // not mark it as edited.
    ui::conecta(e, &QLineEdit::textEdited, this, [this] { m_alunoEditado = true; });
    return e;
}

QWidget* AbaEspelhoCobranca::montaAluno(QWidget* pai)
{
    auto* w = new QWidget(pai);
    w->setObjectName(es("tsAluno"));
    auto* v = new QVBoxLayout(w);
    auto* g = new QGridLayout;
    int i = 0;
    for (const auto& c : kAlunoCampos) {
        // Three fields to a row, each taking a label column and an edit column: field 4 goes to
        // row 1, columns 2 and 3.
        g->addWidget(new QLabel(es(c[1]), w), i / 3, (i % 3) * 2);
        g->addWidget(campoTexto(w, es(c[0])), i / 3, (i % 3) * 2 + 1);
        ++i;
    }
    v->addLayout(g);
    auto* d = new QGridLayout;
    // The amounts stay out of m_textos because they are converted to and from Currency;
    // mostraAluno and leAluno handle them one by one.
    auto valor = [&](const char* nome, const char* rotulo, int linha) {
        d->addWidget(new QLabel(es(rotulo), w), linha, 0);
        auto* e = new QLineEdit(w);
        e->setObjectName(es(nome));
        e->setMaximumWidth(120);
        d->addWidget(e, linha, 1);
        ui::conecta(e, &QLineEdit::textEdited, this, [this] { m_alunoEditado = true; });
        return e;
    };
    edtValorDebitoInformado = valor("edtValorDebitoAluno", "Valor do débito:", 0);
    edtPercentualHonorarios = valor("edtPercentualHonorariosAluno", "Percentual dos honorários:", 1);
    edtValorHonorarios = valor("edtValorHonorariosAluno", "Valor dos honorários:", 2);
    edtValorAcordo = valor("edtValorAcordoAluno", "Valor do acordo (débito + honorários):", 3);
    auto* h = new QHBoxLayout;
    h->addLayout(d);

    // The monthly fees.
    auto* m = new QVBoxLayout;
    grdMensalidades = new QTableWidget(0, 3, w);
    grdMensalidades->setObjectName(es("grdMensalidades"));
    grdMensalidades->setHorizontalHeaderLabels({es("Valor Original"), es("Valor Corrigido"), es("Data da Mensalidade")});
    grdMensalidades->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdMensalidades->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdMensalidades->verticalHeader()->setVisible(false);
    grdMensalidades->horizontalHeader()->setStretchLastSection(true);
    m->addWidget(grdMensalidades, 1);
    // The panel for one fee takes the place of the grid while a fee is edited. Its fields do not
    // set m_alunoEditado; a filled m_mensalidadePendente is what marks that edit.
    pnlMensalidade = new QWidget(w);
    pnlMensalidade->setObjectName(es("pnlMensalidade"));
    auto* pm = new QGridLayout(pnlMensalidade);
    pm->addWidget(new QLabel(es("Valor Original:"), pnlMensalidade), 0, 0);
    edtValorMensalidade = new QLineEdit(pnlMensalidade);
    edtValorMensalidade->setObjectName(es("edtValorMensalidade"));
    pm->addWidget(edtValorMensalidade, 0, 1);
    pm->addWidget(new QLabel(es("Valor Corrigido:"), pnlMensalidade), 1, 0);
    edtValorCorrigido = new QLineEdit(pnlMensalidade);
    edtValorCorrigido->setObjectName(es("edtValorCorrigido"));
    pm->addWidget(edtValorCorrigido, 1, 1);
    pm->addWidget(new QLabel(es("Data da Mensalidade:"), pnlMensalidade), 2, 0);
    dtpDataMensalidade = new QDateEdit(pnlMensalidade);
    dtpDataMensalidade->setObjectName(es("dtpDataMensalidade"));
    dtpDataMensalidade->setCalendarPopup(true);
    dtpDataMensalidade->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    pm->addWidget(dtpDataMensalidade, 2, 1);
    pnlMensalidade->setVisible(false);
    m->addWidget(pnlMensalidade);
    auto* bm = new QHBoxLayout;
    auto botao = [&](const char* nome, const char* texto) {
        auto* b = new QPushButton(es(texto), w);
        b->setObjectName(es(nome));
        bm->addWidget(b);
        return b;
    };
    btnInserirMensalidade = botao("btnInserirMensalidade", "Inserir Mensalidade");
    btnEditarMensalidade = botao("btnEditarMensalidade", "Editar Mensalidade");
    btnExcluirMensalidade = botao("btnExcluirMensalidade", "Excluir Mensalidade");
    btnCancelarMensalidade = botao("btnCancelarMensalidade", "Cancelar ");
    m->addLayout(bm);
    h->addLayout(m, 1);
    v->addLayout(h, 1);
    return w;
}

QWidget* AbaEspelhoCobranca::montaResponsavel(QWidget* pai, int n)
{
    auto* w = new QWidget(pai);
    w->setObjectName(es("tsResponsavel%1").arg(n));
    auto* g = new QGridLayout(w);
    int i = 0;
    for (const auto& c : kRespCampos) {
        g->addWidget(new QLabel(es(c[1]), w), i / 3, (i % 3) * 2);
        // For guardian 2, "NomeResp" becomes NomeResp2, both as the key in m_textos and, after
        // "edt", as the widget's name.
        g->addWidget(campoTexto(w, es(c[0]) + QString::number(n)), i / 3, (i % 3) * 2 + 1);
        ++i;
    }
    // The spare height goes to an empty row below the fields: 15 fields use rows 0 to 4, and row 6
    // stretches.
    g->setRowStretch(i / 3 + 1, 1);
    return w;
}

// Work is pending when the student's fields were typed in, when a fee is open, or when the
// agreements panel says so.
bool AbaEspelhoCobranca::emEdicao() const
{
    return m_alunoEditado || m_mensalidadePendente.has_value() || (m_acordos && m_acordos->emEdicao());
}

bool AbaEspelhoCobranca::carrega(const QString& pasta)
{
    db::Database db = m_tela.pastas().database();
    m_pasta = LePastaCobranca(db, pasta);
    // The list must be reloaded before a student is opened, since AbreDadosAluno takes its row
    // from m_alunos.
    ExibeAbaMensalidades();
    // An empty list is handled apart, because std::clamp needs a lower limit that is not above the
    // upper one. Row -1 opens a blank student.
    AbreDadosAluno(m_alunos.empty() ? -1 : std::clamp(m_linha, 0, int(m_alunos.size()) - 1));
    if (m_acordos) m_acordos->entrando();
    return true;
}

void AbaEspelhoCobranca::ExibeAbaMensalidades()
{
    db::Database db = m_tela.pastas().database();
    const QString pasta = m_pasta ? m_pasta->codigoComp : QString();
    // The code of the selected student is taken before the list is replaced, so that the selection
    // follows the student and not the row number. If the code is gone, the first row is selected.
    const qint64 antes = m_linha >= 0 && m_linha < int(m_alunos.size()) ? m_alunos[std::size_t(m_linha)].codigo : 0;
    m_alunos = pasta.isEmpty() ? std::vector<AlunoWendal>() : LeAlunosPasta(db, pasta);
    m_linha = m_alunos.empty() ? -1 : 0;
    for (int i = 0; i < int(m_alunos.size()); ++i)
        if (m_alunos[std::size_t(i)].codigo == antes) m_linha = i;
    const bool comContrato = m_pasta && m_pasta->temContratoWendal;
    // The import tab shows only for a folder with a contract of the tuition file. When both
    // captions lead to the same page it is left alone, as hiding it would hide this tab too.
    if (QWidget* imp = m_tela.paginaAba(es(kLegendaImportacao)); imp && imp != m_tela.paginaAba(es(kLegenda))) {
        int indice = -1;
        if (QTabWidget* abas = abasDe(imp, &indice)) abas->setTabVisible(indice, comContrato);
    }
    if (m_importacao) m_importacao->mostra(m_alunos, m_linha);
}

// Opens the student at that row and drops whatever was typed and not saved, so callers that must
// keep edits have to test for them first. A row outside the list gives a blank student, which is
// how a folder without students gets its first one.
void AbaEspelhoCobranca::AbreDadosAluno(int linha)
{
    m_linha = linha;
    m_aluno = linha >= 0 && linha < int(m_alunos.size()) ? m_alunos[std::size_t(linha)] : AlunoWendal();
    m_alunoEditado = false;
    m_mensalidadePendente.reset();
    db::Database db = m_tela.pastas().database();
    // Code 0 is a student not yet saved, who can have no stored fees.
    m_mensalidades = m_aluno.codigo ? LeMensalidades(db, m_aluno.codigo) : std::vector<MensalidadeWendal>();
    mostraAluno();
    mostraMensalidades();
    if (pnlMensalidade) {
        pnlMensalidade->setVisible(false);
        grdMensalidades->setVisible(true);
    }
    // The panel gets the address of the working copy, or null when the student has neither a code
    // nor a cpfcnpj to go by.
    if (m_acordos && m_pasta) m_acordos->carrega(*m_pasta, m_aluno.codigo || !m_aluno.cpfcnpj.isEmpty() ? &m_aluno : nullptr);
}

void AbaEspelhoCobranca::mostraAluno()
{
    if (!edtNomeAluno) return;
    // While this is set, recalculaAluno returns at once, so filling the fields cannot start a
    // calculation on half-filled data. It must be cleared on the way out.
    m_mostrando = true;
    for (const auto& [nome, membro] : membrosTextoAluno())
        if (QLineEdit* e = m_textos.value(nome)) e->setText(m_aluno.*membro);
    // Without a contract of the tuition file: the account identifier's
    // description and code instead of the student's name.
    if (m_pasta && (!m_pasta->temContratoWendal || m_aluno.Nome.isEmpty())) {
        db::Database db = m_tela.pastas().database();
        const QString desc = DescricaoContaIdentificadora(db, m_pasta->prconta);
        edtNomeAluno->setText(m_pasta->prconta.isEmpty() ? QString() : desc + es(" - ") + m_pasta->prconta);
    } else {
        edtNomeAluno->setText(m_aluno.Nome);
    }
    edtValorDebitoInformado->setText(textoValorEspelho(m_aluno.ValorDebitoInformado));
    // The percentage is shown with three decimals, the amounts with two. leAluno reads these texts
    // back, so decimals not shown here are lost from the working copy.
    edtPercentualHonorarios->setText(textoValorEspelho(m_aluno.PercentualHonorarios, 3));
    edtValorHonorarios->setText(textoValorEspelho(m_aluno.ValorHonorarios));
    edtValorAcordo->setText(textoValorEspelho(m_aluno.ValorAcordo));
    m_mostrando = false;
}

// Copies the fields into m_aluno only; nothing is stored. It overwrites each member that has a
// field, so it must run before values are set by code, as btnGravarClick does with the contract
// and the folder.
void AbaEspelhoCobranca::leAluno()
{
    for (const auto& [nome, membro] : membrosTextoAluno())
        if (QLineEdit* e = m_textos.value(nome)) m_aluno.*membro = e->text();
    m_aluno.ValorDebitoInformado = leValor(edtValorDebitoInformado);
    m_aluno.PercentualHonorarios = leValor(edtPercentualHonorarios);
    m_aluno.ValorHonorarios = leValor(edtValorHonorarios);
    m_aluno.ValorAcordo = leValor(edtValorAcordo);
}

// Takes the fields into m_aluno, computes there and shows the result. The agreed amount comes last
// because it is to follow from the debt and the fees just settled. Nothing is stored here.
void AbaEspelhoCobranca::recalculaAluno(bool percentual)
{
    if (m_mostrando) return;
    leAluno();
    if (percentual) CalculaHonorariosAluno(m_aluno);
    else CalculaPercHonorariosAluno(m_aluno);
    CalculaValorAcordoAluno(m_aluno);
    mostraAluno();
    if (m_acordos) m_acordos->entrando();
}

// Grid row i is m_mensalidades[i]. Editing and deleting use the current row as an index, so
// sorting the grid alone would make them hit another fee.
void AbaEspelhoCobranca::mostraMensalidades()
{
    if (!grdMensalidades) return;
    grdMensalidades->setRowCount(int(m_mensalidades.size()));
    for (int i = 0; i < int(m_mensalidades.size()); ++i) {
        const MensalidadeWendal& m = m_mensalidades[std::size_t(i)];
        grdMensalidades->setItem(i, 0, new QTableWidgetItem(textoValorEspelho(m.Valor)));
        grdMensalidades->setItem(i, 1, new QTableWidgetItem(textoValorEspelho(m.ValorCorrigido)));
        grdMensalidades->setItem(
            i, 2, new QTableWidgetItem(m.DataMensalidade.isValid() ? m.DataMensalidade.toString(QStringLiteral("dd/MM/yyyy"))
                                                                 : QString()));
    }
}

// Flips all four buttons from whatever state they are in. It is right only when called once on
// opening the fee panel and once on closing it; elsewhere the states are set outright.
void AbaEspelhoCobranca::alternaBotoesMensalidades()
{
    for (QPushButton* b : {btnInserirMensalidade, btnEditarMensalidade, btnExcluirMensalidade, btnCancelarMensalidade})
        b->setEnabled(!b->isEnabled());
}

void AbaEspelhoCobranca::btnInserirMensalidadeClick()
{
    // A blank record marks the insertion as pending. Nothing joins the grid or the database until
    // the save.
    m_mensalidadePendente = MensalidadeWendal{};
    edtValorMensalidade->clear();
    edtValorCorrigido->clear();
    dtpDataMensalidade->setDate(QDate::currentDate());
    grdMensalidades->setVisible(false);
    pnlMensalidade->setVisible(true);
    alternaBotoesMensalidades();
    edtValorMensalidade->setFocus();
}

void AbaEspelhoCobranca::btnEditarMensalidadeClick()
{
    const int linha = grdMensalidades->currentRow();
    if (m_mensalidades.empty() || linha < 0) return;
    // A copy of the fee is edited, codes included, so cancelling leaves the listed one as it was.
    m_mensalidadePendente = m_mensalidades[std::size_t(linha)];
    edtValorMensalidade->setText(textoValorEspelho(m_mensalidadePendente->Valor));
    edtValorCorrigido->setText(textoValorEspelho(m_mensalidadePendente->ValorCorrigido));
    dtpDataMensalidade->setDate(m_mensalidadePendente->DataMensalidade);
    grdMensalidades->setVisible(false);
    pnlMensalidade->setVisible(true);
    alternaBotoesMensalidades();
    edtValorMensalidade->setFocus();
}

void AbaEspelhoCobranca::btnExcluirMensalidadeClick()
{
    const int linha = grdMensalidades->currentRow();
    if (m_mensalidades.empty() || linha < 0) return;
    db::Database db = m_tela.pastas().database();
    try {
        // The database goes first: if it fails, the list and the grid still show the fee. The
        // deletion takes effect at once and does not wait for the save button.
        ApagaMensalidade(db, m_mensalidades[std::size_t(linha)].codMensalidade);
    } catch (const db::DbError& e) {
        ui::error(QString::fromUtf8(e.what()));
        return;
    }
    m_mensalidades.erase(m_mensalidades.begin() + linha);
    mostraMensalidades();
}

// Only the fee is given up; edits to the student's own fields stay pending.
void AbaEspelhoCobranca::btnCancelarMensalidadeClick()
{
    m_mensalidadePendente.reset();
    pnlMensalidade->setVisible(false);
    grdMensalidades->setVisible(true);
    alternaBotoesMensalidades();
}

void AbaEspelhoCobranca::btnGravarClick()
{
    if (!m_pasta) return;
    // The identifier account becomes the student's cpfcnpj in gravaDadosAluno, so no record is
    // saved without it.
    if (m_pasta->prconta.trimmed().isEmpty()) {
        ui::warning(es("Não foi encontrado a conta identificadora no cadastro da pasta !"));
        return;
    }
    if (!core::PodeMovimentarPasta(m_pasta->codigoComp, true)) return;
    leAluno();
    // Without a contract of the tuition file, the student is tied to the folder through the
    // folder's own contract and code.
    if (!m_pasta->temContratoWendal) {
        m_aluno.Contrato = m_pasta->contrato;
        m_aluno.Codigo_Comp = m_pasta->codigoComp;
    }
    if (m_mensalidadePendente) {
        m_mensalidadePendente->Valor = leValor(edtValorMensalidade);
        m_mensalidadePendente->ValorCorrigido = leValor(edtValorCorrigido);
        // Tested before anything is written: the save stops with the panel still open, and the
        // student is not stored either.
        if (!m_mensalidadePendente->Valor) {
            ui::information(es("Favor preencher o valor da mensalidade."));
            edtValorMensalidade->setFocus();
            return;
        }
        m_mensalidadePendente->DataMensalidade = dtpDataMensalidade->date();
    }
    // Both rows are noted now because the reload below rebuilds the list and refills the grid.
    const int linha = m_linha;
    const int linhaMensalidade = grdMensalidades->currentRow();
    if (!gravaDadosAluno()) return;
    // Read after the save and then searched for in the reloaded list, as the student may now stand
    // at another row. If it is not found, the former row is kept.
    const qint64 gravado = m_aluno.codigo;
    m_mensalidadePendente.reset();
    ExibeAbaMensalidades();
    int nova = linha;
    for (int i = 0; i < int(m_alunos.size()); ++i)
        if (m_alunos[std::size_t(i)].codigo == gravado) nova = i;
    AbreDadosAluno(nova);
    // ExibeAbaMensalidades already filled the import tab, but with the row selected at that
    // moment; this second call passes the final one.
    if (m_importacao) m_importacao->mostra(m_alunos, m_linha);
    if (linhaMensalidade >= 0 && linhaMensalidade < grdMensalidades->rowCount())
        grdMensalidades->setCurrentCell(linhaMensalidade, 0);
    // Set outright instead of flipped, because a save may happen with no fee open, and flipping
    // would then disable the buttons.
    btnInserirMensalidade->setEnabled(true);
    btnEditarMensalidade->setEnabled(true);
    btnExcluirMensalidade->setEnabled(true);
    btnCancelarMensalidade->setEnabled(false);
    ui::information(es("Registros gravados com sucesso."));
}

// Writes the student and the pending fee in one transaction, so that neither is committed without
// the other. It uses m_pasta and its account untested; both callers check them first. False means
// that an error was shown and the commit was not reached.
bool AbaEspelhoCobranca::gravaDadosAluno()
{
    db::Database db = m_tela.pastas().database();
    try {
        db::Transaction t(db);
        m_aluno.cpfcnpj = m_pasta->prconta;
        GravaAluno(db, m_aluno);
        if (m_mensalidadePendente) {
            // The student is saved first because the fee must point to it. The code found by
            // folder and contract takes precedence; when the search gives 0, the working copy's
            // own code is used.
            const qint64 detalhe = CodigoAlunoPorContrato(db, m_aluno.Codigo_Comp, m_aluno.Contrato);
            m_mensalidadePendente->codDetail = detalhe ? detalhe : m_aluno.codigo;
            GravaMensalidade(db, *m_mensalidadePendente);
        }
        t.commit();
    } catch (const db::DbError&) {
        ui::error(es("Erro ao gravar registros. Favor verificar."));
        return false;
    }
    return true;
}

void AbaEspelhoCobranca::saiDaAba()
{
    // The silent counterpart of btnGravarClick: it saves only when something was changed and the
    // folder has its account, and it neither asks nor confirms.
    if (m_pasta && !m_pasta->prconta.trimmed().isEmpty() && (m_alunoEditado || m_mensalidadePendente)) {
        leAluno();
        if (!m_pasta->temContratoWendal) {
            m_aluno.Contrato = m_pasta->contrato;
            m_aluno.Codigo_Comp = m_pasta->codigoComp;
        }
        // A fee left without its value is not kept.
        if (m_mensalidadePendente) {
            m_mensalidadePendente->Valor = leValor(edtValorMensalidade);
            m_mensalidadePendente->ValorCorrigido = leValor(edtValorCorrigido);
            m_mensalidadePendente->DataMensalidade = dtpDataMensalidade->date();
            if (!m_mensalidadePendente->Valor) m_mensalidadePendente.reset();
        }
        if (gravaDadosAluno()) {
            // Cleared only after a successful save; after a failure, emEdicao goes on reporting
            // the student's edits.
            m_alunoEditado = false;
            m_mensalidadePendente.reset();
        }
    }
    m_mensalidadePendente.reset();
    pnlMensalidade->setVisible(false);
    grdMensalidades->setVisible(true);
    // Leaving always ends in the resting state, whether or not a fee was open, so the buttons are
    // set rather than flipped.
    btnInserirMensalidade->setEnabled(true);
    btnEditarMensalidade->setEnabled(true);
    btnExcluirMensalidade->setEnabled(true);
    btnCancelarMensalidade->setEnabled(false);
}

void AbaEspelhoCobranca::trocaPagina(int indice)
{
    const bool acordos = pgcEspelho->widget(indice)->objectName() == es("tsAcordos");
    if (acordos) {
        // The student is read again only when nothing is pending, because AbreDadosAluno would
        // discard what was typed on the other pages.
        if (!m_alunoEditado && !m_mensalidadePendente && !m_acordos->emEdicao()) AbreDadosAluno(m_linha);
        // The save button serves the student and guardian pages only, so it is hidden here and its
        // space goes to the taller page, 550 instead of 510.
        btnGravar->setVisible(false);
        pgcEspelho->setMaximumHeight(550);
        m_acordos->entrando();
    } else {
        btnGravar->setVisible(true);
        pgcEspelho->setMaximumHeight(510);
    }
}

} // namespace lavrix::case_intake
