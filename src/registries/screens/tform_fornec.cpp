/*
 * Runs the supplier window: a search fills Tfornec, and the tabs show and edit its current row.
 * Every search loads through abre(); a change of row leads to fornecedorAtualMudou(), which
 * reloads the contacts and the document count, and a change of state leads to estadoMudou(), which
 * sets the buttons. A save starts in grava() and passes through the beforePost hook
 * antesDeGravar(), which validates the row and leaves its code and names in members. grava() then
 * uses those for the audit, the lawyer update and the new search.
 */
#include "registries/screens/tform_fornec.h"

#include "registries/rules/ajusteregistros.h"
#include "core/access/access.h"
#include "core/access/accesscodes.h"
#include "core/audit/audit.h"
#include "core/datamodule/tdatam_ger.h"
#include "core/routines/documentosged.h"
#include "core/routines/safesave.h"
#include "core/session.h"
#include "platform/money/currency.h"
#include "platform/ui/failure.h"
#include "platform/ui/handlerguard.h"
#include "platform/ui/prompt.h"
#include "registries/reports/relatoriosfornecedor.h"
#include "registries/rules/cliente_regras.h"
#include "registries/rules/sincronizaadvogadofornecedor.h"
#include "registries/data/clientedados.h"
#include "registries/data/fornecdados.h"
#include "registries/screens/coderegistryscreen.h"
#include "registries/screens/painelcadastrofornec.h"
#include "registries/screens/paineisfornec.h"
#include "registries/screens/painelpesquisafornec.h"
#include "registries/screens/pesquisacadastro.h"
#include "ui_common/grids/grid.h"
#include "ui_common/janelascompartilhadas.h"
#include "ui_common/regrastela.h"
#include "ui_common/reports/cabecalhoempresa.h"
#include "ui_common/reports/relatorios.h"
#include "ui_common/screenregistry.h"
#include "ui_common/search/pesquisas.h"
#include "platform/text/texthelpers.h"
#include "ui_common/telacpr.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QStatusBar>
#include <QTabWidget>
#include <QVBoxLayout>

namespace lavrix::registries {

namespace a = core::access;

namespace {

using ::lavrix::text::s;
// The document count on the GED button and the GED window it opens must use the same key, hence
// one constant for both.
const QString kTabelaGEDFornec = QStringLiteral("Fornecedores");
const QString kArquivoAudit = QStringLiteral("TCliFor");

} // namespace

TForm_fornec::TForm_fornec(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("TForm_fornec"));
    setWindowTitle(QStringLiteral("Fornecedores"));
    resize(960, 640);
    m_perfil = core::datamGer().instalacao();

    Tfornec = new db::RecordSet(this);
    Tfornec->setObjectName(QStringLiteral("Tfornec"));
    Tfornec->setDatabase(core::database());
    ConfiguraGravacaoFornec(*Tfornec);
    Tfornec->setAutoEdit(true);
    qryContatos = new db::RecordSet(this);
    qryContatos->setObjectName(QStringLiteral("qryContatos"));
    // I_Cod identifies a contact for the update, and gravaContato() uses it to find the saved row
    // again.
    qryContatos->setUpdateTable(QStringLiteral("Rirod_Contato_Cli"), {QStringLiteral("I_Cod")});
    qryFinanceiro = new db::RecordSet(this);
    qryFinanceiro->setObjectName(QStringLiteral("qryFinanceiro"));
    qryFinanceiro->setReadOnly(true);
    m_unidades = ConsultaUnidadesCadastro(this);

