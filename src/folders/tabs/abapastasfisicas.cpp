#include "folders/tabs/abapastasfisicas.h"

#include "core/access/accesscodes.h"
#include "core/routines/safesave.h"
#include "core/services/segurancaregistro.h"
#include "folders/record/contextopasta.h"
#include "folders/record/tpastas.h"
#include "folders/screen/botoespainelaba.h"
#include "folders/tabs/abrelistapasta.h"
#include "folders/tabs/pastasfisicas.h"
#include "platform/dataset/fieldlink.h"
#include "platform/db/dberror.h"
#include "platform/ui/failure.h"
#include "platform/ui/handlerguard.h"
#include "platform/ui/prompt.h"
#include "ui_common/acesso.h"
#include "ui_common/grids/bindgrid.h"
#include "ui_common/grids/grid.h"
#include "ui_common/regrastela.h"
#include "ui_common/screenregistry.h"
#include "ui_common/telarelproc.h"
#include "platform/text/texthelpers.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace lavrix::folders {

namespace {

using ::lavrix::text::s;
using ::lavrix::text::texto;

const char* const kAbaAbapastasfisicas = "Pastas Físicas";
const char* const kJaExiste = "Já existe uma pasta física cadastrada com mesmo código e volume.";


QDateTimeEdit* caixaDataAbapastasfisicas(QWidget* pai, const char* nome)
{
    auto* d = new QDateTimeEdit(pai);
    d->setObjectName(QString::fromLatin1(nome));
    d->setCalendarPopup(true);
    d->setDisplayFormat(s("dd/MM/yyyy"));
    return d;
}

QDateTime dataDe(const QVariant& v) { return v.isNull() ? QDateTime() : v.toDateTime(); }

// The loan as the record holds it now (atual) or as it was read.
Emprestimo emprestimoDe(const db::RecordSet& rs, bool lido)
{
    const auto v = [&](const char* campo) {
        const db::Field& f = rs.fieldByName(s(campo));
        return lido ? f.oldValue() : f.value();
    };
    Emprestimo e;
    e.id = v("ident_PFEmp");
    e.pasta = texto(v("codigo_comp"));
    e.codigo = texto(v("codigo"));
    e.volume = texto(v("volume"));
    e.pessoal = texto(v("pessoal")).trimmed();
    const QVariant qtd = v("qtd_volumes");
    e.qtdVolumes = qtd.isNull() || qtd.toString().trimmed().isEmpty() ? QVariant() : QVariant(qtd.toInt());
    e.retirada = dataDe(v("data_retirada"));
    e.devolucao = dataDe(v("data_devolucao"));
    return e;
}


} // namespace

