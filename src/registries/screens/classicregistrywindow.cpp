/*
 * Builds and runs a registry dialog around one record set, qry. The constructor lays out buttons,
 * search area and result view from the Config; the helpers then record search inputs and columns
 * in lists, and inicia() turns those into a bound view and, unless opening waits for the show, a
 * first search. After that pesquisa() rebuilds the SQL from the inputs, edits reach qry through
 * the grid model or the data controls, and grava() writes them in a transaction while callbacks on
 * qry validate and rename codes. State changes of qry refresh the buttons, and codigoLembrado
 * carries the old code from the start of an edit to its save.
 */
#include "registries/screens/classicregistrywindow.h"

#include "core/datamodule/tdatam_ger.h"
#include "core/routines/personalizatela.h"
#include "core/routines/safesave.h"
#include "core/routines/trocacodigo.h"
#include "core/session.h"
#include "platform/dataset/fieldlink.h"
#include "platform/db/sqlcondition.h"
#include "platform/ui/failure.h"
#include "platform/ui/handlerguard.h"
#include "platform/ui/prompt.h"
#include "registries/rules/consistegrupo.h"
#include "ui_common/cadastro/botoesregistro.h"
#include "ui_common/grids/bindgrid.h"
#include "ui_common/grids/codetreemodel.h"
#include "ui_common/grids/gridlayout.h"
#include "ui_common/regrastela.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

namespace lavrix::registries {

GradeDadosModel::GradeDadosModel(db::RecordSet* rs, QObject* parent) : db::RecordSetModel(rs, parent) {}

// Adds the editable flag to what the base model allows. The record set must be open and modifiable
// and the field must be a writable data field; colunaEditavel is asked last, so it can narrow
// these conditions but not widen them.
Qt::ItemFlags GradeDadosModel::flags(const QModelIndex& index) const
{
    Qt::ItemFlags f = db::RecordSetModel::flags(index);
    db::Field* campo = fieldAt(index.column());
    db::RecordSet* rs = recordSet();
    if (!campo || !rs || !rs->isActive() || !rs->canModify() || !campo->isData() || campo->isReadOnly()) return f;
    if (colunaEditavel && !colunaEditavel(campo->name())) return f;
    return f | Qt::ItemIsEditable;
}

// Writes a typed value into the record set, not into the model. setData() repeats the flags() test
// itself, so a caller that bypasses the view's editor is held to the same column rules.
bool GradeDadosModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (role != Qt::EditRole || !(flags(index) & Qt::ItemIsEditable)) return false;
    db::RecordSet* rs = recordSet();
    db::Field* campo = fieldAt(index.column());
    // A field's value belongs to the current row, so the record set has to stand on the edited row
    // before the comparison and the write below; otherwise both would touch another record.
    if (index.row() != rs->row()) rs->setRow(index.row());
    // An unchanged value counts as accepted but does not start an edit, so opening a cell and
    // leaving it does not by itself create a pending change.
    if (db::sameValue(campo->value(), value)) return true;
    if (!rs->isEditing()) rs->edit();
    campo->setValue(value);
    emit dataChanged(index, index);
    return true;
}