    auto* raiz = new QVBoxLayout(this);
    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    raiz->addWidget(PageControl1, 1);
    // The panels are created without a parent because addTab() hands them to the tab widget, which
    // then owns them. Each tbs pointer refers to the same object as its panel pointer.
    pesquisa = new PainelPesquisaFornec;
    tbsPesquisa = pesquisa;
    PageControl1->addTab(tbsPesquisa, QStringLiteral("Pesquisa"));
    cadastro = new PainelCadastroFornec(Tfornec, m_unidades);
    tbsFornecedor = cadastro;
    PageControl1->addTab(tbsFornecedor, QStringLiteral("Fornecedor"));
    controle = new PainelControleFornec(Tfornec);
    tbsControle = controle;
    PageControl1->addTab(tbsControle, QStringLiteral("Controle"));
    outros = new PainelOutrosFornec(Tfornec);
    tbsOutros = outros;
    PageControl1->addTab(tbsOutros, QStringLiteral("Outros"));
    banco = new PainelBancoFornec(Tfornec);
    tbsDadosBancarios = banco;
    PageControl1->addTab(tbsDadosBancarios, s("Dados Bancários"));
    contatos = new PainelContatosFornec(qryContatos);
    tbsContatos = contatos;
    PageControl1->addTab(tbsContatos, QStringLiteral("Lista de contatos"));
    financeiro = new PainelFinanceiroFornec(qryFinanceiro);
    tbsFinanceiro = financeiro;
    PageControl1->addTab(tbsFinanceiro, QStringLiteral("Financeiro"));
    // This dereferences the panels' buttons, so all panels must exist by now. The record set hooks
    // are attached further down, once the bottom buttons their handlers touch exist as well.
    ligaPaineis();
    estadoContatosMudou();
    criaBotoes(raiz);

    StatusBar1 = new QStatusBar(this);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    StatusBar1->setSizeGripEnabled(false);
    StatusBar1->addWidget(new QLabel(QStringLiteral("Quantidade de Fornecedores"), StatusBar1));
    lblQuantidade = new QLabel(QStringLiteral("0"), StatusBar1);
    lblQuantidade->setObjectName(QStringLiteral("lblQuantidade"));
    StatusBar1->addWidget(lblQuantidade, 1);
    raiz->addWidget(StatusBar1);

    Tfornec->onNewRecord = [this](db::RecordSet& r) { novoRegistro(r); };
    // The window has no edit button, so the permission is checked in this hook, which covers an
    // edit however it begins; throwing stops it. The code is noted before the user can change
    // anything, and antesDeGravar() compares against it to detect a rename.
    Tfornec->beforeEdit = [this](db::RecordSet& r) {
        if (!core::VerificaAcesso(QLatin1String(a::FornecedoresEditar))) throw db::DataSetError(QString());
        m_codigoInicial = r.value(QStringLiteral("Codigo")).toString();
    };
    Tfornec->afterEdit = [this](db::RecordSet&) { auditoria(QStringLiteral("Alterar")); };
    Tfornec->beforePost = [this](db::RecordSet& r) { antesDeGravar(r); };
    Tfornec->afterScroll = [this](db::RecordSet&) { fornecedorAtualMudou(); };
    connect(Tfornec, &db::RecordSet::stateChanged, this, [this] { ui::executa(this, [this] { estadoMudou(); }); });
    connect(qryContatos, &db::RecordSet::stateChanged, this, [this] { ui::executa(this, [this] { estadoContatosMudou(); }); });
    qryContatos->onNewRecord = [this](db::RecordSet& r) {
        // A contact takes the supplier's code only while that supplier's row is settled. If a new
        // supplier is still being typed, Cliente stays null and the beforePost check below refuses
        // the contact with its message.
        r.setValue(QStringLiteral("Cliente"), Tfornec->isActive() && !Tfornec->isEmpty() && !Tfornec->isEditing()
                                                  ? Tfornec->value(QStringLiteral("Codigo"))
                                                  : QVariant());
        r.setValue(QStringLiteral("Status"), 0);
    };
    qryContatos->beforePost = [](db::RecordSet& r) {
        // Only new contacts are checked; a change to an existing one passes.
        if (r.state() == db::DataSetState::Insert && r.value(QStringLiteral("Cliente")).toString().isEmpty()) {
            ui::information(s("Conclua a alteração/inclusão no fornecedor atual antes de executar uma manutenção em "
                              "'Lista de Contatos'."));
            throw ui::Abort();
        }
    };

    pesquisa->ligaLista(Tfornec);