AbaPastasFisicas::AbaPastasFisicas(ContextoPasta& tela, QObject* parent) : QObject(parent), m_tela(tela)
{
    db::Database db = tela.pastas().database();
    m_advogados.setDatabase(db);
    m_advogados.setSql(s("SELECT Nome FROM Rirod_Advogado WHERE Nome IS NOT NULL ORDER BY Nome"));
    m_advogados.setReadOnly(true);
    try {
        m_advogados.open();
    } catch (const std::exception&) {
        // without the lawyer registry the borrower list stays empty
    }

    m_pf.setDatabase(db);
    m_pf.setSql(s("SELECT * FROM rirod_pasta_fisica WHERE codigo_comp = :pasta ORDER BY texto, ident"));
    m_pf.setUpdateTable(s("rirod_pasta_fisica"), {s("ident")});
    m_pf.setAutoEdit(true);
    m_pf.addField(s("status"), db::ColumnType::Boolean).setDisplayLabel(s("Ativo"));
    m_pf.addField(s("tipo_morto"), db::ColumnType::Integer);
    m_pf.addField(s("dt_cadastro"), db::ColumnType::DateTime).setDisplayFormat(s("dd/MM/yyyy"));
    m_pf.onNewRecord = [this](db::RecordSet& ds) {
        ds.setValue(s("codigo_comp"), m_tela.pastaAtual());
        ds.setValue(s("status"), true);
        ds.setValue(s("dt_cadastro"), QDateTime::currentDateTime());
        for (const char* c : {"volume", "texto", "local"}) ds.setValue(s(c), QStringLiteral(""));
    };
    m_pf.beforePost = [this](db::RecordSet& ds) { antesGravarPasta(ds); };
    m_pf.afterScroll = [this](db::RecordSet&) {
        if (!m_pf.isEditing()) abreEmprestimos();
        estadoPastas();
    };
    connect(&m_pf, &db::RecordSet::stateChanged, this, [this](db::DataSetState) { estadoPastas(); });
    connect(&m_pf, &db::RecordSet::rowsReset, this, [this] { estadoPastas(); });
    connect(&m_pf, &db::RecordSet::fieldChanged, this, [this](db::Field*) { estadoPastas(); });

    m_emp.setDatabase(db);
    m_emp.setSql(s("SELECT * FROM Rirod_pasta_fisica_emp WHERE codigo_comp = :pasta AND codigo = :codigo AND "
                   "volume = :volume ORDER BY pessoal, ident_PFEmp"));
    m_emp.setUpdateTable(s("Rirod_pasta_fisica_emp"), {s("ident_PFEmp")});
    m_emp.setAutoEdit(true);
    m_emp.addField(s("data_retirada"), db::ColumnType::DateTime).setDisplayFormat(s("dd/MM/yyyy"));
    m_emp.addField(s("data_devolucao"), db::ColumnType::DateTime).setDisplayFormat(s("dd/MM/yyyy"));
    m_emp.addField(s("qtd_volumes"), db::ColumnType::Integer);
    m_emp.onNewRecord = [this](db::RecordSet& ds) {
        for (const char* c : {"codigo_comp", "codigo", "volume"}) ds.setValue(s(c), m_pf.value(s(c)));
    };
    connect(&m_emp, &db::RecordSet::stateChanged, this, [this](db::DataSetState) { estadoEmprestimos(); });
    connect(&m_emp, &db::RecordSet::rowsReset, this, [this] { estadoEmprestimos(); });

    if (QWidget* pagina = tela.paginaAba(s(kAbaAbapastasfisicas))) monta(pagina);
    tela.registraRamoAba(s(kAbaAbapastasfisicas), [this](const QString& p) { return carrega(p); });
    tela.registraEdicaoAba(s(kAbaAbapastasfisicas), [this] { return m_pf.isEditing() || m_emp.isEditing(); });
    estadoPastas();
}

// ------------------------------------------------------------------ layout

void AbaPastasFisicas::monta(QWidget* pagina)
{
    auto* v = qobject_cast<QVBoxLayout*>(pagina->layout());
    if (!v) v = new QVBoxLayout(pagina);
    pgcPastaFisica = new QTabWidget(pagina);
    pgcPastaFisica->setObjectName(s("pgcPastaFisica"));
    pgcPastaFisica->setTabPosition(QTabWidget::South);
    pgcPastaFisica->addTab(montaPastas(pgcPastaFisica), s("Pastas Físicas"));
    pgcPastaFisica->addTab(montaControle(pgcPastaFisica), s("Controle"));
    v->addWidget(pgcPastaFisica, 1);
}