// Creates the widgets and hooks the callbacks of qry, but does not bind the result view or open
// the query: the columns and search inputs come later from the derived constructor, which has to
// end with inicia().
ClassicRegistryWindow::ClassicRegistryWindow(const Config& config, QWidget* parent) : QDialog(parent), m_cfg(config)
{
    setObjectName(m_cfg.objectName);
    setWindowTitle(m_cfg.titulo);
    resize(820, 560);

    qry = new db::RecordSet(this);
    qry->setObjectName(QStringLiteral("qryCadastro"));
    qry->setDatabase(core::database());
    qry->setUpdateTable(m_cfg.tabela, m_cfg.chave);

    auto* raiz = new QHBoxLayout(this);
    auto* esquerda = new QVBoxLayout;
    raiz->addLayout(esquerda, 1);
    colunaBotoes = new QVBoxLayout;
    raiz->addLayout(colunaBotoes);

    // This member has no initializer in the class, and insere(), showEvent() and other code rely
    // on null meaning that there are no tabs.
    pgcPrincipal = nullptr;
    if (m_cfg.pesquisa == AreaPesquisa::Aba || !m_cfg.abaDados.isEmpty()) {
        pgcPrincipal = new QTabWidget(this);
        pgcPrincipal->setObjectName(QStringLiteral("pgcPrincipal"));
        esquerda->addWidget(pgcPrincipal);
    }
    QWidget* areaPesquisa = nullptr;
    if (m_cfg.pesquisa == AreaPesquisa::Aba) {
        tsPesquisa = new QWidget;
        tsPesquisa->setObjectName(QStringLiteral("tsPesquisa"));
        // The search tab is added before the data tab, so index 0, which showEvent() selects, is
        // the search whenever both exist.
        pgcPrincipal->addTab(tsPesquisa, QStringLiteral("Pesquisa"));
        areaPesquisa = tsPesquisa;
    } else if (m_cfg.pesquisa == AreaPesquisa::Grupo) {
        grpProcura = new QGroupBox(QStringLiteral("Procura por :"), this);
        grpProcura->setObjectName(QStringLiteral("grpProcura"));
        areaPesquisa = grpProcura;
    }
    if (areaPesquisa) {
        layoutPesquisa = new QGridLayout(areaPesquisa);
        // Created here but not yet placed in the layout: inicia() puts it below the search inputs,
        // whose number is unknown at this point.
        btnProcura = criaBotao(areaPesquisa, QStringLiteral("btnProcura"), QStringLiteral("&Procura"));
        ui::conecta(btnProcura, &QPushButton::clicked, this, [this] { pesquisa(); });
    }
    if (!m_cfg.abaDados.isEmpty()) {
        tsDados = new QWidget;
        tsDados->setObjectName(QStringLiteral("tsDados"));
        pgcPrincipal->addTab(tsDados, m_cfg.abaDados);
        dados = new QGridLayout(tsDados);
    }

    // Exactly one of dbgDados and grade is created; the other stays null, and later code tests
    // these pointers to tell the kinds of view apart.
    switch (m_cfg.resultado) {
    case Resultado::GradeDados:
        dbgDados = new QTableView(this);
        dbgDados->setObjectName(QStringLiteral("dbgDados"));
        esquerda->addWidget(dbgDados, 1);
        break;
    case Resultado::GradeTabela:
        grade = new ui_common::Grid(this, ui_common::Grid::Kind::Table);
        grade->setObjectName(QStringLiteral("grdCadastro"));
        esquerda->addWidget(grade, 1);
        break;
    case Resultado::ArvoreCodigos:
        grade = new ui_common::Grid(this, ui_common::Grid::Kind::TreeList);
        grade->setObjectName(QStringLiteral("arvCadastro"));
        ui_common::ConfiguraTreeList(grade);
        grade->setCellSelect(false);
        esquerda->addWidget(grade, 1);
        break;
    }

    btnOK = criaBotao(this, QStringLiteral("btnOK"), QStringLiteral("&OK"));
    btnOK->setToolTip(QStringLiteral("Grava e Sai"));
    btnCancela = criaBotao(this, QStringLiteral("btnCancela"), m_cfg.textoCancela);
    btnCancela->setToolTip(QStringLiteral("Cancela Alterações"));
    btnGravar = criaBotao(this, QStringLiteral("btnGravar"), QStringLiteral("&Gravar"));
    btnGravar->setToolTip(QStringLiteral("Grava Alterações"));
    btnInserir = criaBotao(this, QStringLiteral("btnInserir"), QStringLiteral("&Inserir"));
    btnInserir->setToolTip(QStringLiteral("Novo registro"));
    btnApagar = criaBotao(this, QStringLiteral("btnApagar"), QStringLiteral("&Apagar"));
    btnApagar->setToolTip(QStringLiteral("Apaga Registro"));
    for (QPushButton* b : {btnOK, btnCancela, btnGravar, btnInserir, btnApagar}) colunaBotoes->addWidget(b);
    if (m_cfg.imprime) {
        btnImprimir = criaBotao(this, QStringLiteral("btnImprimir"), QStringLiteral("Imprimir"));
        btnImprimir->setToolTip(QStringLiteral("Imprime relatório"));
        chkFrenteVerso = new QCheckBox(QStringLiteral("Imprime Frente/Verso?"), this);
        chkFrenteVerso->setObjectName(QStringLiteral("chkFrenteVerso"));
        chkFrenteVerso->setToolTip(QStringLiteral("Se a impressora disponibilizar esta opção, permite que o relatório "
                                                  "seja impresso utilizando a frente e o verso da folha"));
        colunaBotoes->addWidget(btnImprimir);
        colunaBotoes->addWidget(chkFrenteVerso);
        ui::conecta(btnImprimir, &QPushButton::clicked, this, [this] { imprime(); });
    }
    if (m_cfg.navegador) {
        navegador = ui_common::criaNavegador(this, qry);
        colunaBotoes->addWidget(navegador);
    }
    if (grpProcura) colunaBotoes->addWidget(grpProcura);
    // The stretch must remain the last item of the column, because botaoExtra() inserts at count()
    // - 1 to land just above it.
    colunaBotoes->addStretch(1);

    ui::conecta(btnOK, &QPushButton::clicked, this, [this] { ok(); });
    ui::conecta(btnCancela, &QPushButton::clicked, this, [this] { cancela(); });
    ui::conecta(btnGravar, &QPushButton::clicked, this, [this] { grava(); });
    ui::conecta(btnInserir, &QPushButton::clicked, this, [this] { insere(); });
    ui::conecta(btnApagar, &QPushButton::clicked, this, [this] { apaga(); });

    // Wrapped in a lambda so that the call is virtual at the time of the signal and reaches a
    // member's override of estadoMudou().
    connect(qry, &db::RecordSet::stateChanged, this, [this] { ui::executa(this, [this] { estadoMudou(); }); });
    // Keeps the trimmed code as it was before the edit. antesDeGravar() compares it with the code
    // being saved to detect a rename, so it must be taken before any field changes.
    qry->beforeEdit = [this](db::RecordSet& r) {
        codigoLembrado = m_cfg.campoCodigo.isEmpty() ? QString() : r.value(m_cfg.campoCodigo).toString().trimmed();
    };
    // A new row has no earlier code; clearing this keeps the code of a previously edited row from
    // being taken for its old one.
    qry->beforeInsert = [this](db::RecordSet&) { codigoLembrado.clear(); };
    qry->onNewRecord = [this](db::RecordSet& r) { novoRegistro(r); };
    qry->beforePost = [this](db::RecordSet& r) { antesDeGravar(r); };
    qry->afterWrite = [this](db::RecordSet& r) { depoisDeEscrever(r); };
}