    // Business units: only users who see every unit choose them.
    const bool todas = core::session().allUnits;
    // The casts give the list elements one common type, which the braced list needs because the
    // controls are of different classes.
    for (QWidget* w : {static_cast<QWidget*>(cadastro->cbUnidade), static_cast<QWidget*>(cadastro->btnLimpaUnidade),
                       static_cast<QWidget*>(pesquisa->DblUnidade), static_cast<QWidget*>(pesquisa->btnLimpaUnidadePesq)})
        w->setEnabled(todas);
    pesquisa->preencheUnidades();
    m_unidades->open();
    PageControl1->setCurrentWidget(tbsPesquisa);
    // Enter moves through the record's fields; the search page keeps Enter
    // for running the search.
    QList<QWidget*> campos;
    // Runs after the panels and buttons are built, since it only finds widgets that already exist.
    for (QWidget* w : findChildren<QWidget*>()) {
        if (!qobject_cast<QLineEdit*>(w) && !qobject_cast<QComboBox*>(w) && !qobject_cast<QAbstractSpinBox*>(w)) continue;
        // An editable combo box contains a line edit of its own; leaving out children of combo
        // boxes keeps such a field from counting as a second stop for Enter.
        if (tbsPesquisa->isAncestorOf(w) || qobject_cast<QComboBox*>(w->parentWidget())) continue;
        campos << w;
    }
    EnterMoveFoco(this, campos);
    ui_common::AplicaRegrasTela(this);
}

void TForm_fornec::retencaoMudou() { outros->mostraRetencao(); }

void TForm_fornec::ligaPaineis()
{
    ui::conecta(pesquisa->SpeedButton3, &QPushButton::clicked, this, [this] { SpeedButton3Click(); });
    ui::conecta(pesquisa->SpeedButton2, &QPushButton::clicked, this, [this] { SpeedButton2Click(); });
    ui::conecta(pesquisa->proc, &QLineEdit::returnPressed, this, [this] { SpeedButton3Click(); });

    ui::conecta(cadastro->btnLimpaUnidade, &QPushButton::clicked, this, [this] { limpaUnidade(); });

    ui::conecta(contatos->btnInsereContato, &QPushButton::clicked, this, [this] { insereContato(); });
    ui::conecta(contatos->btnGravaContato, &QPushButton::clicked, this, [this] { gravaContato(); });
    ui::conecta(contatos->btnCancelaContato, &QPushButton::clicked, this, [this] { cancelaContato(); });
    ui::conecta(contatos->btnApagaContato, &QPushButton::clicked, this, [this] { apagaContato(); });

    ui::conecta(financeiro->btnProcuraFinanceiro, &QPushButton::clicked, this, [this] { procuraFinanceiro(); });
    ui::conecta(financeiro->btnNumero, &QPushButton::clicked, this, [this] { abreNumero(); });
    ui::conecta(financeiro->GridFinanceiro->view(), &QAbstractItemView::doubleClicked, this, [this](const QModelIndex& i) {
        // The column is recognised by its field name and not by its position, so a double click
        // elsewhere in the row does nothing.
        if (financeiro->GridFinanceiro->column(i.column()).field == QLatin1String("Numero")) abreNumero();
    });
}