QWidget* AbaPastasFisicas::montaPastas(QWidget* pai)
{
    auto* w = new QWidget(pai);
    w->setObjectName(s("tsPastaFisica"));
    auto* v = new QVBoxLayout(w);
    grdPastasFisicas = new ui_common::Grid(w);
    grdPastasFisicas->setObjectName(s("grdPastasFisicas"));
    ui_common::bindGrid(grdPastasFisicas, &m_pf,
                        {{s("codigo"), s("Código"), 140},
                         {s("volume"), s("Volume"), 70},
                         {s("texto"), s("Tipo"), 200},
                         {s("local"), s("Local"), 200},
                         {s("status"), s("Ativo"), 50},
                         {s("dt_cadastro"), s("Data"), 90}});
    grdPastasFisicas->setStateProvider([this] { return m_pf.state(); });
    v->addWidget(grdPastasFisicas, 1);

    auto* campos = new QWidget(w);
    campos->setObjectName(s("pnlPastaFisica"));
    auto* g = new QGridLayout(campos);
    g->setContentsMargins(0, 0, 0, 0);
    const auto rotulo = [&](const char* t, int linha, int coluna) { g->addWidget(new QLabel(s(t), campos), linha, coluna); };
    const auto edicao = [&](const char* nome, const char* campo) {
        auto* e = new QLineEdit(campos);
        e->setObjectName(QString::fromLatin1(nome));
        db::bindEdit(e, &m_pf, s(campo));
        return e;
    };
    rotulo("Código:", 0, 0);
    edtCodigoPF = edicao("edtCodigoPF", "codigo");
    edtCodigoPF->setMaxLength(50);
    g->addWidget(edtCodigoPF, 0, 1);
    rotulo("Volume:", 0, 2);
    edtVolumePF = edicao("edtVolumePF", "volume");
    edtVolumePF->setMaxLength(10);
    g->addWidget(edtVolumePF, 0, 3);
    rotulo("Data:", 0, 4);
    auto* data = caixaDataAbapastasfisicas(campos, "dtpCadastroPF");
    db::bindDateEdit(data, &m_pf, s("dt_cadastro"));
    g->addWidget(data, 0, 5);
    rotulo("Tipo:", 1, 0);
    auto* tipo = edicao("edtTipoPF", "texto");
    tipo->setMaxLength(250);
    g->addWidget(tipo, 1, 1, 1, 3);
    auto* ativo = new QCheckBox(s("Ativo"), campos);
    ativo->setObjectName(s("chkAtivoPF"));
    db::bindCheckBox(ativo, &m_pf, s("status"));
    g->addWidget(ativo, 1, 4);
    rotulo("Local:", 2, 0);
    auto* local = edicao("edtLocalPF", "local");
    local->setMaxLength(250);
    g->addWidget(local, 2, 1, 1, 3);
    lblArqMorto = new QLabel(s("Arq. Morto"), campos);
    lblArqMorto->setObjectName(s("lblArqMorto"));
    g->addWidget(lblArqMorto, 2, 4);
    cbxArqMorto = new QComboBox(campos);
    cbxArqMorto->setObjectName(s("cbxArqMorto"));
    cbxArqMorto->addItem(s("Externo"), 0);
    cbxArqMorto->addItem(s("Secretaria"), 1);
    db::bindComboBox(cbxArqMorto, &m_pf, s("tipo_morto"));
    g->addWidget(cbxArqMorto, 2, 5);
    g->setColumnStretch(1, 2);
    g->setColumnStretch(3, 1);
    v->addWidget(campos);

    auto* linha = new QHBoxLayout;
    btnInserirPF = BotaoNaLinha(linha, w, "btnInserirPF", "Inserir");
    btnGravarPF = BotaoNaLinha(linha, w, "btnGravarPF", "Gravar");
    btnCancelarPF = BotaoNaLinha(linha, w, "btnCancelarPF", "Cancelar");
    btnApagarPF = BotaoNaLinha(linha, w, "btnApagarPF", "Apagar");
    linha->addSpacing(16);
    btnImprimirPasta = BotaoNaLinha(linha, w, "btnImprimirPasta", "Imprimir pasta");
    btnImprimirSelecao = BotaoNaLinha(linha, w, "btnImprimirSelecao", "Imprimir Seleção");
    chkExibirVolume = new QCheckBox(s("Exibir volume"), w);
    chkExibirVolume->setObjectName(s("chkExibirVolume"));
    chkExibirVolume->setChecked(true);
    linha->addWidget(chkExibirVolume);
    linha->addStretch(1);
    v->addLayout(linha);

    ui::conecta(btnInserirPF, &QPushButton::clicked, this, [this] { btnInserirPFClick(); });
    ui::conecta(btnGravarPF, &QPushButton::clicked, this, [this] { btnGravarPFClick(); });
    ui::conecta(btnCancelarPF, &QPushButton::clicked, this, [this] { btnCancelarPFClick(); });
    ui::conecta(btnApagarPF, &QPushButton::clicked, this, [this] { btnApagarPFClick(); });
    ui::conecta(btnImprimirPasta, &QPushButton::clicked, this, [this] { btnImprimirPastaClick(); });
    ui::conecta(btnImprimirSelecao, &QPushButton::clicked, this, [this] { btnImprimirSelecaoClick(); });
    return w;
}