ClassicRegistryWindow::~ClassicRegistryWindow() = default;

// Adds a text filter and records it for pesquisa(). It needs a search area: with
// AreaPesquisa::Nenhuma layoutPesquisa is null. The edit belongs to its Qt parent; m_textos merely
// points to it.
QLineEdit* ClassicRegistryWindow::pesquisaTexto(const QString& objectName, const QString& rotulo, const QString& coluna,
                                                Busca busca)
{
    QLineEdit* e;
    if (grpProcura) {
        // The narrow group beside the buttons: the caption above its edit.
        auto* l = new QLabel(rotulo, grpProcura);
        // Drops a three-letter prefix from the name: "edtCodigo" gives the label "lblCodigo".
        l->setObjectName(QStringLiteral("lbl") + objectName.mid(3));
        e = new QLineEdit(grpProcura);
        e->setObjectName(objectName);
        l->setBuddy(e);
        // In the group a filter takes two grid rows, caption then edit, so the row counter
        // advances twice; on the tab it advances once.
        layoutPesquisa->addWidget(l, m_linhaPesquisa++, 0, 1, 2);
        layoutPesquisa->addWidget(e, m_linhaPesquisa++, 0, 1, 2);
    } else {
        e = campoRotulado(layoutPesquisa, layoutPesquisa->parentWidget(), nullptr, objectName, rotulo, {},
                          m_linhaPesquisa++, 0);
    }
    m_textos.append({e, coluna, busca});
    return e;
}