void TForm_fornec::criaBotoes(QVBoxLayout* raiz)
{
    auto* b = new QHBoxLayout;
    // Takes the member pointer by reference and fills it, adds the button to the row and connects
    // it. The order of the calls below is therefore the order on screen.
    auto botao = [this, b](QPushButton*& alvo, const char* nome, const QString& texto, auto acao) {
        alvo = criaBotao(this, QLatin1String(nome), texto);
        b->addWidget(alvo);
        ui::conecta(alvo, &QPushButton::clicked, this, acao);
    };
    botao(BtInsere, "BtInsere", QStringLiteral("&Inserir"), [this] { insere(); });
    botao(BtGrava, "BtGrava", QStringLiteral("&Gravar"), [this] { grava(); });
    botao(BtCancela, "BtCancela", QStringLiteral("&Cancela"), [this] { cancela(); });
    botao(BtApaga, "BtApaga", QStringLiteral("&Apagar"), [this] { apaga(); });
    botao(BtCopiaCliente, "BtCopiaCliente", QStringLiteral("Copiar p/ Cliente"), [this] { copiaCliente(); });
    botao(BtSomenteFornec, "BtSomenteFornec", QStringLiteral("Somente fornec."), [this] { somenteFornecedor(); });
    botao(BtTrocaCodigo, "BtTrocaCodigo", s("Trocar Código"), [this] { trocaCodigo(); });
    botao(BtGED, "BtGED", QStringLiteral("GED"), [this] { abreGED(); });
    b->addStretch(1);
    botao(BtExportarExcel, "BtExportarExcel", QStringLiteral("Exportar para Excel"), [this] { exportaExcel(); });
    chkFrenteVerso = new QCheckBox(QStringLiteral("Imprime Frente/Verso?"), this);
    chkFrenteVerso->setObjectName(QStringLiteral("chkFrenteVerso"));
    b->addWidget(chkFrenteVerso);
    botao(BtImprime, "BtImprime", QStringLiteral("Imprimir"), [this] { imprime(); });
    botao(BtOk, "BtOk", QStringLiteral("&OK"), [this] { ok(); });
    raiz->addLayout(b);
}

void TForm_fornec::inicia()
{
    abreVazio();
    ui_common::ConfiguraGrid(pesquisa->GridFornec);
    // Only the search grid has its layout restored, matching the one closeEvent() saves.
    ui_common::RestauraLayoutGrid(this, pesquisa->GridFornec);
    ui_common::ConfiguraGrid(contatos->GridContatos);
    ui_common::ConfiguraGrid(financeiro->GridFinanceiro);
}

void TForm_fornec::abreVazio()
{
    FiltroFornecedores f;
    // Runs a real query that matches nothing instead of leaving the set closed. Tfornec is then
    // active, so insere() can append to it before any search.
    f.nenhum = true;
    abre(f);
}

void TForm_fornec::abre(const FiltroFornecedores& f)
{
    // The command and the parameters both come from this one condition, so the names in the SQL
    // match the values set below.
    const db::SqlCondition c = CondicaoPesquisaFornecedores(f);
    {
        // While the rows load, afterScroll would reload contacts and the document count for
        // passing rows. The flag makes fornecedorAtualMudou() return early, and the scoped guard
        // restores it even if open() throws. The dependents are then refreshed once, after the
        // block.
        const QScopedValueRollback<bool> carregando(m_carregando, true);
        Tfornec->close();
        Tfornec->setDatabase(core::database());
        Tfornec->setSql(ComandoPesquisaFornecedores(f, c));
        Tfornec->clearParams();
        const db::Params p = c.params();
        for (auto it = p.cbegin(); it != p.cend(); ++it) Tfornec->setParam(it.key(), it.value());
        Tfornec->open();
    }
    mostraContagem();
    fornecedorAtualMudou();
    estadoMudou();
}

void TForm_fornec::SpeedButton3Click()
{
    // A search closes Tfornec and would lose unsaved changes, so it is ignored during an edit.
    // Enter in the search box ends up here too.
    if (Tfornec->isEditing()) return;
    abre(pesquisa->filtro());
}

void TForm_fornec::SpeedButton2Click()
{
    pesquisa->limpa();
}

void TForm_fornec::mostraContagem()
{
    lblQuantidade->setText(QString::number(Tfornec->isActive() ? Tfornec->recordCount() : 0));
}

bool TForm_fornec::linhaAtual() const { return Tfornec->isActive() && !Tfornec->isEmpty(); }

void TForm_fornec::fornecedorAtualMudou()
{
    // During an edit the code may not be stored yet, so the contacts and count stay as they are.
    // Whoever ends the edit calls this again, directly or through a new search.
    if (m_carregando || Tfornec->isEditing()) return;
    const QString codigo = linhaAtual() ? Tfornec->value(QStringLiteral("Codigo")).toString() : QString();
    // A contact still being edited belongs to the supplier being left, so it is dropped before its
    // list closes.
    if (qryContatos->isEditing()) qryContatos->cancel();
    qryContatos->close();
    // The payables are closed but not reopened: they load only on request in procuraFinanceiro(),
    // and rows of the previous supplier must not remain under the new one.
    qryFinanceiro->close();
    if (!codigo.isEmpty()) AbreContatosCliFor(qryContatos, codigo);
    const QString qtd = codigo.isEmpty() ? QString() : core::QtdDocsGEDTexto(0, codigo, kTabelaGEDFornec);
    BtGED->setText(TextoBotaoGED(qtd, QStringLiteral("GED")));
    retencaoMudou();
    estadoContatosMudou();
}