QWidget* AbaPastasFisicas::montaControle(QWidget* pai)
{
    auto* w = new QWidget(pai);
    w->setObjectName(s("tsControlePF"));
    auto* v = new QVBoxLayout(w);
    grdEmprestimos = new ui_common::Grid(w);
    grdEmprestimos->setObjectName(s("grdEmprestimos"));
    ui_common::bindGrid(grdEmprestimos, &m_emp,
                        {{s("pessoal"), s("Pessoa"), 250},
                         {s("qtd_volumes"), s("Qtd. Volumes"), 90},
                         {s("data_retirada"), s("Retirada"), 100},
                         {s("data_devolucao"), s("Devolução"), 100}});
    grdEmprestimos->setStateProvider([this] { return m_emp.state(); });
    v->addWidget(grdEmprestimos, 1);

    pnlEmprestimo = new QWidget(w);
    pnlEmprestimo->setObjectName(s("pnlEmprestimo"));
    auto* g = new QGridLayout(pnlEmprestimo);
    g->setContentsMargins(0, 0, 0, 0);
    g->addWidget(new QLabel(s("Pessoa"), pnlEmprestimo), 0, 0);
    cbxPessoal = new QComboBox(pnlEmprestimo);
    cbxPessoal->setObjectName(s("cbxPessoal"));
    cbxPessoal->setMinimumWidth(260);
    for (int r = 0; m_advogados.isActive() && r < m_advogados.recordCount(); ++r)
        cbxPessoal->addItem(texto(m_advogados.valueAt(r, s("Nome"))));
    db::bindComboBox(cbxPessoal, &m_emp, s("pessoal"));
    g->addWidget(cbxPessoal, 0, 1, 1, 3);
    g->addWidget(new QLabel(s("Qtd. Volumes"), pnlEmprestimo), 0, 4);
    edtQtdVolumes = new QLineEdit(pnlEmprestimo);
    edtQtdVolumes->setObjectName(s("edtQtdVolumes"));
    edtQtdVolumes->setMaximumWidth(80);
    ui_common::defineTag(edtQtdVolumes, 549);
    db::bindEdit(edtQtdVolumes, &m_emp, s("qtd_volumes"));
    g->addWidget(edtQtdVolumes, 0, 5);
    g->addWidget(new QLabel(s("Retirada"), pnlEmprestimo), 1, 0);
    edtRetirada = caixaDataAbapastasfisicas(pnlEmprestimo, "edtRetirada");
    db::bindDateEdit(edtRetirada, &m_emp, s("data_retirada"));
    g->addWidget(edtRetirada, 1, 1);
    g->addWidget(new QLabel(s("Devolução"), pnlEmprestimo), 1, 2);
    edtDevolucao = caixaDataAbapastasfisicas(pnlEmprestimo, "edtDevolucao");
    db::bindDateEdit(edtDevolucao, &m_emp, s("data_devolucao"));
    g->addWidget(edtDevolucao, 1, 3);
    chkTodasPastas = new QCheckBox(s("Realizar operação para todas as pastas físicas"), pnlEmprestimo);
    chkTodasPastas->setObjectName(s("chkTodasPastas"));
    g->addWidget(chkTodasPastas, 2, 0, 1, 6);
    g->setColumnStretch(6, 1);
    v->addWidget(pnlEmprestimo);

    auto* linha = new QHBoxLayout;
    btnInserirEmp = BotaoNaLinha(linha, w, "btnInserirEmp", "Inserir");
    btnGravarEmp = BotaoNaLinha(linha, w, "btnGravarEmp", "Gravar");
    btnCancelaEmp = BotaoNaLinha(linha, w, "btnCancelaEmp", "Cancela");
    btnApagarEmp = BotaoNaLinha(linha, w, "btnApagarEmp", "Apagar");
    linha->addStretch(1);
    v->addLayout(linha);
    ui::conecta(btnInserirEmp, &QPushButton::clicked, this, [this] { btnInserirEmpClick(); });
    ui::conecta(btnGravarEmp, &QPushButton::clicked, this, [this] { btnGravarEmpClick(); });
    ui::conecta(btnCancelaEmp, &QPushButton::clicked, this, [this] { btnCancelaEmpClick(); });
    ui::conecta(btnApagarEmp, &QPushButton::clicked, this, [this] { btnApagarEmpClick(); });
    return w;
}