QComboBox* ClassicRegistryWindow::pesquisaStatus(const QString& objectName, const QString& rotulo,
                                                 const QString& coluna)
{
    QWidget* pai = layoutPesquisa->parentWidget();
    auto* l = new QLabel(rotulo, pai);
    // Here the prefix dropped has two letters, so a combo named "cbStatus" would get the label
    // "lblStatus".
    l->setObjectName(QStringLiteral("lbl") + objectName.mid(2));
    auto* c = new QComboBox(pai);
    c->setObjectName(objectName);
    c->addItems({QStringLiteral("Todos"), QStringLiteral("Ativo"), QStringLiteral("Inativo")});
    l->setBuddy(c);
    layoutPesquisa->addWidget(l, m_linhaPesquisa, 0);
    layoutPesquisa->addWidget(c, m_linhaPesquisa++, 1);
    m_status.append({c, coluna});
    return c;
}

// Adds the order choice. The buttons share one parent, which makes them mutually exclusive in Qt,
// and the first option starts checked, so ordemEscolhida() finds a choice from the first search
// on.
void ClassicRegistryWindow::ordenacao(const QString& rotulo, const QList<QPair<QString, QString>>& opcoes)
{
    QWidget* pai = layoutPesquisa->parentWidget();
    auto* g = new QGroupBox(rotulo, pai);
    g->setObjectName(QStringLiteral("rgOrdem"));
    QBoxLayout* l = grpProcura ? static_cast<QBoxLayout*>(new QVBoxLayout(g)) : new QHBoxLayout(g);
    int n = 0;
    for (const auto& o : opcoes) {
        auto* r = new QRadioButton(o.first, g);
        r->setObjectName(QStringLiteral("rbOrdem%1").arg(++n));
        r->setChecked(n == 1);
        l->addWidget(r);
        m_ordens.append({r, o.second});
    }
    l->addStretch(1);
    layoutPesquisa->addWidget(g, m_linhaPesquisa++, 0, 1, 2);
}

QLineEdit* ClassicRegistryWindow::campoTexto(const QString& objectName, const QString& rotulo, const QString& campo,
                                             int linha, int col, int span, int tamanho)
{
    QLineEdit* e = campoRotulado(dados, tsDados, qry, objectName, rotulo, campo, linha, col, span, tamanho);
    // Checks the parent group as soon as the code field is left, for early feedback. The check
    // that actually stops a save is the one in antesDeGravar().
    if (m_cfg.verificaGrupo && campo.compare(m_cfg.campoCodigo, Qt::CaseInsensitive) == 0)
        ui::conecta(e, &QLineEdit::editingFinished, this, [this] {
            if (qry->isEditing() && !verificaGrupoPai()) focoGrupoRecusado();
        });
    return e;
}

QCheckBox* ClassicRegistryWindow::campoMarca(const QString& objectName, const QString& rotulo, const QString& campo,
                                             int linha, int col)
{
    auto* c = new QCheckBox(rotulo, tsDados);
    c->setObjectName(objectName);
    dados->addWidget(c, linha, col);
    db::bindCheckBox(c, qry, campo, 1, 0);
    return c;
}

void ClassicRegistryWindow::coluna(const QString& campo, const QString& titulo, int largura)
{
    m_colunas.append({campo, {titulo, largura}});
}

// count() - 1 is the position of the closing stretch, so the new button goes under the existing
// items and the stretch stays last.
QPushButton* ClassicRegistryWindow::botaoExtra(const QString& objectName, const QString& texto)
{
    auto* b = criaBotao(this, objectName, texto);
    colunaBotoes->insertWidget(colunaBotoes->count() - 1, b);
    return b;
}