void TForm_fornec::estadoMudou()
{
    const db::DataSetState e = Tfornec->state();
    const bool editando = Tfornec->isEditing();
    const bool navega = e == db::DataSetState::Browse;
    BtOk->setEnabled(true);
    BtGrava->setEnabled(editando);
    BtCancela->setEnabled(editando);
    // In Browse with rows, Apagar and Trocar Código are enabled and Gravar and Cancela are not.
    // With an empty list the first two go off as well, while Inserir stays on. The copy and
    // supplier-only buttons ignore emptiness here because their handlers check for a current row.
    BtApaga->setEnabled(navega && !Tfornec->isEmpty());
    BtInsere->setEnabled(!editando);
    BtCopiaCliente->setEnabled(!editando);
    BtSomenteFornec->setEnabled(!editando);
    BtTrocaCodigo->setEnabled(navega && !Tfornec->isEmpty());
    // Disabling the grid keeps the user from moving off a row with unsaved changes.
    pesquisa->GridFornec->setEnabled(!editando);
    // The code can be typed only for a new supplier; an existing one is renamed through
    // trocaCodigo().
    cadastro->edtCodigo->setReadOnly(e == db::DataSetState::Edit);
    ui_common::pintaControle(cadastro->edtCodigo, e == db::DataSetState::Edit ? ui_common::corSomenteLeitura() : ui_common::corObrigatoria());
    financeiro->btnProcuraFinanceiro->setEnabled(!editando);
    retencaoMudou();
}

void TForm_fornec::estadoContatosMudou()
{
    const bool aberto = qryContatos->isActive();
    const bool editando = qryContatos->isEditing();
    contatos->btnInsereContato->setEnabled(true);
    contatos->btnApagaContato->setEnabled(aberto && !editando && !qryContatos->isEmpty());
    contatos->btnGravaContato->setEnabled(aberto && editando);
    contatos->btnCancelaContato->setEnabled(aberto && editando);
}

void TForm_fornec::auditoria(const QString& operacao)
{
    // Reads the current row. Called from afterEdit, it records the code and names as they stood
    // when the edit began.
    core::GravaSeg(kArquivoAudit, operacao, Tfornec->value(QStringLiteral("Codigo")).toString(),
                   Tfornec->value(QStringLiteral("Nome")).toString(), Tfornec->value(QStringLiteral("Razao")).toString(),
                   Currency());
}

void TForm_fornec::novoRegistro(db::RecordSet& r)
{
    PreencheNovoFornecedor(r, {m_perfil, core::session().unit, core::session().userCode, QDateTime::currentDateTime()});
}

void TForm_fornec::insere()
{
    if (Tfornec->isEditing()) return;
    // Must be read before append(), after which the current row is the new one. antesDeGravar()
    // uses it to put the new code in the search box when no supplier was shown before.
    m_mostravaFornecedor = linhaAtual();
    if (!core::VerificaAcesso(QLatin1String(a::FornecedoresInserir))) return;
    if (!Tfornec->isActive()) abreVazio();
    // Keeps the code noted by an earlier edit from being taken as this record's starting code.
    m_codigoInicial.clear();
    PageControl1->setCurrentWidget(tbsFornecedor);
    cadastro->edtCodigo->setFocus();
    Tfornec->append();
}