// ------------------------------------------------------------------ loading and states

bool AbaPastasFisicas::carrega(const QString& pasta)
{
    if (pasta.isEmpty()) return true;
    if (m_pf.isEditing() && m_pasta == pasta) return true;
    if (m_emp.isEditing()) m_emp.cancel();
    AbreListaPasta(m_pf, m_pasta, pasta, s("ident"));
    abreEmprestimos();
    estadoPastas();
    return true;
}

void AbaPastasFisicas::abreEmprestimos()
{
    if (m_emp.isEditing()) return;
    if (!m_pf.isActive() || m_pf.isEmpty()) {
        if (m_emp.isActive()) m_emp.close();
        estadoEmprestimos();
        return;
    }
    const QString pasta = texto(m_pf.value(s("codigo_comp")));
    const QString codigo = texto(m_pf.value(s("codigo")));
    const QString volume = texto(m_pf.value(s("volume")));
    if (m_emp.isActive() && m_emp.param(s("pasta")).toString() == pasta && m_emp.param(s("codigo")).toString() == codigo &&
        m_emp.param(s("volume")).toString() == volume) {
        m_emp.refresh();
    } else {
        if (m_emp.isActive()) m_emp.close();
        m_emp.setParam(s("pasta"), pasta);
        m_emp.setParam(s("codigo"), codigo);
        m_emp.setParam(s("volume"), volume);
        m_emp.open();
        if (db::Field* f = m_emp.findField(s("ident_PFEmp"))) f->setAutoIncrement(true);
    }
    estadoEmprestimos();
}

void AbaPastasFisicas::estadoPastas()
{
    if (!btnInserirPF) return;
    const bool editando = m_pf.isEditing();
    const bool comLinha = m_pf.isActive() && !m_pf.isEmpty();
    btnInserirPF->setEnabled(!editando);
    btnApagarPF->setEnabled(!editando && comLinha);
    btnGravarPF->setEnabled(editando);
    btnCancelarPF->setEnabled(editando);
    // The dead-archive box belongs to an inactive physical folder only.
    const bool morto = comLinha && !m_pf.fieldByName(s("status")).asBool();
    lblArqMorto->setVisible(morto);
    cbxArqMorto->setVisible(morto);
    estadoEmprestimos();
}

void AbaPastasFisicas::estadoEmprestimos()
{
    if (!btnInserirEmp) return;
    const bool editando = m_emp.isEditing();
    const bool comPasta = m_pf.isActive() && !m_pf.isEmpty() && !m_pf.isEditing();
    btnInserirEmp->setEnabled(!editando && comPasta);
    btnApagarEmp->setEnabled(!editando && m_emp.isActive() && !m_emp.isEmpty());
    btnGravarEmp->setEnabled(editando);
    btnCancelaEmp->setEnabled(editando);
    if (!editando) grdEmprestimos->setEnabled(true);
}