// Binds the result view to qry using the columns recorded by coluna(). It runs once, from
// inicia(); columns added afterwards would not reach the view.
void ClassicRegistryWindow::montaResultado()
{
    if (dbgDados) {
        modeloDados = new GradeDadosModel(qry, dbgDados);
        QStringList campos, titulos;
        for (const auto& c : m_colunas) {
            campos << c.first;
            titulos << c.second.first;
        }
        // Without recorded columns the model keeps its own column set instead of being given an
        // empty one.
        if (!campos.isEmpty()) {
            modeloDados->setColumns(campos);
            modeloDados->setTitles(titulos);
        }
        dbgDados->setModel(modeloDados);
        dbgDados->setSelectionBehavior(QAbstractItemView::SelectRows);
        dbgDados->setSelectionMode(QAbstractItemView::SingleSelection);
        dbgDados->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                                  QAbstractItemView::AnyKeyPressed);
        dbgDados->verticalHeader()->hide();
        dbgDados->horizontalHeader()->setStretchLastSection(true);
        // The widths again whenever the query (re)opens: a reset forgets them.
        auto larguras = [this] {
            for (int i = 0; i < m_colunas.size(); ++i) dbgDados->setColumnWidth(i, m_colunas[i].second.second);
        };
        larguras();
        connect(modeloDados, &QAbstractItemModel::modelReset, dbgDados, larguras);
        if (m_cfg.verificaGrupo) {
            // A code typed into the grid is refused when its group is missing.
            connect(modeloDados, &QAbstractItemModel::dataChanged, this, [this](const QModelIndex& i) {
                db::Field* f = modeloDados->fieldAt(i.column());
                if (!f || f->name().compare(m_cfg.campoCodigo, Qt::CaseInsensitive) != 0) return;
                ui::executa(this, [this] {
                    if (qry->isEditing() && !verificaGrupoPai()) focoGrupoRecusado();
                });
            });
        }
        // Carries the current row from qry to the grid. Together with the currentRowChanged
        // handler below it forms a two-way link, and each side returns early when the rows already
        // agree, which keeps them from calling each other endlessly.
        auto sincroniza = [this] {
            const int row = qry->row();
            if (row < 0 || modeloDados->columnCount() == 0) return;
            const QModelIndex cur = dbgDados->currentIndex();
            if (cur.isValid() && cur.row() == row) return;
            // Keeps the column the user was in, or takes column 0 when the grid has no current
            // cell yet.
            dbgDados->setCurrentIndex(modeloDados->index(row, cur.isValid() ? cur.column() : 0));
        };
        connect(qry, &db::RecordSet::currentChanged, dbgDados, sincroniza);
        connect(qry, &db::RecordSet::rowsReset, dbgDados, sincroniza);
        connect(qry, &db::RecordSet::rowInserted, dbgDados, sincroniza);
        // Carries a row chosen in the grid back to qry, which is how a click or an arrow key
        // changes the current record.
        connect(dbgDados->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
                [this](const QModelIndex& atual) {
                    if (!atual.isValid() || atual.row() == qry->row() || !qry->isActive()) return;
                    ui::executa(this, [this, atual] {
                        // Leaving a row being edited saves it; a refused save stays on it.
                        if (qry->isEditing() && !grava()) {
                            // Puts the grid back on the row still being edited. This triggers the
                            // handler again, but the row now equals qry->row(), so it returns at
                            // once.
                            dbgDados->setCurrentIndex(modeloDados->index(qry->row(), atual.column()));
                            return;
                        }
                        qry->setRow(atual.row());
                    });
                });
        return;
    }
    if (!grade) return;
    if (m_cfg.resultado == Resultado::ArvoreCodigos) {
        for (const auto& c : m_colunas)
            ui_common::AdicionaColunaTreeList(grade, c.first, ui_common::ValueType::Text, c.second.first,
                                              c.second.second, {}, 0);
        // The tree is keyed on the code field, so a registry that chooses ArvoreCodigos needs
        // campoCodigo set.
        ui_common::bindCodeTree(grade, qry, m_cfg.campoCodigo);
        grade->setStateProvider([this] { return qry->state(); });
    } else {
        QList<ui_common::ColunaGrid> cols;
        for (const auto& c : m_colunas) cols.append({c.first, c.second.first, c.second.second});
        ui_common::bindGrid(grade, qry, cols);
        grade->setStateProvider([this] { return qry->state(); });
    }
}