void TForm_fornec::antesDeGravar(db::RecordSet& r)
{
    ContextoGravacaoFornec c;
    c.perfil = m_perfil;
    // An insert has no earlier code, and the empty text also switches off the rename branch below.
    c.codigoInicial = r.state() == db::DataSetState::Insert ? QString() : m_codigoInicial;
    c.tituloTela = windowTitle();
    db::Database db = core::database();
    ValidaGravacaoFornecedor(db, r, c);
    if (r.state() == db::DataSetState::Edit && !c.codigoInicial.isEmpty() &&
        r.value(QStringLiteral("Codigo")).toString() != c.codigoInicial) {
        // The rename moved the row to a new id_cliente under its new code.
        const QVariant novoId = IdCliForDoCodigo(db, r.value(QStringLiteral("Codigo")).toString());
        if (!novoId.isValid()) throw ui::Abort();
        r.fieldByName(QStringLiteral("id_cliente")).setValue(novoId);
    }
    if (!ui_common::VerificaCamposObrigatorios(this, &r, QStringLiteral("Fornecedor"))) throw ui::Abort();
    const QString codigo = r.value(QStringLiteral("Codigo")).toString();
    if (r.state() == db::DataSetState::Insert && !m_mostravaFornecedor) pesquisa->proc->setText(codigo);
    // grava() needs these after the post, when the state is no longer Insert and a new search may
    // have moved the cursor, so they are kept now.
    m_insercao = r.state() == db::DataSetState::Insert;
    m_codigoGravado = codigo;
    m_nomeGravado = r.value(QStringLiteral("Nome")).toString();
    m_razaoGravada = r.value(QStringLiteral("Razao")).toString();
}

bool TForm_fornec::grava()
{
    // With nothing pending there is nothing to fail, so the answer is true.
    if (!Tfornec->isEditing()) return true;
    core::DefineChaveGravacao(*Tfornec, QStringLiteral("id_cliente"));
    bool ok = false;
    {
        // The rename of a changed code and the row's update hold together.
        db::Database db = core::database();
        db::Transaction t(db);
        ok = core::SalvaDataSet(*Tfornec, QStringLiteral("Rirod_CliFor"));
        // Only a successful save commits. The block ends the transaction before the audit, the
        // lawyer update and the new search run.
        if (ok) t.commit();
    }
    if (!ok) return false;
    const QString codigo = m_codigoGravado;
    db::Database db = core::database();
    // The audit of a new supplier once it exists, with its code and names.
    if (m_insercao) core::GravaSeg(kArquivoAudit, QStringLiteral("Inserir"), codigo, m_nomeGravado, m_razaoGravada, Currency());
    // A new supplier gets two entries, Inserir and then Gravar; a changed one gets Gravar here,
    // after the Alterar written when its edit began.
    core::GravaSeg(kArquivoAudit, QStringLiteral("Gravar"), codigo, m_nomeGravado, m_razaoGravada, Currency());
    FornecedorParaAdvogado(db, codigo);
    // The filters in use might hide a new supplier, so the search is cleared, the unit goes back
    // to its first entry and the search runs for the new code alone. A changed supplier keeps the
    // current search and is located again in it.
    if (m_insercao && !codigo.isEmpty()) {
        SpeedButton2Click();
        pesquisa->DblUnidade->setCurrentIndex(0);
        pesquisa->proc->setText(codigo);
        SpeedButton3Click();
    } else {
        pesquisaDeNovo(codigo);
    }
    return true;
}

void TForm_fornec::pesquisaDeNovo(const QString& localizar)
{
    SpeedButton3Click();
    // A row that no longer matches the search is simply not found, and the result of locate is not
    // checked. An empty code, as after a deletion, skips the step.
    if (!localizar.isEmpty()) Tfornec->locate(QStringLiteral("Codigo"), localizar);
    mostraContagem();
}

void TForm_fornec::cancela()
{
    if (!Tfornec->isEditing()) return;
    // Read before cancel(), which discards the typed values and, for an insert, the row itself;
    // the audit needs them.
    const QString codigo = Tfornec->value(QStringLiteral("Codigo")).toString();
    const QString nome = Tfornec->value(QStringLiteral("Nome")).toString();
    const QString razao = Tfornec->value(QStringLiteral("Razao")).toString();
    Tfornec->cancel();
    core::GravaSeg(kArquivoAudit, QStringLiteral("Alt.Cance"), codigo, nome, razao, Currency());
    // fornecedorAtualMudou() does nothing during an edit, so the dependents are refreshed only
    // after the cancel.
    fornecedorAtualMudou();
}

