/*
 * Adapts the base registration form into a search-only screen whose result columns depend on the
 * web form tied to the movement code. A search validates the filters, finds the form, prepares and
 * opens the inherited query, and rebuilds the grid columns only when needed. The form name of the
 * last completed search is the state that decides this, so it is stored after everything else has
 * succeeded. Conversion errors leave the search by exception, and scope objects restore the grid
 * on the way out.
 */
#include "integrations/screens/tfrmlistaformularioweb.h"

#include "core/session.h"
#include "integrations/data/listaformulariowebdados.h"
#include "integrations/rules/listaformularioweb.h"
#include "platform/db/dberror.h"
#include "platform/ui/failure.h"
#include "platform/ui/handlerguard.h"
#include "platform/ui/prompt.h"
#include "platform/ui/tfrm_nfse_mensagem.h"
#include "ui_common/grids/bindgrid.h"
#include "ui_common/grids/grid.h"
#include "ui_common/grids/gridexport.h"
#include "ui_common/grids/gridlayout.h"
#include "ui_common/seletores.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

namespace lavrix::integrations {

namespace {

QString lfsU8(const char* t) { return QString::fromUtf8(t); }

// Keeps the grid frozen for a scope, whatever way the scope ends.
struct LfsGradeCongelada {
    // Borrowed, not owned: the widget must be non-null and outlive the guard. Qt does not count
    // these calls, so an inner guard on the same grid would unfreeze it before the outer one ends.
    QWidget* grade;
    explicit LfsGradeCongelada(QWidget* g) : grade(g) { grade->setUpdatesEnabled(false); }
    ~LfsGradeCongelada() { grade->setUpdatesEnabled(true); }
};

// The caption arrives already decoded, so callers with accents must pass it through lfsU8; the
// object name is expected to be plain Latin-1.
QPushButton* lfsBotao(QWidget* pai, const char* nome, const QString& texto)
{
    auto* b = new QPushButton(texto, pai);
    b->setObjectName(QString::fromLatin1(nome));
    b->setAutoDefault(false);
    return b;
}

QToolButton* lfsFerramenta(QWidget* pai, const char* nome, const QString& texto, const QString& dica)
{
    auto* b = new QToolButton(pai);
    b->setObjectName(QString::fromLatin1(nome));
    b->setText(texto);
    b->setToolTip(dica);
    return b;
}

// A date of a pair: "dd/mm/aaaa" typed in full, else the conversion error.
QDate lfsData(const QLineEdit* e)
{
    // The whole text must match and the day must exist, so "31/02/2024" is refused. An untouched
    // masked field yields "//", because Qt leaves the blanks out of text(), and is refused as
    // well.
    const QDate d = QDate::fromString(e->text(), QStringLiteral("dd/MM/yyyy"));
    if (!d.isValid()) throw ui::ErroConversao((QStringLiteral("'%1' não é uma data válida").arg(e->text())).toStdString());
    return d;
}

} // namespace

TfrmListaformularioWeb::TfrmListaformularioWeb(QWidget* parent) : TfrmCadastroPadraoCx(parent)
{
    setObjectName(QStringLiteral("frmListaformularioWeb"));
    Titulo = lfsU8("Lista de formulários web");

    // Only the search page: the data page and the record buttons are not used.
    pgcPadrao->removeTab(pgcPadrao->indexOf(tbsDados));
    // removeTab only detaches the page and does not delete it, so it is hidden explicitly. The
    // widget stays alive for base-class code that refers to it.
    tbsDados->hide();
    Panel9->hide();
    btnProcura->hide();
    pgcPadrao->setTabText(pgcPadrao->indexOf(tbsPesquisa), QStringLiteral("Pesquisa"));

    // The base form must leave this page without a layout of its own, since a widget accepts only
    // one.
    auto* pagina = new QHBoxLayout(tbsPesquisa);
    auto* form = new QFormLayout;
    pagina->addLayout(form, 1);
    edtCodMov = campoComPesquisa(form, "edtCodMov", lfsU8("Cód. Movimentação"), QStringLiteral("IniciaTipoMovFormWeb"));
    // The pale yellow marks the one field a search cannot do without; btnPesquisarClick stops when
    // it is blank.
    edtCodMov->setStyleSheet(QStringLiteral("QLineEdit { background-color: #ffffc0; }"));
    edtCliente = campoComPesquisa(form, "edtCliente", QStringLiteral("Cliente"), QStringLiteral("Iniciacli"));
    edtSetor = campoComPesquisa(form, "edtSetor", QStringLiteral("Setor de Custo"), QStringLiteral("IniciaSet"));
    edtUnidade = campoComPesquisa(form, "edtUnidade", QStringLiteral("Unidade"), QStringLiteral("IniciaUnidade"));
    edtEscritorio = campoComPesquisa(form, "edtEscritorio", lfsU8("Escritório Corresp."), QStringLiteral("IniciaAdv"));
    chkDataPrazo = periodo(form, "chkDataPrazo", QStringLiteral("Data Prazo"), edtPrazoInicio, edtPrazoFim,
                           "edtPrazoInicio", "edtPrazoFim", "btnLimpaPrazo");
    chkDataCumprimento = periodo(form, "chkDataCumprimento", QStringLiteral("Data Cumprimento"), edtCumprimentoInicio,
                                 edtCumprimentoFim, "edtCumprimentoInicio", "edtCumprimentoFim", "btnLimpaCumprimento");

    auto* botoes = new QVBoxLayout;
    btnPesquisar = lfsBotao(tbsPesquisa, "btnPesquisar", QStringLiteral("&Pesquisar"));
    btnLimpar = lfsBotao(tbsPesquisa, "btnLimpar", QStringLiteral("Limpar"));
    btnSair = lfsBotao(tbsPesquisa, "btnSair", QStringLiteral("Sair"));
    botoes->addWidget(btnPesquisar);
    botoes->addWidget(btnLimpar);
    botoes->addWidget(btnSair);
    botoes->addStretch();
    pagina->addLayout(botoes);
    pnlTopo->setFixedHeight(250);

    // The list in place of the base grid, with the export below it.
    grid->hide();
    grdLista = new ui_common::Grid(this);
    grdLista->setObjectName(QStringLiteral("grdLista"));
    // The new widgets are appended to the base form's own layout. The cast is unchecked, so that
    // layout has to remain a QVBoxLayout.
    auto* principal = static_cast<QVBoxLayout*>(layout());
    principal->addWidget(grdLista, 1);
    auto* rodape = new QHBoxLayout;
    btnExportar = lfsBotao(this, "btnExportar", QStringLiteral("Exportar para Excel"));
    rodape->addStretch();
    rodape->addWidget(btnExportar);
    principal->addLayout(rodape);

    ui::conecta(btnPesquisar, &QPushButton::clicked, this, [this] { btnPesquisarClick(); });
    ui::conecta(btnLimpar, &QPushButton::clicked, this, [this] { btnLimparClick(); });
    ui::conecta(btnSair, &QPushButton::clicked, this, [this] { close(); });
    ui::conecta(btnExportar, &QPushButton::clicked, this, [this] { btnExportarClick(); });
    // Called once all controls of this class exist and are connected, so nothing it reaches here
    // is still null.
    FormCreate();
    setWindowState(Qt::WindowMaximized);
}

TfrmListaformularioWeb::~TfrmListaformularioWeb() = default;

// Adds a row with a code field, a lookup button and a clear button, and returns the field for the
// caller to keep. The operation name selects which lookup opens.
QLineEdit* TfrmListaformularioWeb::campoComPesquisa(QFormLayout* form, const char* nome, const QString& rotulo,
                                                    const QString& operacao)
{
    auto* linha = new QWidget(tbsPesquisa);
    auto* h = new QHBoxLayout(linha);
    h->setContentsMargins(0, 0, 0, 0);
    auto* e = new QLineEdit(linha);
    e->setObjectName(QString::fromLatin1(nome));
    e->setMaximumWidth(180);
    // Drops the three-letter prefix to derive the button names: "edtCodMov" gives "CodMov", hence
    // "btnPesqCodMov" and "btnLimpaCodMov". A field name without such a prefix would lose real
    // letters.
    const QString base = QString::fromLatin1(nome).mid(3);
    QToolButton* pesquisa = lfsFerramenta(linha, ("btnPesq" + base).toLatin1().constData(), QStringLiteral("..."),
                                          QStringLiteral("Pesquisar"));
    QToolButton* limpa = lfsFerramenta(linha, ("btnLimpa" + base).toLatin1().constData(), QStringLiteral("X"),
                                       QStringLiteral("Limpar"));
    h->addWidget(e);
    h->addWidget(pesquisa);
    h->addWidget(limpa);
    h->addStretch();
    form->addRow(rotulo, linha);
    // The operation is captured by value because the parameter refers to a caller's temporary,
    // gone long before the first click.
    ui::conecta(pesquisa, &QToolButton::clicked, this, [e, operacao] {
        e->setText(ui_common::escolheCodigo(operacao, e->text().trimmed()));
    });
    ui::conecta(limpa, &QToolButton::clicked, this, [e] { e->clear(); });
    return e;
}

// Adds a row with a check and two date fields. The fields are handed back through the reference
// parameters, which are null until the assignments below.
QCheckBox* TfrmListaformularioWeb::periodo(QFormLayout* form, const char* nomeCheck, const QString& rotulo,
                                           QLineEdit*& inicio, QLineEdit*& fim, const char* nomeInicio,
                                           const char* nomeFim, const char* nomeLimpa)
{
    auto* linha = new QWidget(tbsPesquisa);
    auto* h = new QHBoxLayout(linha);
    h->setContentsMargins(0, 0, 0, 0);
    auto* chk = new QCheckBox(rotulo, linha);
    chk->setObjectName(QString::fromLatin1(nomeCheck));
    const auto data = [linha](const char* nome) {
        auto* e = new QLineEdit(linha);
        e->setObjectName(QString::fromLatin1(nome));
        e->setInputMask(QStringLiteral("99/99/9999;_"));
        e->setMaximumWidth(90);
        // Starts disabled to agree with the unticked check; from then on the toggled handler keeps
        // the two in step.
        e->setEnabled(false);
        return e;
    };
    inicio = data(nomeInicio);
    fim = data(nomeFim);
    QToolButton* limpa = lfsFerramenta(linha, nomeLimpa, QStringLiteral("X"), QStringLiteral("Limpar"));
    h->addWidget(chk);
    h->addWidget(new QLabel(lfsU8("Início"), linha));
    h->addWidget(inicio);
    h->addWidget(new QLabel(QStringLiteral("Fim"), linha));
    h->addWidget(fim);
    h->addWidget(limpa);
    h->addStretch();
    form->addRow(QString(), linha);
    // Local copies of the pointers for the handlers, which run after this call and its reference
    // parameters have ended.
    QLineEdit* i = inicio;
    QLineEdit* f = fim;
    ui::conecta(chk, &QCheckBox::toggled, this, [i, f](bool on) {
        i->setEnabled(on);
        f->setEnabled(on);
    });
    // Empties the dates but leaves the check as it is. While it stays ticked, both dates must be
    // typed again before a search can pass lfsData.
    ui::conecta(limpa, &QToolButton::clicked, this, [i, f] {
        i->clear();
        f->clear();
    });
    return chk;
}

void TfrmListaformularioWeb::btnPesquisarClick()
{
    // One ticked period is enough to skip the question. With none, the user has to accept a search
    // without date limits, and declining ends here with the old list intact.
    if (!chkDataPrazo->isChecked() && !chkDataCumprimento->isChecked()
        && !ui::confirm(textoListaSemPeriodo(), QStringLiteral("Confirma")))
        return;
    // Holds back repainting while columns are removed and added. The guard also covers the early
    // return below and any exception from the dates or the database.
    const LfsGradeCongelada congelada(grdLista);
    if (edtCodMov->text().trimmed().isEmpty()) {
        ui::warning(textoListaCodMovObrigatorio());
        edtCodMov->setFocus();
        return;
    }
    db::Database db = core::database();
    FiltroListaFormularioWeb filtro;
    filtro.codMov = edtCodMov->text().trimmed();
    filtro.cliente = edtCliente->text();
    filtro.setor = edtSetor->text();
    filtro.unidade = edtUnidade->text();
    filtro.escritorio = edtEscritorio->text();
    // An unticked period leaves its filter unset, whatever its fields hold. A bad date throws
    // here, before the query is touched, so the list on screen stays.
    if (chkDataPrazo->isChecked()) filtro.dataPrazo = std::pair{lfsData(edtPrazoInicio), lfsData(edtPrazoFim)};
    if (chkDataCumprimento->isChecked())
        filtro.dataCumprimento = std::pair{lfsData(edtCumprimentoInicio), lfsData(edtCumprimentoFim)};

    const QString formulario = formularioDoCodMov(db, filtro.codMov);
    const QList<ColunaLista> colunas = preparaListaFormularioWeb(*qryPadrao, db, filtro, formulario);
    // Compares with the form of the previous completed search, so it must run before m_formulario
    // is overwritten. The separate flag identifies the first search, when m_formulario is merely
    // empty.
    const bool refaz = refazColunasLista(!m_pesquisou, m_formulario, formulario);
    // Opened on every search, even when the columns are kept. If it throws, m_formulario still
    // names the form whose columns the grid shows, and the next comparison remains right.
    qryPadrao->open();
    if (refaz) {
        // The old model is remembered now but released only after bindGrid has attached the new
        // one, so the grid never points at a deleted model. Columns are removed from the last
        // backwards until none is left.
        QAbstractItemModel* anterior = grdLista->sourceModel();
        while (grdLista->columnCount() > 0) grdLista->removeColumn(grdLista->columnCount() - 1);
        QList<ui_common::ColunaGrid> campos;
        for (const ColunaLista& c : colunas) campos << ui_common::ColunaGrid{c.campo, c.titulo, c.largura};
        ui_common::bindGrid(grdLista, qryPadrao, campos);
        if (anterior) anterior->deleteLater();
        ui_common::ConfiguraGrid(grdLista);
        grdLista->setCellSelect(false);
        // Restored after the new columns exist, and only on a rebuild. A repeated search that
        // keeps its columns therefore also keeps the arrangement on screen.
        ui_common::RestauraLayoutGrid(this, grdLista);
    }
    // Reached only when the search went through. If a search for form A succeeds and one for form
    // B fails on opening, A stays recorded.
    m_pesquisou = true;
    m_formulario = formulario;
}

void TfrmListaformularioWeb::btnLimparClick()
{
    // Clears texts only: the period checks, the listed rows and the remembered form are untouched.
    // A period left ticked needs new dates before the next search.
    for (QLineEdit* e : {edtCodMov, edtCliente, edtSetor, edtUnidade, edtEscritorio, edtPrazoInicio, edtPrazoFim,
                         edtCumprimentoInicio, edtCumprimentoFim})
        e->clear();
}

void TfrmListaformularioWeb::btnExportarClick()
{
    ui::MostraMensagem(QStringLiteral("Aguarde, exportando os registros..."), 99);
    // Closes the waiting message however the export ends, including by exception. Locals are
    // destroyed in reverse order, so the grid below is unfrozen first and the message closes
    // afterwards.
    struct Retoma {
        ~Retoma() { ui::FechaMensagem(); }
    } retoma;
    const LfsGradeCongelada congelada(grdLista);
    ui_common::ExportaCxGrid(grdLista);
}

} // namespace lavrix::integrations