// Has to be the last call of the derived constructor. pesquisa(), condicaoExtra() and
// estadoMudou() are virtual and run from here, during construction, so they resolve to the class
// whose constructor is running, and whatever its overrides use must already be set up.
void ClassicRegistryWindow::inicia()
{
    montaResultado();
    if (layoutPesquisa) {
        // m_linhaPesquisa is now the first free row: after three one-row filters (rows 0 to 2) the
        // button lands in row 3 and row 4 takes the spare height.
        layoutPesquisa->addWidget(btnProcura, m_linhaPesquisa, 1, Qt::AlignRight);
        layoutPesquisa->setRowStretch(m_linhaPesquisa + 1, 1);
        layoutPesquisa->setColumnStretch(1, 1);
    }
    if (dados) dados->setRowStretch(dados->rowCount(), 1);
    if (m_cfg.enterAvanca) ui_common::enterAvancaCampo(this);
    if (m_cfg.personalizaInstalacao) core::PersonalizaTelaInstalacao(this, core::datamGer().instalacao());
    if (!m_cfg.abreAoMostrar) pesquisa();
    // Called even when pesquisa() did not run, so that a window that opens its query on show still
    // starts with button states matching a closed query.
    estadoMudou();
    if (m_cfg.regrasTela) ui_common::AplicaRegrasTela(this);
}

void ClassicRegistryWindow::estadoMudou()
{
    ui_common::BotoesRegistro b;
    b.ok = btnOK;
    b.gravar = btnGravar;
    b.cancela = btnCancela;
    b.apagar = btnApagar;
    b.navegador = navegador;
    ui_common::ajustaBotoes(*qry, b);
}

// Returns the ORDER BY text of the checked option, else ordemPadrao, else campoCodigo. It may be
// empty, and pesquisa() then leaves the clause out.
QString ClassicRegistryWindow::ordemEscolhida() const
{
    for (const auto& o : m_ordens)
        if (o.first->isChecked()) return o.second;
    return m_cfg.ordemPadrao.isEmpty() ? m_cfg.campoCodigo : m_cfg.ordemPadrao;
}

namespace {

// fold(column) contains the text, its "%", "_" and "\\" taken literally.
db::SqlCondition contendo(const QString& coluna, const QString& texto)
{
    // The typed text is escaped before the outer wildcards are added, so only those two act as
    // wildcards: "10%" becomes "%10\%%" and finds rows containing "10%" itself.
    const QString padrao = QLatin1Char('%') + db::escapeLike(texto) + QLatin1Char('%');
    return db::SqlCondition(QStringLiteral("fold(%1) LIKE fold(?) ESCAPE '\\'").arg(coluna), {padrao});
}

} // namespace

void ClassicRegistryWindow::pesquisa()
{
    db::SqlCondition c;
    for (const FiltroTexto& f : m_textos) {
        const QString t = f.edit->text();
        if (t.isEmpty()) continue;
        if (f.busca == Busca::Inicio)
            c &= db::SqlCondition::startsWith(f.coluna, t);
        else
            c &= contendo(f.coluna, t);
    }
    for (const FiltroStatus& f : m_status) {
        if (f.combo->currentText() == QLatin1String("Ativo")) c &= db::SqlCondition::equals(f.coluna, 1);
        else if (f.combo->currentText() == QLatin1String("Inativo")) c &= db::SqlCondition::equals(f.coluna, 0);
    }
    c &= condicaoExtra();
    // A new search drops a pending edit without asking; callers that want it saved must call
    // grava() first.
    if (qry->isEditing()) qry->cancel();
    qry->close();
    qry->setDatabase(core::database());
    const QString selecao =
        m_cfg.selecao.isEmpty() ? QStringLiteral("SELECT * FROM %1").arg(m_cfg.tabela) : m_cfg.selecao;
    // The always-true WHERE gives the conditions something to attach to even when there are none:
    // with no filters and table T ordered by Codigo the text is "SELECT * FROM T WHERE 1 = 1 ORDER
    // BY Codigo". A configured selecao therefore must not bring a WHERE or an ORDER BY of its own.
    const QString ordem = ordemEscolhida();
    qry->setSql(selecao + QStringLiteral(" WHERE 1 = 1") + c.andClause() +
                (ordem.isEmpty() ? QString() : QStringLiteral(" ORDER BY ") + ordem));
    // Parameters of the previous search are removed first, since the new condition may use fewer
    // of them.
    qry->clearParams();
    const db::Params p = c.params();
    for (auto it = p.cbegin(); it != p.cend(); ++it) qry->setParam(it.key(), it.value());
    qry->open();
    estadoMudou();
}