void TForm_fornec::ok()
{
    // A failed save keeps the window open with the edit still in it.
    if (Tfornec->isEditing() && !grava()) return;
    close();
}

void TForm_fornec::apaga()
{
    if (!linhaAtual() || Tfornec->isEditing()) return;
    bool permitido = core::VerificaAcesso(QLatin1String(a::FornecedoresApagar));
    // Some profiles name an extra permission for deleting suppliers, and the pointer is null where
    // none applies. It is asked for only once the general permission has been granted, and both
    // must hold.
    if (const char* acessoProprio = AjusteDosRegistros(m_perfil).acessoApagaFornecedor; permitido && acessoProprio)
        permitido = core::VerificaAcesso(QLatin1String(acessoProprio));
    if (!permitido) {
        ui::error(s("Usuário sem permissão para apagar fornecedor. Somente um diretor pode realizar esta operação embora não "
                    "seja recomendado que se apague um fornecedor"));
        return;
    }
    const ResultadoExclusaoFornec r = ExcluiFornecedor(core::database(), Tfornec->value(QStringLiteral("Codigo")).toString());
    // Both results can take the row out of the supplier list, so the search runs again; any other
    // result leaves the list alone.
    if (r == ResultadoExclusaoFornec::Apagado || r == ResultadoExclusaoFornec::MantidoComoCliente) pesquisaDeNovo({});
}

void TForm_fornec::trocaCodigo()
{
    if (!linhaAtual() || Tfornec->isEditing()) return;
    const auto novo = ui::prompts().input(QStringLiteral("Troca de código"), s("Novo Código"), QString());
    if (!novo) return;
    const QString antigo = Tfornec->value(QStringLiteral("Codigo")).toString();
    if (!TrocaCodigoFornecedor(core::database(), antigo, novo->trimmed())) return;
    // With F01 in the search box and a rename to F02, repeating the old search could miss the
    // supplier, so the box takes the new code. An empty box stays empty and the list keeps its
    // breadth.
    if (!pesquisa->proc->text().isEmpty()) pesquisa->proc->setText(novo->trimmed());
    pesquisaDeNovo(novo->trimmed());
}

void TForm_fornec::copiaCliente()
{
    if (Tfornec->isEditing()) return;
    if (!core::VerificaAcesso(QLatin1String(a::FornecedoresInserir))) return;
    if (!linhaAtual()) return;
    const QString codigo = Tfornec->value(QStringLiteral("Codigo")).toString();
    if (CopiaFornecedorParaCliente(core::database(), codigo, m_perfil)) pesquisaDeNovo(codigo);
}

void TForm_fornec::somenteFornecedor()
{
    if (Tfornec->isEditing()) return;
    if (!core::VerificaAcesso(QLatin1String(a::FornecedoresSomente))) return;
    if (!linhaAtual()) return;
    const QString codigo = Tfornec->value(QStringLiteral("Codigo")).toString();
    if (SomenteFornecedor(core::database(), codigo)) pesquisaDeNovo(codigo);
}

void TForm_fornec::abreGED()
{
    if (!linhaAtual()) return;
    const QString codigo = Tfornec->value(QStringLiteral("Codigo")).toString().trimmed();
    if (codigo.isEmpty()) return;
    ui_common::AbreGED(kTabelaGEDFornec, codigo);
    // Renews the document count on the button. The same call reloads the contacts and closes the
    // payables list.
    fornecedorAtualMudou();
}

void TForm_fornec::imprime()
{
    // An open list is enough for printing, even an empty one, whereas the export needs a current
    // row.
    if (!Tfornec->isActive()) return;
    auto rel = ListagemFornecedores(*Tfornec, ui_common::cabecalhoEmpresa());
    rel->setDuplex(chkFrenteVerso->isChecked());
    ui_common::ExibeRelatorio(*rel, s("Relatório de Fornecedores"));
}

void TForm_fornec::exportaExcel()
{
    if (!linhaAtual()) return;
    ui_common::ExportarInformaes1Click(pesquisa->GridFornec);
}