bool AbaPastasFisicas::pastaCarregada()
{
    if (!m_tela.pastaAtual().isEmpty()) return true;
    ui::warning(s("Favor selecionar uma pasta!"));
    return false;
}

// ------------------------------------------------------------------ physical folders

void AbaPastasFisicas::antesGravarPasta(db::RecordSet& ds)
{
    const QString pasta = texto(ds.value(s("codigo_comp")));
    if (!core::PodeMovimentarPasta(pasta, true)) throw ui::Abort();
    db::Database db = ds.database();
    if (ds.state() == db::DataSetState::Insert &&
        ExistePastaFisica(db, pasta, texto(ds.value(s("codigo"))), texto(ds.value(s("volume"))))) {
        ui::error(s(kJaExiste));
        throw ui::Abort();
    }
}

void AbaPastasFisicas::btnInserirPFClick()
{
    if (!ui_common::acessoPermitido(QString::fromLatin1(core::access::PastaFisica), true)) return;
    if (!pastaCarregada()) return;
    const QString pasta = m_tela.pastaAtual();
    if (!m_pf.isActive() || m_pasta != pasta) carrega(pasta);
    if (m_emp.isEditing()) m_emp.cancel();
    m_pf.append();
    m_pf.setValue(s("codigo"), pasta);
    if (edtCodigoPF) edtCodigoPF->setFocus();
}

void AbaPastasFisicas::btnGravarPFClick()
{
    if (!ui_common::acessoPermitido(QString::fromLatin1(core::access::PastaFisica), true)) return;
    if (!m_pf.isEditing()) return;
    // Two users inserting the same code and volume at once: the unique index
    // refuses the second with the same message.
    const auto trataErro = [](const std::exception& e) {
        const auto* erro = dynamic_cast<const db::DbError*>(&e);
        if (erro && erro->kind() == db::ErrorKind::UniqueViolation) {
            ui::error(s(kJaExiste));
            return;
        }
        ui::reportException(nullptr, e);
    };
    if (!core::SalvaDataSet(m_pf, s("rirod_pasta_fisica"), true, trataErro)) return;
    m_pf.refresh();
    abreEmprestimos();
}

void AbaPastasFisicas::btnCancelarPFClick()
{
    if (m_pf.isEditing()) m_pf.cancel();
    abreEmprestimos();
}

void AbaPastasFisicas::btnApagarPFClick()
{
    if (!ui_common::acessoPermitido(QString::fromLatin1(core::access::PastaFisicaApagar), true)) return;
    if (!m_pf.isActive() || m_pf.isEmpty() || m_pf.isEditing()) return;
    if (!core::PodeMovimentarPasta(texto(m_pf.value(s("codigo_comp"))), true)) return;
    if (!ui::confirm(s("Apagar este Registro?"))) return;
    core::ApagaDataSet(m_pf);
    abreEmprestimos();
}

void AbaPastasFisicas::btnImprimirPastaClick()
{
    if (!ui_common::acessoPermitido(QString::fromLatin1(core::access::PastaImprimir), true)) return;
    if (m_tela.pastaAtual().isEmpty()) return;
    if (!m_pf.isActive() || m_pf.isEmpty()) {
        ui::information(s("Nenhuma pasta a imprimir."));
        return;
    }
    ui_common::TelaRelProc* relatorio = nullptr;
    if (QWidget* w = ui_common::createScreenWith(s("TRel_Proc"), pgcPastaFisica, relatorio)) {
        relatorio->etiqueta(texto(m_pf.value(s("ident"))), chkExibirVolume->isChecked());
        ui_common::showModal(w);
    }
}