QVariant ClassicRegistryWindow::valor(const QString& campo) const
{
    // An empty result still has a readable row while a first record is being inserted, so
    // emptiness counts only when nothing is being edited.
    if (!qry->isActive() || (qry->isEmpty() && !qry->isEditing())) return {};
    return qry->value(campo);
}

// Passes at once when the check is not configured or no row is being edited; otherwise
// ConsisteGrupo() decides on the trimmed code held in the row, saved or not.
bool ClassicRegistryWindow::verificaGrupoPai()
{
    if (!m_cfg.verificaGrupo || !qry->isEditing()) return true;
    return ConsisteGrupo(core::database(), m_cfg.tabela, m_cfg.campoCodigo,
                         qry->value(m_cfg.campoCodigo).toString().trimmed(), true);
}

void ClassicRegistryWindow::focoGrupoRecusado()
{
    if (dbgDados) dbgDados->setFocus();
}

// Runs from beforePost, the last point at which a save can be refused. The order matters:
// TrocaCodigo() changes data, so it comes after the member's validation and the group check have
// both passed. Each refusal throws ui::Abort, which stops the post.
void ClassicRegistryWindow::antesDeGravar(db::RecordSet& rs)
{
    if (!validaGravacao(rs)) throw ui::Abort();
    if (m_cfg.verificaGrupo && !verificaGrupoPai()) {
        focoGrupoRecusado();
        throw ui::Abort();
    }
    // Only an existing row can be renamed. Changing "1.01" to "1.02" calls TrocaCodigo() with both
    // codes; an unchanged code, or an old code that was empty, skips it. The comparison is
    // case-sensitive, so "ab" to "AB" also counts as a rename.
    if (!m_cfg.procedimentoTroca.isEmpty() && rs.state() == db::DataSetState::Edit) {
        const QString novo = rs.value(m_cfg.campoCodigo).toString().trimmed();
        if (!codigoLembrado.isEmpty() && novo != codigoLembrado) {
            if (!core::TrocaCodigo(core::database(), m_cfg.procedimentoTroca, codigoLembrado, novo,
                                   m_cfg.trocaTextoSimples))
                throw ui::Abort();
        }
        codigoLembrado = novo;
    }
}

// Saves through SalvaDataSet() inside a transaction, so the post callbacks, including a rename and
// depoisDeEscrever(), are part of the same unit. It returns false when refused, and ok(), insere()
// and the grid's row change then stay where they are.
bool ClassicRegistryWindow::grava()
{
    if (m_cfg.altGAvanca) {
        // Alt+G: the control being typed in hands its value over first.
        QWidget* foco = focusWidget();
        // This comes before the isEditing() test, so that a value handed over by the focus change
        // is seen by it. When the button was clicked with the mouse and already has the focus,
        // nothing needs moving.
        if (foco && foco != btnGravar && isAncestorOf(foco)) focusNextChild();
    }
    if (!qry->isEditing()) return true;
    db::Database& banco = core::database();
    // Read before the save, because afterwards qry may stand on another row; the code is what
    // finds the saved row again.
    const QString codigo = m_cfg.campoCodigo.isEmpty() ? QString() : qry->value(m_cfg.campoCodigo).toString().trimmed();
    {
        db::Transaction t(banco);
        if (!core::SalvaDataSet(*qry, m_cfg.tabela)) return false;
        t.commit();
    }
    depoisDeGravar();
    // Searches only when the save left qry on a different code, which avoids a needless move of
    // the cursor.
    if (!codigo.isEmpty() && qry->isActive() &&
        qry->value(m_cfg.campoCodigo).toString().trimmed().compare(codigo, Qt::CaseInsensitive) != 0)
        localiza(codigo);
    return true;
}

// A refused save keeps the window open with the edit still pending.
void ClassicRegistryWindow::ok()
{
    if (qry->isEditing() && !grava()) return;
    accept();
}

void ClassicRegistryWindow::cancela()
{
    if (qry->isEditing()) qry->cancel();
}