// "X" beside the record's unit: empties it and saves at once.
void TForm_fornec::limpaUnidade()
{
    if (!linhaAtual() && !Tfornec->isEditing()) return;
    if (Tfornec->value(QStringLiteral("Unidade")).toString().isEmpty()) return;
    // edit() goes through the beforeEdit hook, so a user without permission is stopped before the
    // unit changes. If an edit was already open, grava() below saves its other changes along with
    // the emptied unit.
    if (!Tfornec->isEditing()) Tfornec->edit();
    Tfornec->setValue(QStringLiteral("Unidade"), QVariant());
    grava();
}

void TForm_fornec::insereContato()
{
    // No supplier shown: the list opens empty so the save can explain.
    if (!qryContatos->isActive()) AbreContatosCliFor(qryContatos, {});
    if (qryContatos->isEditing()) return;
    qryContatos->append();
    // The field is looked up by object name within the window; if it is not found, the focus just
    // stays where it is.
    if (auto* e = findChild<QLineEdit*>(QStringLiteral("edtContatoDescricao"))) e->setFocus();
}

bool TForm_fornec::gravaContato()
{
    if (!qryContatos->isEditing()) return true;
    if (!core::SalvaDataSet(*qryContatos, QStringLiteral("Rirod_Contato_Cli"))) return false;
    // Read before the refresh, which closes and reopens the contacts and loses the cursor. While
    // the supplier itself is being edited the refresh returns early, and the list stays open as it
    // is.
    const QVariant id = qryContatos->value(QStringLiteral("I_Cod"));
    fornecedorAtualMudou();
    if (id.isValid()) qryContatos->locate(QStringLiteral("I_Cod"), id);
    return true;
}

void TForm_fornec::cancelaContato()
{
    if (qryContatos->isEditing()) qryContatos->cancel();
}

void TForm_fornec::apagaContato()
{
    if (!qryContatos->isActive() || qryContatos->isEmpty() || qryContatos->isEditing()) return;
    if (!ui::confirm(QStringLiteral("Apagar este contato?"))) return;
    core::ApagaDataSet(*qryContatos);
}

void TForm_fornec::procuraFinanceiro()
{
    if (!core::VerificaAcesso(QLatin1String(a::FornecedoresFinanceiro))) return;
    if (!linhaAtual()) return;
    const QString codigo = Tfornec->value(QStringLiteral("Codigo")).toString();
    if (codigo.isEmpty()) return;
    // The one place that opens the payables; the next change of supplier closes them again.
    AbreFinanceiroFornecedor(qryFinanceiro, codigo);
    PageControl1->setCurrentWidget(tbsFinanceiro);
}

// The payable of the current line in the payables and receivables screen,
// searched by its document type and number.
void TForm_fornec::abreNumero()
{
    if (!qryFinanceiro->isActive() || qryFinanceiro->isEmpty()) return;
    if (!core::VerificaAcesso(QLatin1String(a::FornecedoresAbreCpr))) return;
    const auto [tipo, numero] = DocumentoDoNumero(qryFinanceiro->value(QStringLiteral("Numero")).toString());
    ui_common::TelaCpr* tela = nullptr;
    // The screen is created by its registered name and handed back twice, as a widget to show and
    // as the interface to call. A null widget ends the action before either is used.
    QWidget* w = ui_common::createScreenWith(QStringLiteral("TForm_cpr"), nullptr, tela);
    if (!w) return;
    // The search is set up before show(), so the screen appears with the document already
    // requested.
    tela->IniciaPesquisa(QStringLiteral("P"), tipo, numero);
    w->show();
}

void TForm_fornec::closeEvent(QCloseEvent* event)
{
    // Closing the window discards pending edits, contacts first and then the supplier. The OK
    // button has already saved the supplier by the time its close() gets here, but a contact still
    // being edited is dropped on that path too.
    if (qryContatos->isEditing()) qryContatos->cancel();
    if (Tfornec->isEditing()) Tfornec->cancel();
    ui_common::GravaLayoutGrid(this, pesquisa->GridFornec);
    QWidget::closeEvent(event);
}

} // namespace lavrix::registries