void AbaPastasFisicas::btnImprimirSelecaoClick()
{
    if (!ui_common::acessoPermitido(QString::fromLatin1(core::access::PastaImprimir), true)) return;
    if (m_tela.pastaAtual().isEmpty()) return;
    QStringList codigos;
    for (const QString& c : pastasSelecionadas ? pastasSelecionadas() : QStringList()) codigos << c;
    if (codigos.isEmpty()) {
        ui::information(s("Nenhum registro selecionado."));
        return;
    }
    ui_common::TelaRelProc* relatorio = nullptr;
    if (QWidget* w = ui_common::createScreenWith(s("TRel_Proc"), pgcPastaFisica, relatorio)) {
        relatorio->etiquetaSelecao(chkExibirVolume->isChecked(), codigos);
        ui_common::showModal(w);
    }
}

// ------------------------------------------------------------------ loans

void AbaPastasFisicas::btnInserirEmpClick()
{
    if (!ui_common::acessoPermitido(QString::fromLatin1(core::access::PastaFisica), true)) return;
    if (!m_pf.isActive() || m_pf.isEmpty() || m_pf.isEditing() || m_emp.isEditing()) return;
    if (!m_emp.isActive()) abreEmprestimos();
    grdEmprestimos->setEnabled(false);
    m_emp.append();
    cbxPessoal->setFocus();
}

void AbaPastasFisicas::btnGravarEmpClick()
{
    if (!ui_common::acessoPermitido(QString::fromLatin1(core::access::PastaFisica), true)) return;
    if (!m_emp.isEditing()) return;
    // The lent flag is written on the folder row: not while the folder
    // itself has unsaved changes.
    if (!m_tela.VerificaPastaEmEdicao()) return;
    const Emprestimo e = emprestimoDe(m_emp, false);
    if (!core::PodeMovimentarPasta(e.pasta, true)) return;
    if (pnlEmprestimo && !ui_common::VerificaCamposObrigatorios(pnlEmprestimo, &m_emp, s("Pastas Fisicas"))) return;
    const RecusaEmprestimo recusa = VerificaEmprestimo(e);
    if (!recusa.vazia()) {
        ui::warning(recusa.mensagem);
        for (QWidget* w : QList<QWidget*>{cbxPessoal, edtQtdVolumes, edtRetirada, edtDevolucao})
            if (const db::FieldLink* l = db::FieldLink::of(w); l && l->fieldName() == recusa.campo) w->setFocus();
        return;
    }
    const bool inserindo = m_emp.state() == db::DataSetState::Insert;
    const Emprestimo lido = emprestimoDe(m_emp, true);
    db::Database db = m_emp.database();
    try {
        GravaEmprestimo(db, e, inserindo ? nullptr : &lido, chkTodasPastas->isChecked());
    } catch (const EmprestimoAlterado&) {
        ui::warning(EmprestimoAlterado::texto());
        return;
    }
    m_pessoaLembrada = e.pessoal;
    m_emp.cancel();
    grdEmprestimos->setEnabled(true);
    // The folder record shows the lent flag as stored.
    Tpastas& pastas = m_tela.pastas();
    if (pastas.isActive() && !pastas.isEditing()) {
        const QString pasta = m_tela.pastaAtual();
        pastas.refresh();
        pastas.locate(s("Codigo_Comp"), pasta);
    }
    abreEmprestimos();
    if (m_emp.isActive()) m_emp.locate(s("pessoal"), m_pessoaLembrada);
}

void AbaPastasFisicas::btnCancelaEmpClick()
{
    if (m_emp.isEditing()) m_emp.cancel();
    grdEmprestimos->setEnabled(true);
}

void AbaPastasFisicas::btnApagarEmpClick()
{
    if (!ui_common::acessoPermitido(QString::fromLatin1(core::access::PastaFisicaApagar), true)) return;
    if (!m_emp.isActive() || m_emp.isEmpty() || m_emp.isEditing()) return;
    if (!ui::confirm(s("Apagar este Registro?"))) return;
    core::ApagaDataSet(m_emp);
    abreEmprestimos();
}

} // namespace lavrix::folders