// Starts a new row, first opening the query if needed and saving any pending edit; if that save is
// refused, no row is added.
void ClassicRegistryWindow::insere()
{
    if (!qry->isActive()) pesquisa();
    if (qry->isEditing() && !grava()) return;
    qry->append();
    if (tsDados) {
        pgcPrincipal->setCurrentWidget(tsDados);
        for (QWidget* w : tsDados->findChildren<QWidget*>()) {
            // Picks the first enabled control that takes Tab focus and is linked to a field, which
            // passes over labels and unbound widgets. The order is that of findChildren(), not the
            // tab order.
            if ((w->focusPolicy() & Qt::TabFocus) && w->isEnabled() && db::FieldLink::of(w)) {
                w->setFocus();
                break;
            }
        }
    } else if (dbgDados) {
        dbgDados->setFocus();
    } else if (grade) {
        grade->setFocus();
    }
}

// Does nothing without a row or during an edit. podeApagar() comes before the question, so the
// user is not asked to confirm a deletion that a guard would refuse.
void ClassicRegistryWindow::apaga()
{
    if (!qry->isActive() || qry->isEmpty() || qry->isEditing()) return;
    if (!podeApagar()) return;
    if (!ui::confirm(QStringLiteral("Apagar este registro?"))) return;
    // Copies the row's values by field name while it still exists; after the deletion qry no
    // longer stands on it, and depoisDeExcluir() needs them.
    QVariantMap linha;
    for (int i = 0; i < qry->fieldCount(); ++i) linha.insert(qry->field(i).name(), qry->field(i).value());
    // Opened after the confirmation, so no transaction waits on the user. The commit follows
    // depoisDeExcluir(), so an exception from that hook leaves the deletion uncommitted.
    db::Transaction t(core::database());
    if (!core::ApagaDataSet(*qry)) return;
    depoisDeExcluir(linha);
    t.commit();
}

void ClassicRegistryWindow::imprime() {}

void ClassicRegistryWindow::listagem(const QString& titulo, const QString& tituloJanela,
                                     const QList<ColunaListagem>& colunas, bool total)
{
    if (!qry->isActive()) return;
    // The check box exists only when the Config asks for printing; without it the listing is
    // requested without front and back.
    ImprimeListagem(qry, chkFrenteVerso && chkFrenteVerso->isChecked(), titulo, tituloJanela, colunas, total);
}

// Returns nothing about the outcome: a code that is not found is not reported to the caller.
void ClassicRegistryWindow::localiza(const QString& codigo)
{
    if (qry->isActive() && !m_cfg.campoCodigo.isEmpty())
        qry->locate(m_cfg.campoCodigo, codigo, db::RecordSet::CaseInsensitive);
}

void ClassicRegistryWindow::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // A window kept between openings reopens its query on every show.
    if (m_cfg.abreAoMostrar) ui::executa(this, [this] { pesquisa(); });
    // The rest is for the first show only, so reopening a kept window preserves its tab and the
    // layout the user left in the grid.
    if (m_mostrada) return;
    m_mostrada = true;
    ui::executa(this, [this] {
        if (pgcPrincipal) pgcPrincipal->setCurrentIndex(0);
        if (grade && core::database().isValid()) {
            if (grade->isTreeList())
                ui_common::RestauraLayoutTreeList(this, grade);
            else
                ui_common::RestauraLayoutGrid(this, grade);
        }
    });
}

// accept() does not pass here, so OK is unaffected. btnCancela calls cancela() directly and,
// unlike Esc, does not close the window when nothing is pending.
void ClassicRegistryWindow::reject()
{
    // Esc is the cancel button: it drops a pending edit; with none it closes.
    if (qry->isEditing()) {
        cancela();
        return;
    }
    QDialog::reject();
}

void ClassicRegistryWindow::closeEvent(QCloseEvent* event)
{
    // QDialog::closeEvent() calls reject(), which with an edit pending would only drop the edit
    // and leave the window open. Cancelling first lets one click on the close button suffice; the
    // edit is discarded without a question.
    if (qry->isEditing()) qry->cancel();
    QDialog::closeEvent(event);
}

} // namespace lavrix::registries
